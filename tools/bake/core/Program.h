#pragma once

#include <string>
#include <vector>

#include "bake/core/Error.h"

namespace mippo::bake {

/// Runs a program from the PATH, with no shell between, and returns what it printed on both streams.
/// When it cannot be started or fails, throws an `Error` that blames `source` and quotes the program.
std::string runProgram(const std::vector<std::string>& command, const Place& source);

}  // namespace mippo::bake
