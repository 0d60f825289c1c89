#pragma once

#include "playtest/driver/Options.h"

namespace mippo::playtest {

/// Runs the command that the words after the program's name ask for, and gives the exit status.
int runCommandLine(Arguments arguments);

}  // namespace mippo::playtest
