/*
 * Formats in two passes of vsnprintf, one to measure and one to write.
 */
#include "engine/core/Format.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace mippo {

std::string format(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    const int length = std::vsnprintf(nullptr, 0, pattern, arguments);
    va_end(arguments);

    // A failed measurement is negative and becomes an empty string.
    std::string text(std::max(length, 0), '\0');
    // The first pass used up the arguments, so they are started again.
    va_start(arguments, pattern);
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    va_end(arguments);
    return text;
}

}  // namespace mippo
