#pragma once

#include "bake/picture/Library.h"
#include "bake/picture/Palette.h"

namespace mippo::bake {

/// Builds one self-contained SVG from parts of several files. It copies in only what is used, so the text changes
/// only when the picture may have, and renames ids and classes so that files cannot disturb each other.
class Collage {
public:
    explicit Collage(Library& library) : library_(library) {}

    /// The drawing with everything that it borrows copied in.
    std::string flatten(const Drawing& drawing);

    /// Copies a part in, recoloured, and returns the id that it has here.
    std::string borrow(const Part& part, const Palette& palette);

    /// An SVG of this size that shows `body`, which may use the borrowed ids.
    std::string finish(double width, double height, const std::string& body) const;

private:
    /// One file under one palette.
    struct Scope {
        const Drawing* drawing;
        Palette palette;
        std::string prefix;
        std::set<std::string> copied;
        std::set<std::string> named;  ///< An element can be copied twice, alone and in its group; one copy gets the id.
    };

    Scope& scopeOf(const Drawing& drawing, const Palette& palette);
    std::string copyElement(pugi::xml_node node, Scope& scope);
    std::string copyAttributes(pugi::xml_node node, Scope& scope);
    std::string copyValue(const std::string& value, pugi::xml_node node, Scope& scope);
    std::string link(std::string_view reference, pugi::xml_node node, Scope& scope, const Palette& palette);

    Library& library_;
    std::map<std::pair<const Drawing*, Palette>, Scope> scopes_;
    std::string definitions_;
};

}  // namespace mippo::bake
