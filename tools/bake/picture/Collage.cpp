/*
 * Copies SVG elements out as text, rewriting ids, classes, colours and references on the way, and
 * brings in whatever that text refers to. A reference met by copyAttributes or copyValue goes
 * through link to borrow, which copies the target with copyElement and so follows the target's own
 * references in turn. Each pair of drawing and palette has one Scope, whose prefix keeps its names
 * apart. Borrowed parts and style sheets collect in definitions_, so finish must come after the
 * borrowing that its body relies on.
 */
#include "bake/picture/Collage.h"

#include <cctype>
#include <iterator>
#include <sstream>

namespace mippo::bake {
namespace {

constexpr std::string_view kNamespaces =
    R"( xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink")";
constexpr const char* kRecolour = "data-recolour";

std::string escaped(std::string_view text) {
    std::string result;
    for (const char letter : text) {
        switch (letter) {
            case '&': result += "&amp;"; break;
            case '<': result += "&lt;"; break;
            case '"': result += "&quot;"; break;
            default: result += letter;
        }
    }
    return result;
}

std::vector<std::string> wordsOf(std::string text) {
    for (char& letter : text) letter = letter == ',' ? ' ' : letter;
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

/// Puts the prefix before every class and id in the selectors of a style sheet.
std::string prefixSelectors(const std::string& style, const std::string& prefix) {
    std::string result;
    bool inRule = false;
    for (const char letter : style) {
        result += letter;
        // Between braces, a dot or hash belongs to a number or colour: with the prefix s0-,
        // .a{opacity:0.5} becomes .s0-a{opacity:0.5}.
        if (letter == '{' || letter == '}') inRule = letter == '{';
        if (!inRule && (letter == '.' || letter == '#')) result += prefix;
    }
    return result;
}

/// What drawing programs add under their own namespaces has no effect on the picture.
bool isEditorData(std::string_view name) {
    const bool hasNamespace = name.find(':') != std::string_view::npos;
    // Namespace declarations go too, because kNamespaces supplies them once; a second xmlns on the
    // root would make the XML invalid.
    return name.starts_with("xmlns") || (hasNamespace && !name.starts_with("xml:") && !name.starts_with("xlink:"));
}

}  // namespace

std::string Collage::flatten(const Drawing& drawing) {
    Scope& scope = scopeOf(drawing, {});
    // Everything counts as copied already, so a reference within the drawing under the empty
    // palette yields just the new name, without a second copy in the definitions.
    for (const auto& [id, element] : drawing.elements) scope.copied.insert(id);
    std::string svg = copyElement(drawing.elements.at(""), scope);
    svg.insert(svg.rfind("</"), "<defs>" + definitions_ + "</defs>");
    return svg.insert(std::string_view("<svg").size(), kNamespaces);
}

std::string Collage::borrow(const Part& part, const Palette& palette) {
    Scope& scope = scopeOf(*part.drawing, palette);
    // The id is entered before the copying starts, so parts that refer to each other in a circle
    // end here.
    if (scope.copied.insert(part.id).second) {
        const std::string copy = copyElement(part.drawing->elements.at(part.id), scope);
        // The empty id cannot name anything, so a group that has the bare prefix as its id stands
        // for the whole drawing.
        definitions_ += part.id.empty() ? "<g id=\"" + scope.prefix + "\">" + copy + "</g>" : copy;
    }
    return scope.prefix + part.id;
}

std::string Collage::finish(double width, double height, const std::string& body) const {
    std::ostringstream svg;
    svg << "<svg" << kNamespaces << " width=\"" << width << "\" height=\"" << height << "\"><defs>" << definitions_
        << "</defs>" << body << "</svg>";
    return svg.str();
}

Collage::Scope& Collage::scopeOf(const Drawing& drawing, const Palette& palette) {
    const std::string prefix = "s" + std::to_string(scopes_.size()) + "-";
    // References into a std::map survive later insertions, which matters because copying can open
    // further scopes while this one is in use.
    const auto [entry, isNew] = scopes_.try_emplace({&drawing, palette}, Scope{&drawing, palette, prefix});
    Scope& scope = entry->second;
    if (isNew && !drawing.style.empty()) {
        // The scope is already in the map here, so a url() in the style that leads back to this
        // drawing finds it instead of starting again.
        const std::string style = copyValue(prefixSelectors(drawing.style, prefix), drawing.elements.at(""), scope);
        definitions_ += "<style>" + escaped(style) + "</style>";
    }
    return scope;
}

std::string Collage::copyElement(pugi::xml_node node, Scope& scope) {
    if (node.type() != pugi::node_element) return escaped(node.value());
    const std::string name = node.name();
    // Style text is left out because scopeOf has put it in the definitions.
    if (name == "style" || name == "metadata" || isEditorData(name)) return {};
    std::string copy = "<" + name + copyAttributes(node, scope) + ">";
    for (const pugi::xml_node child : node.children()) copy += copyElement(child, scope);
    return copy + "</" + name + ">";
}

std::string Collage::copyAttributes(pugi::xml_node node, Scope& scope) {
    std::string copy;
    std::set<std::string_view> seen;
    for (const pugi::xml_attribute attribute : node.attributes()) {
        const std::string name = attribute.name();
        // The set holds views, so they must point into the document and not into `name`, which
        // dies with each round.
        if (!seen.insert(attribute.name()).second) throw Error(scope.drawing->placeOf(node), name + " is given twice");
        if (name == kRecolour || isEditorData(name)) continue;
        if (name == "id" && !scope.named.insert(attribute.value()).second) continue;

        std::string value;
        if (name == "id" || name == "class") {
            for (const std::string& word : wordsOf(attribute.value())) {
                value += (value.empty() ? "" : " ") + scope.prefix + word;
            }
        } else if (name == "href" || name == "xlink:href") {
            const auto recolour = node.attribute(kRecolour);
            const Palette own = recolour ? Palette(wordsOf(recolour.value()), scope.drawing->placeOf(node)) : Palette();
            // The element's own recolouring comes first, and the scope's palette then acts on its
            // result.
            value = link(attribute.value(), node, scope, own.then(scope.palette));
        } else {
            value = copyValue(attribute.value(), node, scope);
        }
        copy += " " + name + "=\"" + escaped(value) + "\"";
    }
    return copy;
}

std::string Collage::copyValue(const std::string& value, pugi::xml_node node, Scope& scope) {
    constexpr std::string_view kOpening = "url(";
    const std::size_t open = value.find(kOpening);
    // A search that starts at npos finds nothing, so the one test below covers both a missing url(
    // and a missing bracket.
    const std::size_t close = value.find(')', open);
    if (close == std::string::npos) return scope.palette.apply(value);

    const std::size_t start = open + kOpening.size();
    std::string reference = value.substr(start, close - start);
    std::erase_if(reference, [](char letter) { return letter == '"' || letter == '\''; });
    // The reference bypasses the palette, since an id such as #ffcc00 looks like a colour. In
    // scope s0-, url(#glow) becomes url(#s0-glow) when glow is in this drawing.
    const std::string head = scope.palette.apply(value.substr(0, start)) + link(reference, node, scope, scope.palette);
    return head + copyValue(value.substr(close), node, scope);
}

std::string Collage::link(std::string_view reference, pugi::xml_node node, Scope& scope, const Palette& palette) {
    if (reference.starts_with("data:")) return std::string(reference);
    // Counting lines is slow, and the common case has no use for the place.
    const bool isLocal = reference.starts_with('#') && scope.drawing->elements.contains(reference.substr(1));
    const Part part = isLocal ? Part{scope.drawing, std::string(reference.substr(1))}
                              : library_.find(reference, scope.drawing, scope.drawing->placeOf(node));
    return "#" + borrow(part, palette);
}

}  // namespace mippo::bake
