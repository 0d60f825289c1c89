/*
 * Reads rig scripts and turns their frame statements into pictures. RigReader runs the statements
 * in order and keeps what they define, so a name must be defined above the line that uses it. Bone
 * lines build the skeleton and its resting tracks, layer lines store named stacks of tracks, swaps
 * and colours, and a frames line combines copies of these and calls drawPuppet for each frame
 * number. The result is SVG text; no pixels are made here.
 */
#include "bake/rig/Rig.h"

#include <algorithm>
#include <regex>

#include "bake/rig/Puppet.h"
#include "bake/rig/Script.h"

namespace mippo::bake {
namespace {

// readKeys also uses these words to see where a list of keys ends, so a new channel name can no
// longer stand as a key.
const std::map<std::string, Channel, std::less<>> kChannels = {
    {"x", Channel::X},         {"y", Channel::Y},       {"rot", Channel::Rotation}, {"skew", Channel::Skew},
    {"scale", Channel::Scale}, {"sx", Channel::ScaleX}, {"sy", Channel::ScaleY},    {"opacity", Channel::Opacity},
    {"z", Channel::Z},         {"draw", Channel::Draw},
};
// Smooth has no word, being what a curve starts with.
const std::map<std::string, Easing, std::less<>> kEasings = {{"linear", Easing::Linear}, {"step", Easing::Step}};

// Both ends are included, so the default is the single frame 0.
struct Range {
    int first = 0, last = 0;
};

// Only peeks until the word matches, so any other word stays for the caller. Four digits at most
// keep stoi within range.
std::optional<Range> takeRange(Words& words) {
    static const std::regex kRange(R"((\d{1,4})\.\.(\d{1,4}))");
    const std::string word(words.peek());
    std::smatch match;
    if (!std::regex_match(word, match, kRange)) return {};
    words.accept(word);
    const Range range{std::stoi(match[1]), std::stoi(match[2])};
    if (range.last < range.first) words.fail("frame numbers must count upwards");
    return range;
}

/// The pattern with its %d or %02d filled in.
std::string frameName(const std::string& pattern, int number) {
    static const std::regex kConversion(R"(%(?:0(\d))?d)");
    std::string name = pattern;
    // Only the first conversion is filled in: "walk-%02d" with 7 gives "walk-07.png". A pattern
    // without one gives the same name for each number, which loadPictures refuses if there are
    // several.
    if (std::smatch match; std::regex_search(pattern, match, kConversion)) {
        std::string digits = std::to_string(number);
        const std::size_t width = match[1].matched ? std::stoul(match[1]) : 0;
        if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
        name = match.prefix().str() + digits + match.suffix().str();
    }
    return name.ends_with(".png") ? name : name + ".png";
}

// Returns false without taking a word, so that the caller can try another meaning for it.
bool acceptCanvasOption(Words& words, Canvas& canvas) {
    if (words.accept("size")) {
        // Values in braces are evaluated from left to right, so the width is read before the
        // height. Function arguments would not promise that.
        canvas.size = {words.number("the width"), words.number("the height")};
    } else if (words.accept("origin")) {
        canvas.origin = {words.number("the origin's x"), words.number("the origin's y")};
    } else if (words.accept("scale")) {
        canvas.scale = words.number("the scale");
    } else if (words.accept("mirror")) {
        // Toggles, so a mirror on the frames line undoes one on the canvas line.
        canvas.mirrored = !canvas.mirrored;
    } else {
        return false;
    }
    return true;
}

/// Carries out the statements of a rig file, top to bottom.
class RigReader {
public:
    explicit RigReader(Library& library) : library_(library) {}

    std::vector<Picture> pictures;

    void readFile(const fs::path& file) {
        // The file is entered before its statements run, so files that use each other in a ring do
        // not recurse for ever, and a shared file defines its bones only once.
        if (!filesRead_.insert(file).second) return;
        for (const Statement& statement : parseScript(library_.bench().read(file), file)) read(statement);
    }

private:
    void read(const Statement& statement) {
        Words words(statement);
        // Only peeks, because readBone parses the whole statement again, as it does for indented
        // children.
        if (words.peek() == "bone" || words.peek() == "hose") return readBone(statement, std::nullopt);
        if (words.accept("skin") || words.accept("pose") || words.accept("anim")) return readLayer(words, statement);

        if (words.accept("use")) {
            // Runs in this same reader, so the bones, layers, canvas and home drawing that the
            // file sets stay in force afterwards.
            readFile(library_.locate(words.take("a rig file"), words.place()));
        } else if (words.accept("from")) {
            home_ = &library_.open(library_.locate(words.take("an SVG file"), words.place()));
        } else if (words.accept("canvas")) {
            // Starts afresh, so nothing carries over from an earlier canvas line.
            canvas_ = {};
            while (acceptCanvasOption(words, canvas_)) continue;
        } else if (words.accept("frames")) {
            readFrames(words);
        }
        // Also catches an unknown statement, since no branch above has taken its first word.
        if (!words.done()) words.refuseNext();
        if (!statement.children.empty()) throw Error(statement.children[0].place, "this line should not be indented");
    }

