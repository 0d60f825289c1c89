#pragma once

#include <optional>

#include "bake/picture/Library.h"
#include "bake/picture/Palette.h"
#include "bake/rig/Curve.h"

namespace mippo::bake {

struct Point {
    double x = 0, y = 0;
};

/// A soft limb, tail or ribbon: a smooth band through the pivots of some bones, wherever they have moved.
struct Hose {
    std::vector<std::size_t> through;
    std::vector<double> widths;  ///< Spread evenly along it.
    std::string fill, edge, shade, band;
    double edgeWidth = 0;
    int bandCount = 0;
    double length = 0;    ///< Ends nearer than this make it bend like a knee: one way, or the other when negative.
    bool isOpen = false;  ///< Its start has no edge, so that it grows out of what lies under it.
};

struct Bone {
    std::string name;
    std::optional<std::size_t> parent;  ///< Always earlier in the list.
    Point pivot;
    std::vector<Part> parts;
    std::optional<Hose> hose;
};

enum class Channel { X, Y, Rotation, Skew, Scale, ScaleX, ScaleY, Opacity, Z, Draw };

struct Track {
    std::size_t bone;
    Channel channel;
    Curve curve;
    std::vector<std::vector<Part>> drawings;  ///< For `Channel::Draw`, whose curve picks one of these.
};

/// A skin, a pose or an animation. They differ only in intent, and any number can be stacked.
struct Layer {
    std::vector<Track> tracks;
    std::map<Part, std::vector<Part>> swaps;
    Palette palette;
    bool loops = false;

    /// Stacks another layer on top of this one.
    void add(const Layer& other);
};

/// The picture's size, and where the drawing's own (0, 0) lands in it.
struct Canvas {
    Point size, origin;
    double scale = 1;
    bool mirrored = false;
};

/// The SVG of the bones as the layer has them at this time.
std::string drawPuppet(Library& library, const std::vector<Bone>& bones, const Layer& layer, double time,
                       const Canvas& canvas);

}  // namespace mippo::bake
