/*
 * Reads packaged files whole as text, reporting failures, or as a range of raw bytes.
 */
#include "services/Resources.h"

#include "engine/io/Files.h"
#include "engine/platform/Log.h"

namespace mippo {

std::string readResource(std::string_view name) {
    std::optional<std::string> text = files::readText(name);
    if (!text) reportBadResource(name, "cannot be read");
    return std::move(text).value_or("");
}

Bytes getPartialData(std::string_view path, long begin, long end) {
    constexpr std::string_view kAssetsFolder = "assets/";
    // Only a leading prefix goes: "assets/a.png" becomes "a.png", while "a.png" stays as it is.
    if (path.starts_with(kAssetsFolder)) path.remove_prefix(kAssetsFolder.size());
    return files::readRange(path, begin, end);
}

}  // namespace mippo
