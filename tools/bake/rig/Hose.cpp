/*
 * Draws a hose as SVG strokes along a smooth line through given points. drawHose first lets bent
 * add a knee, then sample turns the course into closely spaced centres with radii, and the drawing
 * steps work from those samples. The layers are painted from back to front: edge, shade, fill,
 * bands. The points are already in canvas units, so only the widths, the edge and the length are
 * scaled here.
 */
#include "bake/rig/Hose.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace mippo::bake {
namespace {

constexpr int kSamplesPerSpan = 10;
// The share of the radius that the fill covers when a shade lies under it.
constexpr double kLitShare = 0.68;

struct Sample {
    Point centre;
    double radius;
};

// The curve from b at t = 0 to c at t = 1. Its direction at b is that from a to c, so neighbouring
// spans join without a corner.
double catmullRom(double a, double b, double c, double d, double t) {
    return b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

double distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

/// Puts a knee between the first two points, as far out to the side as the spare length allows.
std::vector<Point> bent(std::vector<Point> course, double length) {
    const Point from = course[0], to = course[1];
    const double reach = distance(from, to);
    // Zero length asks for no knee, and two points in the same place give no direction and would
    // divide by zero.
    if (length == 0 || reach == 0) return course;
    // Makes both legs half the length. For length 10 from (0,0) to (6,0), bulge is 8 / 6 and the
    // knee is (3,-4), 5 from either end; length -10 gives (3,4). When the ends are further apart
    // than the length, the root is of 0 and the knee lies on the straight line.
    const double bulge = std::copysign(std::sqrt(std::max(0.0, length * length - reach * reach)), length) / reach;
    const Point knee{(from.x + to.x + bulge * (to.y - from.y)) / 2, (from.y + to.y - bulge * (to.x - from.x)) / 2};
    course.insert(course.begin() + 1, knee);
    return course;
}

std::vector<Sample> sample(const Hose& hose, const std::vector<Point>& course, double scale) {
    Curve width;
    for (std::size_t i = 0; i < hose.widths.size(); ++i) {
        // Three widths get the times 0, 0.5 and 1. The lower limit of 1 keeps a single width from
        // dividing 0 by 0.
        width.keys.push_back({static_cast<double>(i) / std::max<double>(1, hose.widths.size() - 1.0), hose.widths[i]});
    }
    const int last = static_cast<int>(course.size()) - 1;
    // Past either end the end point is repeated, since the curve needs a neighbour on both sides.
    const auto knot = [&](int i) { return course[std::clamp(i, 0, last)]; };
    std::vector<Sample> samples;
    // The last step is included and lands exactly on the last point: three points give 21 samples.
    for (int step = 0; step <= last * kSamplesPerSpan; ++step) {
        const int i = step / kSamplesPerSpan;
        const double t = static_cast<double>(step % kSamplesPerSpan) / kSamplesPerSpan;
        const Point a = knot(i - 1), b = knot(i), c = knot(i + 1), d = knot(i + 2);
        samples.push_back({{catmullRom(a.x, b.x, c.x, d.x, t), catmullRom(a.y, b.y, c.y, d.y, t)},
                           width.at((i + t) / last) * scale / 2});
    }
    return samples;
}

/// Short round-ended strokes, unlike one outline, stay clean however sharply the hose bends.
void stroke(std::ostream& svg, const std::vector<Sample>& samples, const std::string& colour, double share,
            double margin) {
    svg << R"(<g fill="none" stroke-linecap="round" stroke=")" << colour << "\">";
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const Sample &from = samples[i - 1], &to = samples[i];
        // Shifts a narrower stroke up and left until it touches the rim there. With radius 10 and
        // share 0.68, it has radius 6.8 and moves 3.2 along the diagonal. At share 1 nothing
        // moves.
        const double towardsLight = to.radius * (1 - share) * std::sqrt(0.5);
        svg << "<path d=\"M" << from.centre.x - towardsLight << ' ' << from.centre.y - towardsLight << ' '
            << to.centre.x - towardsLight << ' ' << to.centre.y - towardsLight << "\" stroke-width=\""
            << std::max(0.0, 2 * (to.radius * share + margin)) << "\"/>";
    }
    svg << "</g>";
}

void drawBands(std::ostream& svg, const std::vector<Sample>& samples, const Hose& hose) {
    // Bands alternate with plain stripes, and both ends stay plain. Two bands over 21 samples make
    // 5 stripes, with bands from sample 4 to 8 and from 12 to 16. No bands make one stripe, and
    // the loop does not run.
    const int stripes = 2 * hose.bandCount + 1, last = static_cast<int>(samples.size()) - 1;
    for (int stripe = 1; stripe < stripes; stripe += 2) {
        const int from = last * stripe / stripes, to = last * (stripe + 1) / stripes;
        svg << R"(<path fill="none" stroke-linejoin="round" stroke=")" << hose.band << R"(" stroke-width=")"
            << 2 * samples[(from + to) / 2].radius << R"(" d="M)";
        for (int i = from; i <= to; ++i) svg << ' ' << samples[i].centre.x << ' ' << samples[i].centre.y;
        svg << "\"/>";
    }
}

std::vector<Sample> withoutRoot(std::vector<Sample> samples, double edgeWidth) {
    const Sample root = samples.front();
    const auto isClear = [&](const Sample& at) { return distance(root.centre, at.centre) > 2 * edgeWidth; };
    // Drops samples up to the first one further than two edge widths from the start. If none is
    // that far, the list becomes empty and stroke draws an empty group.
    samples.erase(samples.begin(), std::ranges::find_if(samples, isClear));
    return samples;
}

}  // namespace

std::string drawHose(const Hose& hose, const std::vector<Point>& course, double scale, bool mirrored) {
    // Mirroring the points swaps their sides, so the length changes sign to keep the knee on the
    // matching side.
    const std::vector<Sample> samples = sample(hose, bent(course, hose.length * (mirrored ? -scale : scale)), scale);
    const double edgeWidth = hose.edgeWidth * scale;
    std::ostringstream svg;
    svg << std::fixed << std::setprecision(2);
    if (!hose.edge.empty())
        stroke(svg, hose.isOpen ? withoutRoot(samples, edgeWidth) : samples, hose.edge, 1, edgeWidth);
    if (!hose.shade.empty()) stroke(svg, samples, hose.shade, 1, 0);
    if (!hose.fill.empty()) stroke(svg, samples, hose.fill, hose.shade.empty() ? 1 : kLitShare, 0);
    drawBands(svg, samples, hose);
    return svg.str();
}

}  // namespace mippo::bake
