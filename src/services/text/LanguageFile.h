#pragma once

#include <map>
#include <string>
#include <string_view>

namespace mippo {

using TextTable = std::map<std::string, std::string, std::less<>>;

/// The texts of a "Localized_" file, whose lines read `"0030" = "PAUSED";`. The first line with an id wins.
/// A carriage return that ends a line is not part of it.
TextTable parseLanguageFile(std::string_view file);
/// The number of the first line that ends in a carriage return and a line feed; 0 when none does.
int firstLineEndingInReturn(std::string_view file);

}  // namespace mippo
