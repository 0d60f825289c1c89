#pragma once

#include <GLES2/gl2.h>

// Shared by the sources of the graphics back end, and by no header.
namespace mippo::gl {

enum Attribute : GLuint { kPosition = 0, kColour = 1, kTexCoord = 2 };

/// Numbers the current GL context; 0 while there is none. A GL name is only good in the context that made it.
inline int currentContext = 0;

inline bool isCurrent(int context) { return context != 0 && context == currentContext; }

}  // namespace mippo::gl
