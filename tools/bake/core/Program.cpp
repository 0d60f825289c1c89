/*
 * Starts a program, waits for it and returns its output, which is collected in a scratch file and
 * not a pipe, so nothing has to be drained while the program runs.
 */
#include "bake/core/Program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bake/core/Files.h"

namespace mippo::bake {

std::string runProgram(const std::vector<std::string>& command, const Place& source) {
    // A copy, because `posix_spawnp` takes pointers to mutable text, ended by a null. It must
    // outlive them.
    std::vector<std::string> words = command;
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const ScratchFolder scratch;
    const fs::path log = scratch / "log";
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    // A program that asks for input meets its end at once and does not hang.
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0600);
    // Must follow the opening of the log. Sharing one descriptor's offset keeps the two streams
    // from overwriting each other.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int refusal = posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (refusal != 0) throw Error(source, "cannot start " + command[0] + "; see scripts/packages.txt");

    int status = 0;
    // Death by a signal counts as failure too.
    const bool succeeded = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::string output = readFile(log);
    if (!succeeded) throw Error(source, command[0] + " failed:\n" + output);
    return output;
}

}  // namespace mippo::bake