    // Adds a bone and then, recursively, the bones indented under it. The pivot starts as the
    // parent's.
    void readBone(const Statement& statement, std::optional<std::size_t> parent) {
        Words words(statement);
        Bone bone{.parent = parent, .pivot = parent ? bones_[*parent].pivot : Point()};
        if (words.accept("hose")) {
            bone.hose.emplace();
        } else if (!words.accept("bone")) {
            words.refuseNext();
        }
        bone.name = words.take("a name");
        // Other lines refer to bones by name, so a name must be unique.
        if (std::ranges::count(bones_, bone.name, &Bone::name)) words.fail("there is already a bone " + bone.name);

        // The place that this bone will take. Tracks on its own line need the index before it is
        // added.
        const std::size_t index = bones_.size();
        while (!words.done()) {
            if (words.accept("pivot")) {
                bone.pivot = {words.number("the pivot's x"), words.number("the pivot's y")};
            } else if (words.accept("draw")) {
                bone.parts = findParts(words.take("a part"), words);
            } else if (!bone.hose || !acceptHoseOption(words, *bone.hose)) {
                // Any other word is a channel, so "rot 15" on a bone line becomes a resting track
                // that readFrames puts under the named layers.
                rest_.tracks.push_back(readTrack(words, index, false));
            }
        }
        if (bone.hose && (bone.hose->through.size() < 2 || bone.hose->widths.empty())) {
            words.fail("a hose needs a width, and at least two bones to go through");
        }
        // Added before its children, which read their parent's pivot from the list. This also
        // keeps parents ahead of children, as pose needs.
        bones_.push_back(std::move(bone));
        for (const Statement& child : statement.children) readBone(child, index);
    }

    bool acceptHoseOption(Words& words, Hose& hose) const {
        if (words.accept("through")) {
            hose.through = findBones(words);
        } else if (words.accept("width")) {
            while (const auto width = words.optionalNumber()) hose.widths.push_back(*width);
        } else if (words.accept("fill")) {
            hose.fill = words.take("a colour");
        } else if (words.accept("shade")) {
            hose.shade = words.take("a colour");
        } else if (words.accept("length")) {
            hose.length = words.number("the length");
        } else if (words.accept("open")) {
            hose.isOpen = true;
        } else if (words.accept("bands")) {
            hose.band = words.take("a colour");
            hose.bandCount = static_cast<int>(words.number("the number of bands"));
        } else if (words.accept("edge")) {
            hose.edge = words.take("a colour");
            hose.edgeWidth = words.number("the edge's width");
        } else {
            return false;
        }
        return true;
    }

    // Layers named after "with" are copied in first, so this layer's own lines are applied on top
    // of them.
    void readLayer(Words& words, const Statement& statement) {
        const std::string name = words.take("a name");
        if (layers_.contains(name)) words.fail("there is already a skin, pose or animation " + name);
        Layer layer{.loops = words.accept("loop")};
        // Layer::add turns looping on when an included layer loops. Whether this layer loops
        // depends on its own line alone, so the value is put back afterwards. Included tracks keep
        // the loop setting in their curves.
        const bool loops = layer.loops;
        if (words.accept("with")) {
            while (!words.done()) layer.add(findLayer(words));
        }
        if (!words.done()) words.refuseNext();
        layer.loops = loops;
        for (const Statement& line : statement.children) {
            if (!line.children.empty()) throw Error(line.children[0].place, "this line is indented too far");
            readLayerLine(Words(line), layer);
        }
        // Stored only once it is complete, so a layer cannot include itself.
        layers_[name] = std::move(layer);
    }

