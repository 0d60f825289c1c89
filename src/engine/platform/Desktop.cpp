/*
 * Runs the desktop game from launch to exit status. The runtime is built on the assets and player
 * folders, started, given a window and driven by the frame loop. The store is asked for failures
 * before play and again after the runtime has ended. Launch errors from these steps meet in one
 * catch, which logs them and shows some to the player.
 */
#include "engine/platform/Desktop.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/app/Runtime.h"
#include "engine/platform/DisplayWatch.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/Log.h"

namespace mippo {
namespace {

std::string assetsFolder() {
    std::string folder = programFolder() + "/assets";
    std::error_code ignored;
    if (!std::filesystem::is_directory(folder, ignored)) throw LaunchError("the folder " + folder + " is missing");
    return folder;
}

std::string playerFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative path is passed over, as the XDG rules ask; /data gives /data/mippo.
    if (data && *data == '/') return std::filesystem::path(data) / "mippo";
    const char* home = std::getenv("HOME");
    return (home && *home ? home : programFolder()) + "/.local/share/mippo";
}

void sayWhyTheGameEnds() { logError("Mippo ends: " + std::string(reasonFor(windowLoss()))); }

/// While it lives, a display that goes away ends the runtime, which saves what is unsaved, as a quit does.
class EndOnLostDisplay {
public:
    // The callback holds a reference to the caller's optional, so this must be destroyed before
    // it.
    explicit EndOnLostDisplay(std::optional<Runtime>& runtime) {
        endOnLostDisplay([&runtime] {
            sayWhyTheGameEnds();
            runtime.reset();
        });
    }
    EndOnLostDisplay(const EndOnLostDisplay&) = delete;
    EndOnLostDisplay& operator=(const EndOnLostDisplay&) = delete;
    ~EndOnLostDisplay() { endOnLostDisplay(nullptr); }
};

}  // namespace

int runOnDesktop(StartHook start, StopHook stop) {
    try {
        std::optional<Runtime> runtime(std::in_place, assetsFolder(), playerFolder(), Store::Durability::Lasting);
        // Before anything is played on a save that cannot keep it.
        const std::string unsaved = store.failure();
        if (!unsaved.empty()) {
            showMessage("Progress cannot be saved: " + unsaved + ".\nYou can play on, but nothing will be kept.");
        }
        {
            Application& application = runtime->start(start, stop);
            // Set before the window is opened, so a display lost later in the block finds it;
            // leaving the block takes it back before the runtime goes.
            const EndOnLostDisplay ending(runtime);
            runtime->attach(Window::onDesktop(application.viewSettings()));
            if (!application.didFinishLaunching()) throw LaunchError("the game did not launch");
            runFrameLoop(*runtime);
        }
        // A display that has gone ends the process inside Xlib's handler, so the loss seen here is
        // a destroyed window.
        if (windowLoss() != WindowLoss::NotLost) {
            sayWhyTheGameEnds();
            return EXIT_FAILURE;
        }
        // Ended by hand, so that the last save has been tried when the store is asked about
        // failures.
        runtime.reset();
        if (const std::string lost = store.failure(); unsaved.empty() && !lost.empty()) {
            showMessage("Progress could not be saved: " + lost + ".\nWhat was played since the last save is lost.");
        }
        return EXIT_SUCCESS;
    } catch (const LaunchError& error) {
        logError(std::string("Mippo cannot start: ") + error.what());
        if (dynamic_cast<const AlreadyRunning*>(&error)) {
            showMessage("Mippo is already running.");
        } else if (dynamic_cast<const SaveUnavailable*>(&error)) {
            showMessage(std::string("Mippo cannot start: ") + error.what() + ".");
        }
        return EXIT_FAILURE;
    }
}

std::string programFolder() {
    std::error_code ignored;
    // For /opt/game/mippo this gives /opt/game; a link that cannot be read gives an empty string.
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

}  // namespace mippo
