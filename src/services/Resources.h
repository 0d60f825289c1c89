#pragma once

#include <string>
#include <string_view>

#include "engine/core/Bytes.h"

namespace mippo {

/// The whole of a packaged file. A missing one is reported and reads as empty.
std::string readResource(std::string_view name);

/// Bytes `begin` up to `end` of a packaged file, whose path may begin with "assets/". Empty on any failure.
Bytes getPartialData(std::string_view path, long begin, long end);

}  // namespace mippo
