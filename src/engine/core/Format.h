#pragma once

#include <string>

namespace mippo {

/// printf into a string. The pattern must be the program's own, never text from a file.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

}  // namespace mippo
