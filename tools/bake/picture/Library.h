#pragma once

#include <memory>
#include <pugixml.hpp>

#include "bake/picture/Picture.h"

namespace mippo::bake {

/// A parsed SVG file.
struct Drawing {
    fs::path file;
    std::string text;
    pugi::xml_document xml;
    std::map<std::string, pugi::xml_node, std::less<>> elements;  ///< By id; the empty id is the whole drawing.
    std::string style;                                            ///< All of its <style> elements.

    Place placeOf(pugi::xml_node node) const;
};

/// An element of a drawing.
struct Part {
    const Drawing* drawing = nullptr;
    std::string id;

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 takes the generated comparison with 0 for a pointer.
    auto operator<=>(const Part&) const = default;
};

/// The drawings that a job has opened, each parsed once. For one thread at a time.
class Library {
public:
    explicit Library(Workbench& bench) : bench_(bench) {}

    Workbench& bench() { return bench_; }

    const Drawing& open(const fs::path& file);

    /// The file that `name` means at `user`: one beside the user's file, or else one in content/art/.
    fs::path locate(const fs::path& name, const Place& user);

    /// What "file.svg#id", "file.svg", "file.rig#frame" or "#id" means at `user`; a bare "#id" is looked up in `home`.
    Part find(std::string_view reference, const Drawing* home, const Place& user);

private:
    const Drawing& openFrame(const fs::path& rig, const std::string& frame, const Place& user);

    Workbench& bench_;
    std::map<fs::path, std::vector<Picture>> rigs_;
    std::map<fs::path, std::unique_ptr<Drawing>> drawings_;
};

}  // namespace mippo::bake
