/*
 * Poses a tree of bones at one moment and writes the result as SVG. pose applies the layer's
 * tracks to a Posture for each bone, then hangs each on its parent to get a matrix into canvas
 * units. drawPuppet sorts the bones by depth and draws each one's hose and parts, while a Collage
 * collects the borrowed parts and wraps the body into a document.
 */
#include "bake/rig/Puppet.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <numbers>
#include <numeric>
#include <sstream>

#include "bake/picture/Collage.h"
#include "bake/rig/Hose.h"

namespace mippo::bake {
namespace {

constexpr double kDegree = std::numbers::pi / 180;
// The least opacity that is drawn and, squared, the least area scale.
constexpr double kFaintest = 0.004;

// Holds a bone's own values until hangFrom combines them with the parent's. parts points into the
// bone or the track, so both must outlive the posture.
struct Posture {
    Point shift, scale{1, 1};
    double rotation = 0, skew = 0, opacity = 1, z = 0;
    const std::vector<Part>* parts = nullptr;
    cairo_matrix_t toCanvas{};
};

// Values add up or multiply, so stacked tracks combine: scales of 2 and 1.5 make 3. Draw is the
// exception, where the last track wins.
void apply(const Track& track, double time, Posture& posture) {
    const double value = track.curve.at(time);
    switch (track.channel) {
        case Channel::X: posture.shift.x += value; break;
        case Channel::Y: posture.shift.y += value; break;
        case Channel::Rotation: posture.rotation += value; break;
        case Channel::Skew: posture.skew += value; break;
        case Channel::Scale: posture.scale = {posture.scale.x * value, posture.scale.y * value}; break;
        case Channel::ScaleX: posture.scale.x *= value; break;
        case Channel::ScaleY: posture.scale.y *= value; break;
        case Channel::Opacity: posture.opacity *= value; break;
        case Channel::Z: posture.z += value; break;
        // The value is an index that the rig reader counts from 0. Step easing keeps it whole.
        case Channel::Draw: posture.parts = &track.drawings[static_cast<std::size_t>(value)]; break;
    }
}

// Cairo puts each new step before the earlier ones, so a point is moved by -pivot, stretched,
// rotated, moved to pivot plus shift and then taken through the parent. The pivot thus stays put
// under rotation and scale.
void hangFrom(const Posture& parent, Point pivot, Posture& posture) {
    cairo_matrix_t matrix = parent.toCanvas;
    cairo_matrix_translate(&matrix, pivot.x + posture.shift.x, pivot.y + posture.shift.y);
    cairo_matrix_rotate(&matrix, posture.rotation * kDegree);
    // A skew of 45 degrees moves a point 10 above the pivot 10 to the right.
    const cairo_matrix_t stretch{posture.scale.x, 0, -std::tan(posture.skew * kDegree) * posture.scale.y,
                                 posture.scale.y, 0, 0};
    cairo_matrix_multiply(&posture.toCanvas, &stretch, &matrix);
    cairo_matrix_translate(&posture.toCanvas, -pivot.x, -pivot.y);
    posture.opacity *= parent.opacity;
    posture.z += parent.z;
}

std::vector<Posture> pose(const std::vector<Bone>& bones, const Layer& layer, double time, const Canvas& canvas) {
    Posture stage;
    stage.toCanvas = {canvas.scale, 0, 0, canvas.scale, canvas.origin.x, canvas.origin.y};
    // Mirrors about the middle of the canvas. With width 100, origin 30 and scale 1, x = 10 lands
    // at 60 instead of 40.
    if (canvas.mirrored)
        stage.toCanvas = {-canvas.scale, 0, 0, canvas.scale, canvas.size.x - canvas.origin.x, canvas.origin.y};

    std::vector<Posture> postures(bones.size());
    for (const Track& track : layer.tracks) apply(track, time, postures[track.bone]);
    // The tracks must all be applied by now, and parents come earlier in the list, so a child
    // reads a finished parent.
    for (std::size_t i = 0; i < bones.size(); ++i) {
        hangFrom(bones[i].parent ? postures[*bones[i].parent] : stage, bones[i].pivot, postures[i]);
        if (!postures[i].parts) postures[i].parts = &bones[i].parts;
    }
    return postures;
}

/// Negative for a bone that is mirrored.
double areaScale(const Posture& posture) {
    const cairo_matrix_t& m = posture.toCanvas;
    return m.xx * m.yy - m.xy * m.yx;
}

// Each pivot goes through its own bone's matrix, so the course follows the bones that the hose
// runs through, not the bone that owns it.
std::vector<Point> courseOf(const Hose& hose, const std::vector<Bone>& bones, const std::vector<Posture>& postures) {
    std::vector<Point> course;
    for (const std::size_t bone : hose.through) {
        Point& point = course.emplace_back(bones[bone].pivot);
        cairo_matrix_transform_point(&postures[bone].toCanvas, &point.x, &point.y);
    }
    return course;
}

void drawParts(std::ostream& svg, Collage& collage, const Posture& posture, const Layer& layer) {
    const cairo_matrix_t& m = posture.toCanvas;
    for (const Part& asked : *posture.parts) {
        // Replacements are not looked up again, so two parts can trade places. An empty
        // replacement hides the part.
        const auto swap = layer.swaps.find(asked);
        for (const Part& part : swap == layer.swaps.end() ? std::vector{asked} : swap->second) {
            // The terms follow in SVG's matrix order. Adding 0.0 turns a rounded -0 into 0, which
            // would otherwise print differently.
            svg << "<use href=\"#" << collage.borrow(part, layer.palette) << "\" transform=\"matrix(";
            // Rounded, so that a held pose gives the same text in each frame and is stored once.
            for (const double term : {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0})
                svg << ' ' << std::round(term * 1e4) / 1e4 + 0.0;
            svg << ")\"/>";
        }
    }
}

}  // namespace

// Later swaps of the same part replace earlier ones, while tracks pile up. One looping layer makes
// the whole stack loop.
void Layer::add(const Layer& other) {
    tracks.insert(tracks.end(), other.tracks.begin(), other.tracks.end());
    for (const auto& [part, replacement] : other.swaps) swaps[part] = replacement;
    palette = palette.then(other.palette);
    loops = loops || other.loops;
}

std::string drawPuppet(Library& library, const std::vector<Bone>& bones, const Layer& layer, double time,
                       const Canvas& canvas) {
    const std::vector<Posture> postures = pose(bones, layer, time, canvas);
    std::vector<std::size_t> backToFront(bones.size());
    std::iota(backToFront.begin(), backToFront.end(), 0);
    // Stable, so bones of equal depth are drawn in list order.
    std::ranges::stable_sort(backToFront, {}, [&](std::size_t i) { return postures[i].z; });

    Collage collage(library);
    std::ostringstream svg;
    svg << std::fixed << std::setprecision(4);
    for (const std::size_t i : backToFront) {
        const Posture& posture = postures[i];
        const double area = areaScale(posture);
        if (posture.opacity < kFaintest || std::abs(area) < kFaintest * kFaintest) continue;
        // Opacity tracks can multiply to more than 1.
        svg << "<g opacity=\"" << std::min(posture.opacity, 1.0) << "\">";
        if (const auto& hose = bones[i].hose) {
            const std::vector<Point> course = courseOf(*hose, bones, postures);
            // The course is in canvas units already, so the widths need a scale of their own: a
            // bone stretched 4 by 1 has area 4 and widths times 2. The palette is applied here
            // because the hose's colours do not pass through the collage.
            svg << layer.palette.apply(drawHose(*hose, course, std::sqrt(std::abs(area)), area < 0));
        }
        drawParts(svg, collage, posture, layer);
        svg << "</g>";
    }
    return collage.finish(canvas.size.x, canvas.size.y, svg.str());
}

}  // namespace mippo::bake
