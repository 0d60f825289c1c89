#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include "support/Fixtures.h"
#include "support/Process.h"

namespace mippo {

/// Runs a shell command to its end, expecting status 0, and gives back what it printed.
inline std::string outputOf(const std::string& command) {
    Process process(command);
    EXPECT_EQ(process.waitForExit(), 0) << command << ": " << process.output();
    return process.output();
}

/// Real programs on an X server of their own, started as a desktop would start them.
class WindowTest : public testing::Test {
protected:
    void startDisplay(const std::string& size) {
        server_.emplace("Xvfb -displayfd 1 -noreset -screen 0 " + size + "x24 2>/dev/null");
        ASSERT_TRUE(server_->waitForOutput("\n"));
        display_ = ":" + std::to_string(std::stoi(server_->output()));
    }

    /// As when the player logs out, or the display server dies.
    void stopDisplay() { server_.reset(); }

    /// The command as a player's desktop would start it, from an unrelated working directory.
    std::string onDesktop(const std::string& command) const {
        return "env -C / -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy DISPLAY=" + display_ +
               " XDG_DATA_HOME='" + data.path() + "' " + command;
    }

    std::string xdotool(const std::string& steps) const {
        return outputOf(onDesktop("xdotool search --sync --name '^Mippo$' " + steps));
    }

    void closeWindow() const { outputOf(onDesktop(builtFile("tests/probes/close_window") + " " + xdotool(""))); }

    void expectOneLineOfFailure(const std::string& command, const std::string& reason) const {
        Process launcher(onDesktop(command));
        EXPECT_EQ(launcher.waitForExit(), 1);
        EXPECT_THAT(launcher.output(), testing::HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(launcher.output(), '\n'), 1) << launcher.output();
    }

    TempFolder data;
    const std::string probeProgram = builtFile("tests/probes/input_probe");

private:
    std::optional<Process> server_;
    std::string display_;
};

}  // namespace mippo