    void readLayerLine(Words words, Layer& layer) {
        if (words.accept("recolour")) {
            // Works on the result of earlier recolour lines: red to blue and then, on a second
            // line, blue to green turns both green.
            layer.palette = layer.palette.then(Palette(words.colours(), words.place()));
            if (!words.done()) words.refuseNext();
        } else if (words.accept("swap")) {
            while (!words.done()) {
                const Part old = findPart(words.take("a part"), words);
                layer.swaps[old] = findParts(words.take("the part to swap in"), words);
            }
        } else {
            const std::vector<std::size_t> bones = findBones(words);
            do {
                // Bone 0 is a placeholder that each copy below replaces.
                const Track track = readTrack(words, 0, layer.loops);
                const double stagger = words.accept("stagger") ? words.number("the stagger") : 0;
                for (std::size_t i = 0; i < bones.size(); ++i) {
                    Track& copy = layer.tracks.emplace_back(track);
                    copy.bone = bones[i];
                    // Adds to the track's own lag. A stagger of 0.1 over three bones delays them
                    // by 0, 0.1 and 0.2.
                    copy.curve.lag += stagger * static_cast<double>(i);
                }
            } while (!words.done());
        }
    }

    Track readTrack(Words& words, std::size_t bone, bool loops) {
        const auto channel = kChannels.find(words.take("what to change: x, y, rot, scale, opacity, draw ..."));
        if (channel == kChannels.end()) words.fail("expected one of x y rot skew scale sx sy opacity z draw");
        Track track{bone, channel->second, {.loops = loops}};
        readKeys(words, track);
        // Easing and lag may follow the keys in either order. The first other word is left for the
        // caller.
        while (true) {
            if (const auto easing = kEasings.find(words.peek()); easing != kEasings.end()) {
                track.curve.easing = easing->second;
                words.accept(easing->first);
            } else if (words.accept("lag")) {
                track.curve.lag = words.number("the lag");
            } else {
                break;
            }
        }
        // The curve gives an index into the drawings, and easing between two of them would pick
        // ones that were not asked for.
        if (track.channel == Channel::Draw) track.curve.easing = Easing::Step;
        return track;
    }

    // Fills the curve from words such as "15" or "0.3:15", where the part before the colon is the
    // time.
    void readKeys(Words& words, Track& track) {
        std::vector<std::string> keys;
        const auto isKey = [](std::string_view word) {
            return !kChannels.contains(word) && !kEasings.contains(word) && word != "lag" && word != "stagger";
        };
        while (!words.done() && isKey(words.peek())) keys.push_back(words.take("a key"));
        if (keys.empty()) words.fail("expected at least one value");

        const bool isDraw = track.channel == Channel::Draw;
        // Untimed keys are spread evenly. Three values give the times 0, 0.5 and 1. In a loop,
        // four give 0, 0.25, 0.5 and 0.75, as the last stretch leads back to the first key.
        // Drawings are spaced like that too, so the last one is also held for its share. The lower
        // limit of 1 keeps a single key from dividing 0 by 0.
        const double spans = std::max<double>(1, std::ssize(keys) - (track.curve.loops || isDraw ? 0 : 1));
        for (const std::string& key : keys) {
            const std::size_t colon = key.find(':');
            const bool isTimed = colon != std::string::npos;
            const std::string text = isTimed ? key.substr(colon + 1) : key;
            const auto index = static_cast<double>(track.curve.keys.size());
            const auto time = isTimed ? toNumber(key.substr(0, colon)) : index / spans;
            // For drawings the value is the position in track.drawings, which grows in step with
            // the keys.
            const auto value = isDraw ? index : toNumber(text);
            if (!time || !value) words.fail("'" + key + "' is not a number or time:number");
            // Times must rise strictly, because the curve divides by the gap between neighbouring
            // keys.
            if (*time < 0 || *time > 1 || (index > 0 && *time <= track.curve.keys.back().time)) {
                words.fail("times must rise from 0 to 1, and '" + key + "' does not");
            }
            // A looping curve wraps time 1 round to 0. It also takes a key a full round after the
            // first as the start of the next round, which would upset the index.
            if (isDraw && track.curve.loops && *time == 1) words.fail("a loop never reaches '" + key + "'");
            if (isDraw) track.drawings.push_back(findParts(text, words));
            track.curve.keys.push_back({*time, *value});
        }
    }

