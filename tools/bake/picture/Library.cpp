/*
 * Turns references into a parsed drawing and an id within it. Library::find splits the reference,
 * locate chooses the file, and open or openFrame parses it on first use. Parsed drawings stay in
 * drawings_ for the life of the Library, so the pointers in a Part and the nodes in `elements`
 * remain valid that long. Errors about a reference point to the place that uses it, while errors
 * in the XML point into the drawing itself.
 */
#include "bake/picture/Library.h"

#include <algorithm>

#include "bake/rig/Rig.h"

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

std::unique_ptr<Drawing> parse(const fs::path& file, std::string text) {
    auto drawing = std::make_unique<Drawing>();
    drawing->file = file;
    drawing->text = std::move(text);
    // The blanks between two <tspan>s are part of the text.
    const auto parsed = drawing->xml.load_string(drawing->text.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed) throw Error(placeAt(*drawing, parsed.offset), parsed.description());
    const pugi::xml_node root = drawing->xml.child("svg");
    if (!root) throw Error({file, 1}, "there is no <svg> element");
    index(*drawing, root);
    // This comes after the indexing and assigns, so the empty id means the root even if some
    // element has an empty id attribute.
    drawing->elements[""] = root;
    return drawing;
}

}  // namespace

Place Drawing::placeOf(pugi::xml_node node) const { return placeAt(*this, node.offset_debug()); }

const Drawing& Library::open(const fs::path& file) {
    // If parsing throws, the entry stays null and the next call tries again.
    std::unique_ptr<Drawing>& drawing = drawings_[file];
    if (!drawing) drawing = parse(file, bench_.read(file));
    return *drawing;
}

const Drawing& Library::openFrame(const fs::path& rig, const std::string& frame, const Place& user) {
    // The entry is made before the rig is read, so a rig that asks for its own frames finds none and stops.
    const auto [frames, isNew] = rigs_.try_emplace(rig);
    if (isNew) frames->second = loadRig(*this, rig);
    const auto picture = std::ranges::find(frames->second, frame + ".png", &Picture::name);
    if (picture == frames->second.end()) throw Error(user, rig.filename().string() + " has no frame '" + frame + "'");
    // The frame is filed as if the rig were a folder, so each frame has its own key, while its
    // `file` is the rig, which errors then name.
    std::unique_ptr<Drawing>& drawing = drawings_[rig / frame];
    if (!drawing) drawing = parse(rig, picture->svg);
    return *drawing;
}

fs::path Library::locate(const fs::path& name, const Place& user) {
    for (const fs::path& folder : {user.file.parent_path(), bench_.folders().content / "art"}) {
        // Normalising makes different spellings share one key in drawings_: art/a/../b/x.svg
        // becomes art/b/x.svg.
        fs::path file = (folder / name).lexically_normal();
        if (bench_.dependOn(file)) return file;
    }
    throw Error(user, "there is no " + name.string() + " beside this file or in content/art/");
}

Part Library::find(std::string_view reference, const Drawing* home, const Place& user) {
    // Without a hash, the mark is the end: coin.svg gives the whole name as the file and an empty
    // id, which means the whole drawing. #rim gives an empty file and the id rim.
    const std::size_t mark = std::min(reference.find('#'), reference.size());
    const fs::path file = reference.substr(0, mark);
    std::string id(reference.substr(std::min(mark + 1, reference.size())));
    // For a rig, the part after the hash picks a frame, and the result is that whole frame.
    if (file.extension() == ".rig") return {&openFrame(locate(file, user), id, user)};

    const Drawing* drawing = file.empty() ? home : &open(locate(file, user));
    if (!drawing) throw Error(user, "'" + std::string(reference) + "' does not say which file it is in");
    if (!drawing->elements.contains(id)) {
        throw Error(user, drawing->file.filename().string() + " has nothing with the id '" + id + "'");
    }
    return {drawing, std::move(id)};
}

}  // namespace mippo::bake
