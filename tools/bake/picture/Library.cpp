#include "bake/picture/Library.h"

#include <algorithm>

namespace mippo::bake {
namespace {

Place placeAt(const Drawing& drawing, std::ptrdiff_t offset) {
    const auto end = drawing.text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(drawing.text));
    return {drawing.file, 1 + static_cast<int>(std::count(drawing.text.begin(), end, '\n'))};
}

void index(Drawing& drawing, pugi::xml_node node) {
    if (const auto id = node.attribute("id"); id && !drawing.elements.emplace(id.value(), node).second) {
        throw Error(drawing.placeOf(node), std::string("the id '") + id.value() + "' is used twice");
    }
    if (std::string_view(node.name()) == "style") drawing.style += node.text().get();
    for (const pugi::xml_node child : node.children()) index(drawing, child);
}

}  // namespace

Place Drawing::placeOf(pugi::xml_node node) const { return placeAt(*this, node.offset_debug()); }

const Drawing& Library::open(const fs::path& file) {
    if (const auto known = drawings_.find(file); known != drawings_.end()) return *known->second;
    auto drawing = std::make_unique<Drawing>();
    drawing->file = file;
    drawing->text = bench_.read(file);
    const auto parsed = drawing->xml.load_buffer(drawing->text.data(), drawing->text.size());
    if (!parsed) throw Error(placeAt(*drawing, parsed.offset), parsed.description());
    const pugi::xml_node root = drawing->xml.child("svg");
    if (!root) throw Error({file, 1}, "there is no <svg> element");
    index(*drawing, root);
    drawing->elements[""] = root;
    return *(drawings_[file] = std::move(drawing));
}

fs::path Library::locate(const fs::path& name, const Place& user) {
    for (const fs::path& folder : {user.file.parent_path(), bench_.folders().content / "art"}) {
        const fs::path file = (folder / name).lexically_normal();
        if (bench_.dependOn(file)) return file;
    }
    throw Error(user, "there is no " + name.string() + " beside this file or in content/art/");
}

Part Library::find(std::string_view reference, const Drawing* home, const Place& user) {
    const std::size_t mark = std::min(reference.find('#'), reference.size());
    const Drawing* drawing = mark > 0 ? &open(locate(reference.substr(0, mark), user)) : home;
    if (!drawing) throw Error(user, "'" + std::string(reference) + "' does not say which file it is in");
    std::string id(reference.substr(std::min(mark + 1, reference.size())));
    if (!drawing->elements.contains(id)) {
        throw Error(user, drawing->file.filename().string() + " has nothing with the id '" + id + "'");
    }
    return {drawing, std::move(id)};
}

}  // namespace mippo::bake