    // Works on copies of the canvas, resting layer and bones, so options on this line do not
    // affect later ones.
    void readFrames(Words& words) {
        const std::string pattern = words.take("a frame name");
        const Range range = takeRange(words).value_or(Range());
        Canvas canvas = canvas_;
        Layer layer = rest_;
        std::vector<Bone> bones = bones_;
        std::optional<double> start, end;
        bool isStill = false;
        const Drawing* sizer = home_;
        while (!words.done()) {
            if (words.accept("recolour")) {
                layer.palette = layer.palette.then(Palette(words.colours(), words.place()));
            } else if (words.accept("time")) {
                start = words.number("the time");
                // With one number, only the start is set, and the end follows from whether the
                // layers loop.
                end = words.optionalNumber();
            } else if (words.accept("draw")) {
                // Replaces the whole skeleton with a single bone at the origin that holds these
                // parts.
                bones = {Bone{.parts = findParts(words.take("a part"), words)}};
                if (!bones[0].parts.empty()) sizer = bones[0].parts[0].drawing;
                isStill = true;
            } else if (!acceptCanvasOption(words, canvas)) {
                // Any word that is no option is taken as a layer name, and layers stack in the
                // order written.
                layer.add(findLayer(words));
            }
        }
        // The tracks hold indexes into the rig's bones, and only one bone is left. Swaps and
        // colours still apply.
        if (isStill) layer.tracks.clear();
        // Without a size, the canvas takes that of the first part drawn or, failing that, of the
        // home drawing, times the scale.
        if (canvas.size.x == 0) {
            if (!sizer) words.fail("the frames need a size");
            const pugi::xml_node svg = sizer->elements.at("");
            canvas.size = {svg.attribute("width").as_double() * canvas.scale,
                           svg.attribute("height").as_double() * canvas.scale};
        }

        // A loop stops one frame short of its end, which is its start again.
        const int steps = std::max(1, range.last - range.first + (layer.loops && !end ? 1 : 0));
        // Frames 1 to 4 of a loop fall at 0, 0.25, 0.5 and 0.75; without a loop they fall at 0,
        // 1/3, 2/3 and 1. A start of 0.5 without an end runs on to 1, or for a full round in a
        // loop. With an explicit end, the last frame lands on it. A single frame is drawn at the
        // start.
        const double from = start.value_or(0), span = end ? *end - from : layer.loops ? 1 : 1 - from;
        for (int number = range.first; number <= range.last; ++number) {
            const double time = from + span * (number - range.first) / steps;
            std::string svg = drawPuppet(library_, bones, layer, time, canvas);
            pictures.push_back({frameName(pattern, number), words.place(), std::move(svg)});
        }
    }

    // A bare name such as "arm" becomes "#arm", an id to be looked up with the home drawing. Names
    // with "#" or ending in ".svg" are passed on as they are.
    Part findPart(const std::string& name, const Words& words) const {
        const bool isBareId = name.find('#') == std::string::npos && !name.ends_with(".svg");
        return library_.find(isBareId ? "#" + name : name, home_, words.place());
    }

    // "arm+hand" gives two parts in that order. "none" adds nothing, so alone it gives an empty
    // list, which draws nothing.
    std::vector<Part> findParts(const std::string& names, const Words& words) const {
        std::vector<Part> parts;
        for (const std::string& name : split(names, '+')) {
            if (name != "none") parts.push_back(findPart(name, words));
        }
        return parts;
    }

    // Takes one word such as "arm,hand". The indexes stay valid because bones_ only ever grows.
    std::vector<std::size_t> findBones(Words& words) const {
        std::vector<std::size_t> found;
        for (const std::string& name : split(words.take("a bone"), ',')) {
            const auto bone = std::ranges::find(bones_, name, &Bone::name);
            if (bone == bones_.end()) words.fail("there is no bone " + name + " above this line");
            found.push_back(bone - bones_.begin());
        }
        return found;
    }

    const Layer& findLayer(Words& words) const {
        const std::string name = words.take("a name");
        if (!layers_.contains(name)) words.fail("there is no skin, pose or animation " + name + " above this line");
        return layers_.at(name);
    }

    Library& library_;
    std::set<fs::path> filesRead_;
    // Set by the latest "from" line. It points at a drawing that the library opened, and is null
    // until then.
    const Drawing* home_ = nullptr;
    Canvas canvas_;
    std::vector<Bone> bones_;
    // Tracks given on bone lines, which form the bottom of each frame's stack.
    Layer rest_;
    std::map<std::string, Layer> layers_;
};

}  // namespace

// Each call has its own reader, so two rigs loaded through one library share no bones or layers.
// The pictures come back in the order of their frames lines.
std::vector<Picture> loadRig(Library& library, const fs::path& file) {
    RigReader reader(library);
    reader.readFile(file);
    // A member is not moved implicitly on return, so without the move the SVG texts would be
    // copied.
    return std::move(reader.pictures);
}

}  // namespace mippo::bake
