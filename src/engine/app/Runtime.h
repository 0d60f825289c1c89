#pragma once

#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/io/Store.h"
#include "engine/platform/Window.h"

namespace mippo {

/// The engine from start-up to shut-down, for whoever turns the frames: the desktop's loop or a test's driver.
/// There is one at a time. When it ends it leaves nothing behind, so another may follow.
class Runtime {
public:
    /// Finds the assets and opens `save.db` in the player's folder. Throws `SaveUnavailable` when the save is not
    /// to be had: another copy of the game plays on it, another program keeps it locked, it cannot be read, or nothing
    /// would keep a second copy off it. A save that cannot be written is played on: `store.failure()` says why.
    Runtime(const std::string& assetsFolder, const std::string& playerFolder, Store::Durability durability);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// Makes the game's application, which ends with the runtime. Its launch is up to the caller.
    Application& start(StartHook startHook, StopHook stopHook);
    bool isStarted() const { return application_ != nullptr; }

    void attach(std::unique_ptr<Window> window);
    Window& window() const { return *window_; }

    /// Everything that a frame does, apart from drawing.
    void step(float dt);
    void draw();

    /// Each does nothing when the game is there already.
    void enterBackground();
    void enterForeground();

private:
    std::unique_ptr<Window> window_;
    Application* application_ = nullptr;
    StopHook stopHook_ = nullptr;
    bool inBackground_ = false;
};

}  // namespace mippo
