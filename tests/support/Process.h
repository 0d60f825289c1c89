#pragma once

#include <optional>
#include <string>

#include "playtest/driver/TempFolder.h"

namespace mippo {

/// A program started by a test, and ended with it. Every wait gives up after a minute.
class Process {
public:
    /// The command is a shell line that runs one program.
    explicit Process(const std::string& command);
    ~Process();

    /// All that it has written so far, to standard output and standard error.
    std::string output() const;
    [[nodiscard]] bool waitForOutput(std::string_view text) const;
    /// Its exit status; 128 and up when a signal ended it, and -1 when it is still running.
    int waitForExit();
    void signal(int number) const;
    int id() const { return id_; }

private:
    playtest::TempFolder folder_;
    int id_ = 0;
    std::optional<int> status_;
};

/// A file of this build, quoted for the shell.
std::string builtFile(const std::string& name);

}  // namespace mippo
