#pragma once

namespace mippo {

class Runtime;

/// Hands the desktop's events to the stage and turns frames at the stage's rate, until the stage ends.
void runFrameLoop(Runtime& runtime);

}  // namespace mippo
