/*
 * Writes log lines to standard error or to a sink, and remembers the names of bad resources. One
 * Log holds the sink and the names, and its mutex guards both against other threads.
 */
#include "engine/platform/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string>

namespace mippo {
namespace {

struct Log {
    // Recursive, as reportBadResource holds it while logError takes it again, and a sink that logs
    // does the same.
    std::recursive_mutex mutex;
    std::function<void(std::string_view)> sink;
    std::set<std::string, std::less<>> badResources;
    const bool showsDebug = std::getenv("MIPPO_DEBUG") != nullptr;

    void write(std::string_view line, bool isDebug) {
        const std::lock_guard lock(mutex);
        if (sink) {
            sink(line);
        } else if (!isDebug || showsDebug) {
            // A string_view need not end in a zero, so its length is given.
            std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        }
    }
};

// Never destroyed: destructors of other statics still log at exit.
Log& theLog() {
    static Log& log = *new Log;
    return log;
}

}  // namespace

void logDebug(std::string_view message) { theLog().write(message, true); }
void logError(std::string_view message) { theLog().write(message, false); }

void reportBadResource(std::string_view name, std::string_view reason) {
    const std::lock_guard lock(theLog().mutex);
    // emplace tells whether the name is new: a second report of it, even with another reason, is
    // neither logged nor counted.
    if (theLog().badResources.emplace(name).second) logError(std::string(name) + ": " + std::string(reason));
}

int badResourceCount() {
    const std::lock_guard lock(theLog().mutex);
    return static_cast<int>(theLog().badResources.size());
}

void forgetBadResources() {
    const std::lock_guard lock(theLog().mutex);
    theLog().badResources.clear();
}

void setLogSink(std::function<void(std::string_view)> sink) {
    const std::lock_guard lock(theLog().mutex);
    theLog().sink = std::move(sink);
}

}  // namespace mippo
