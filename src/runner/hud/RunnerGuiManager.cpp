/*
 * Places the HUD's boxes by the safe area's edges and the window's middle, and sends the pause
 * event; the counts themselves live in the boxes.
 */
#include "runner/hud/RunnerGuiManager.h"

#include "engine/scene/Stage.h"
#include "runner/RunnerGameEvent.h"

namespace mippo {

RunnerGuiManager::RunnerGuiManager() {
    const Rect safe = safeArea();
    const float middle = windowSize().width / 2;
    lives_ = addChild(make<RunnerGuiVexaBox>(Vec2{middle + 165, safe.top() - 32}));
    score_ = addChild(make<RunnerGuiScore>(Vec2{safe.left() + 10, safe.top() - 20}));
    timer_ = addChild(make<RunnerGuiTimer>(Vec2{middle - 160, safe.top() - 22}));
    addChild(make<RunnerGuiPause>(Vec2{safe.right() - 10, safe.top() - 10}));
}

// The same event pauses and resumes, so a listener has to keep track of which it is.
void RunnerGuiManager::setPause() { RunnerGameEvent::EventPauseGame.send(); }

}  // namespace mippo
