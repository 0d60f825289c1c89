/*
 * Supplies the parts of a repeatable device that need the C time functions: its starting moment
 * and its conversion to UTC.
 */
#include "playtest/driver/SteppedDevice.h"

namespace mippo::playtest {
namespace {

double noonOn(const std::string& date) {
    std::tm day{};
    const char* end = strptime(date.c_str(), "%Y-%m-%d", &day);
    const int dayOfMonth = day.tm_mday;
    day.tm_hour = 12;
    const std::time_t noon = timegm(&day);
    // `timegm` carries impossible days over, turning 2023-02-30 into 2 March, so a changed day of
    // the month betrays them. `end` is null when parsing failed and points at any text left over.
    if (!end || *end || day.tm_mday != dayOfMonth) throw Failure("\"" + date + "\" is not a date (YYYY-MM-DD)");
    return static_cast<double>(noon);
}

}  // namespace

SteppedDevice::SteppedDevice(const Options& options)
    : start_(noonOn(options.date)), generator_(options.seed), language_(options.language) {}

std::tm SteppedDevice::localTime(std::time_t moment) {
    std::tm local{};
    gmtime_r(&moment, &local);
    return local;
}

}  // namespace mippo::playtest
