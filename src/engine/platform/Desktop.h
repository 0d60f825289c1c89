#pragma once

#include <string>

#include "engine/app/Application.h"

namespace mippo {

/// Plays the game in a window until it ends, and gives the program's exit status.
int runOnDesktop(StartHook start, StopHook stop);

/// The folder of the running executable, without a closing slash.
std::string programFolder();

}  // namespace mippo
