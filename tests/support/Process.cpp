/*
 * Runs a shell command as a child process whose output goes to a file in a temporary folder.
 * Waiting means polling that file or the child's state; once the exit status has been collected it
 * is kept, and later calls rely on it.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/io/Files.h"
#include "engine/platform/Desktop.h"
#include "playtest/driver/Options.h"

namespace mippo {
namespace {

template <class Condition>
bool eventually(Condition condition) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + minutes(1);
    while (!condition()) {
        if (steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(milliseconds(5));
    }
    return true;
}

}  // namespace

Process::Process(const std::string& command) {
    // With `exec` the program takes the shell's place, so `id_` is its own and signals reach it
    // directly.
    const std::string line = "exec " + command;
    const std::string outputFile = folder_.write("output", "");
    id_ = fork();
    if (id_ < 0) throw playtest::Failure("cannot start " + command);
    if (id_ > 0) return;
    // Ends the child if the test dies without running the destructor.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int output = open(outputFile.c_str(), O_WRONLY | O_CLOEXEC);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
    // Reached only when the shell could not be started. `_exit` skips the exit handlers copied
    // from the test.
    _exit(127);
}

Process::~Process() {
    // Asks politely first, and kills only a program that is still running a minute later.
    signal(SIGTERM);
    if (waitForExit() >= 0) return;
    signal(SIGKILL);
    waitForExit();
}

std::string Process::output() const { return files::readText(folder_.path("output")).value_or(""); }

bool Process::waitForOutput(std::string_view text) const {
    return eventually([&] { return output().find(text) != std::string::npos; });
}

int Process::waitForExit() {
    constexpr int kSignalled = 128;
    int status = 0;
    // A child can be collected only once, hence the stored status. An end by SIGTERM, number 15,
    // gives 128 + 15 = 143.
    if (!status_ && eventually([&] { return waitpid(id_, &status, WNOHANG) == id_; })) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalled + WTERMSIG(status);
    }
    return status_.value_or(-1);
}

void Process::signal(int number) const {
    // After collection the id may belong to another process.
    if (!status_) kill(id_, number);
}

std::string builtFile(const std::string& name) { return "'" + programFolder() + "/../" + name + "'"; }

}  // namespace mippo
