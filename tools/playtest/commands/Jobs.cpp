/*
 * Runs jobs in forked children and turns their endings into results. `startWorker` forks, the
 * child goes through `attempt` and exits, and the parent waits for it before `collect` reads its
 * text and status. `runJobs` keeps several workers going at once, while `runQuietly` has just one.
 * A worker holds a pointer to its job, so the jobs must outlive it.
 */
#include "playtest/commands/Jobs.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <csignal>
#include <cstring>
#include <iostream>
#include <map>
#include <thread>

#include "engine/core/Format.h"
#include "playtest/driver/Driver.h"

namespace mippo::playtest {
namespace {

struct Result {
    bool passed = false;
    std::string text;
};

Result attempt(Options options, const Job& job) {
    options.copiesSave = true;
    try {
        Result result{true, job.run(options)};
        // A job that returned normally still fails here if a resource was bad, as the throw lands
        // in the catch below.
        Driver::checkResources();
        return result;
    } catch (const std::exception& failure) {
        return {false, failure.what()};
    }
}

/// A job under way in a child process, which leaves its text in a pipe and its verdict in its status.
struct Worker {
    const Job* job = nullptr;
    pid_t process = 0;
    int pipe = -1;
};

[[noreturn]] void workAndExit(const Options& options, const Job& job, int pipe) {
    // Linux kills the child when its parent dies, so an interrupted run leaves no games behind.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const Result result = attempt(options, job);
    // No more than the pipe holds, as it is read only after the exit.
    const bool told = write(pipe, result.text.data(), std::min<std::size_t>(result.text.size(), PIPE_BUF)) >= 0;
    std::exit(result.passed && told ? EXIT_SUCCESS : EXIT_FAILURE);
}

Worker startWorker(const Options& options, const Job& job) {
    std::array<int, 2> ends{};
    // Text still buffered here would be copied by the fork and printed a second time when the
    // child exits.
    std::cout.flush();
    // If no pipe can be made there is no fork, and both troubles end in the same failure.
    const pid_t process = pipe(ends.data()) == 0 ? fork() : -1;
    if (process < 0) throw Failure("cannot start a process for " + job.name);
    if (process == 0) workAndExit(options, job, ends[1]);
    // With the parent's writing end closed, reading from a child that wrote nothing gives end of
    // file instead of blocking.
    close(ends[1]);
    return {&job, process, ends[0]};
}

Result collect(const Worker& worker, int status) {
    std::string text(PIPE_BUF, '\0');
    // One read is enough, since the child wrote at most this much in a single call and has already
    // ended. A failed read gives -1, which becomes an empty text.
    text.resize(std::max<ssize_t>(read(worker.pipe, text.data(), text.size()), 0));
    close(worker.pipe);
    if (WIFSIGNALED(status)) return {false, format("crashed (%s)", strsignal(WTERMSIG(status)))};
    return {WEXITSTATUS(status) == EXIT_SUCCESS, text};
}

std::string lineFor(const Job& job, const Result& result) {
    return job.name + (result.passed ? " " : " FAILED: ") + result.text;
}

}  // namespace

bool runJobs(const Options& options, const std::vector<Job>& jobs, const std::function<void()>& beforeTally) {
    const std::size_t width = options.jobs > 0 ? options.jobs : std::max(1u, std::thread::hardware_concurrency());
    std::map<pid_t, Worker> working;
    auto next = jobs.begin();
    std::size_t passed = 0;
    // Each round fills the free places and then waits for one child. With 5 jobs and a width of 2,
    // the first round starts two and each of the next three starts one; the fifth only waits.
    for (std::size_t done = 1; done <= jobs.size(); ++done) {
        while (next != jobs.end() && working.size() < width) {
            const Worker worker = startWorker(options, *next++);
            working[worker.process] = worker;
        }
        int status = 0;
        // When `wait` fails it gives -1, which is no key in the map, so the extracted node is
        // empty. Children are taken as they end, not in the order of the jobs.
        const auto ended = working.extract(wait(&status));
        if (!ended) throw Failure("lost track of a process");
        const Result result = collect(ended.mapped(), status);
        passed += result.passed ? 1 : 0;
        std::cout << lineFor(*ended.mapped().job, result) << format("  [%zu/%zu]", done, jobs.size()) << std::endl;
    }
    if (beforeTally) beforeTally();
    std::cout << passed << " passed, " << jobs.size() - passed << " failed" << std::endl;
    return passed == jobs.size();
}

bool runQuietly(const Options& options, const Job& job) {
    const Worker worker = startWorker(options, job);
    int status = 0;
    waitpid(worker.process, &status, 0);
    const Result result = collect(worker, status);
    if (!result.passed) std::cout << lineFor(job, result) << std::endl;
    return result.passed;
}

}  // namespace mippo::playtest
