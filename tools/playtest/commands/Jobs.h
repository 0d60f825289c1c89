#pragma once

#include <functional>

#include "playtest/driver/Options.h"

namespace mippo::playtest {

/// Work for a process of its own, so that a crash takes nothing else along and every game starts clean.
struct Job {
    std::string name;
    /// Gives the rest of the job's line. It fails by throwing `Failure`, by crashing or by meeting a bad resource.
    /// Its options play on a copy of the save.
    std::function<std::string(const Options&)> run;
};

/// Runs the jobs across the cores, printing a line as each ends and then "N passed, M failed". True when all passed.
/// It forks, so no `Driver` may exist.
/// `beforeTally` may print more, ahead of that closing line.
bool runJobs(const Options& options, const std::vector<Job>& jobs, const std::function<void()>& beforeTally = {});

/// Runs one job and waits for it, printing only a failure.
bool runQuietly(const Options& options, const Job& job);

}  // namespace mippo::playtest
