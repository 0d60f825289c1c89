#pragma once

#include <map>
#include <string>
#include <string_view>

namespace mippo {

using TextTable = std::map<std::string, std::string, std::less<>>;

/// The texts of a "Localized_" file, whose lines read `"0030" = "PAUSED";`. The first line with an id wins.
TextTable parseLanguageFile(std::string_view file);

}  // namespace mippo
