/*
 * Has a bot play levels, each in a child process, and reports how it went. `levels` sorts out the
 * arguments and makes the jobs, and `playLevel` tries one level until it is won or the attempts
 * run out. Where the bot can idle, `checkIdlingLoses` then plays the same level again in a second
 * driver.
 */
#include "engine/core/Format.h"
#include "playtest/commands/Jobs.h"
#include "playtest/driver/Script.h"

namespace mippo::playtest {
namespace {

std::string checkIdlingLoses(const Bot& bot, int id, const Options& options) {
    Driver driver(options);
    driver.startLevel(id);
    const double start = driver.seconds();
    if (bot.idle(driver).won) throw Failure("a player who does nothing wins");
    return format(" (doing nothing loses after %.0f s)", driver.seconds() - start);
}

std::string playLevel(const Bot& bot, int id, Options options, bool careless) {
    // Each attempt has a new driver and the next seed, since the same seed would give the same
    // game. Starting at seed 1 with three attempts allowed, it plays seeds 1, 2 and 3.
    for (int attempt = 1;; ++attempt, ++options.seed) {
        Driver driver(options);
        if (bot.prepareSave) bot.prepareSave(id);
        driver.startLevel(id);
        const double start = driver.seconds();
        const Outcome outcome = careless ? bot.playCarelessly(driver) : autoplay(driver, attempt);
        // This is checked in every attempt, because the next driver's constructor forgets the bad
        // resources so far.
        Driver::checkResources();

        std::string line = format("%s stars=%d attempts=%d seconds=%.1f", outcome.won ? "won" : "lost", outcome.stars,
                                  attempt, driver.seconds() - start);
        if (!outcome.remark.empty()) line += " " + outcome.remark;
        if (outcome.won) return line;
        // A careless bot gets one attempt, whatever the bot's limit is.
        if (careless || attempt >= bot.attempts) throw Failure(line);
    }
}

bool levels(const Options& options, Arguments arguments) {
    // The flag is taken out first, so that it may stand anywhere and the mode is still first, with
    // the ids after it.
    const bool careless = std::erase(arguments, "--careless") > 0;
    const Bot& bot = registered<Bot>(arguments.empty() ? "" : arguments.front());
    if (careless && !bot.playCarelessly) throw Failure("that mode has no careless bot");
    std::vector<int> ids;
    for (std::size_t i = 1; i < arguments.size(); ++i) ids.push_back(parseNumber<int>(arguments[i]));

    std::vector<Job> jobs;
    for (const int id : ids.empty() ? bot.levels() : ids) {
        // The id is copied because it changes with each turn of the loop. The bot and the flag may
        // be references, as `runJobs` returns before they go.
        jobs.push_back({std::to_string(id), [&, id](const Options& own) {
                            const std::string line = playLevel(bot, id, own, careless);
                            // A lost level throws in `playLevel`, so the idling check follows a
                            // win.
                            return bot.idle ? line + checkIdlingLoses(bot, id, own) : line;
                        }});
    }
    return runJobs(options, jobs);
}

const Register kEntries{Command{"levels", "maze|runner|match3 [--careless] [ID...]", "a bot plays each level", levels}};

}  // namespace
}  // namespace mippo::playtest
