#pragma once

#include <string>
#include <string_view>

namespace mippo::playtest {

/// A new, empty folder that is removed, with all that it holds, when this object ends.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    /// The folder itself, ending in "/", or a name inside it.
    std::string path(std::string_view name = {}) const { return path_ + std::string(name); }
    /// Writes a file, making its sub-folders, and gives its path.
    std::string write(std::string_view name, std::string_view content) const;

private:
    std::string path_;
};

}  // namespace mippo::playtest
