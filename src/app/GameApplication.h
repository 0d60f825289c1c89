#pragma once

#include "engine/app/Application.h"

namespace mippo {

/// The game's life: its launch, the background and the way back, and its exit.
class GameApplication : public Application {
public:
    /// Shuts down the audio and the services that live from launch to exit.
    ~GameApplication() override;

    ViewSettings viewSettings() const override;
    bool didFinishLaunching() override;
    /// Stops the game, and puts a maze or runner level behind its pause alert.
    void didEnterBackground() override;
    /// Starts the game and its sound again. A paused level stays paused.
    void willEnterForeground() override;
};

/// The engine's `StartHook`: makes the application, and then destroys the one made before, if any.
Application& startGame();
/// The engine's `StopHook`.
void stopGame();

}  // namespace mippo
