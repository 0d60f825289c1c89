#pragma once

#include <pango/pango.h>

#include <string>

#include "engine/text/Owned.h"

namespace mippo {

using LayoutPtr = Owned<PangoLayout, g_object_unref>;

/// An empty layout that prefers the packaged font `fontFile`, falls back on the others and knows none of the system's.
/// A missing or damaged font is reported; with no font at all the result is null.
LayoutPtr makeLayout(const std::string& fontFile);

}  // namespace mippo
