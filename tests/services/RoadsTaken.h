#pragma once

#include <string>
#include <vector>

namespace mippo {

/// The roads that the services have asked for, such as "maze 1012".
extern std::vector<std::string> roadsTaken;

}  // namespace mippo
