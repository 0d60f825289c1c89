/*
 * Turns a maze and a theme into stamps, which are images placed in points, for floor, walls and
 * furniture. The steps run in a fixed order and share two things: a grid of taken cells, by which
 * furniture, hangings, rugs and specks keep off what was marked before them, and one seeded random
 * engine. Corner webs and daylight are placed without asking that grid. The same maze, theme and
 * level number give the same room, but a change to an early step also shifts the random choices of
 * the later ones.
 */
#include "bake/maze/Decorator.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>

namespace mippo::bake {
namespace {

constexpr int kRowHeight = kCellsPerRow * kCellSize;
/// Furniture that rises further than this above its cells would hide floor, so it needs a wall behind it.
constexpr int kFreeOverhang = 16;
// Measured between the upper left corners of two stamps that share an image.
constexpr int kTwinDistance = 560;
constexpr int kHangingGap = 44;
constexpr int kHangingCentre = 38;  ///< Below the top of the face.
constexpr int kRugMargin = 8;
constexpr int kFloorCellsPerRug = 170;
constexpr int kFloorCellsPerSpeck = 45;
constexpr int kTriesPerSpeck = 16;

// Rounds up, so 33 points need 2 cells.
int cellsFor(int points) { return (points + kCellSize - 1) / kCellSize; }
// Whole rows of 64 points, rounded down, but one row at least. An image 100 high stands on 2 cells
// and rises 36 points above them, which makes it tall; one 128 high stands on 4 cells and rises
// above none.
int depthOf(const RoomImage* piece) { return std::max(1, piece->height / kRowHeight) * kCellsPerRow; }
bool isTall(const RoomImage* piece) { return piece->height - depthOf(piece) * kCellSize > kFreeOverhang; }

/// The cells under a stamp, and those within `margin` points of it.
std::vector<Cell> cellsUnder(const Stamp& stamp, int margin = 0) {
    // A margin can carry the rectangle past the edge of the map. That does no harm when the cells
    // are taken, as the grid ignores them there.
    const Cell first{(stamp.left - margin) / kCellSize, (stamp.top - margin) / kCellSize};
    return cellsOf(first, cellsFor(stamp.left + stamp.width() + margin) - first.x,
                   cellsFor(stamp.top + stamp.height() + margin) - first.y);
}

bool hasTwinNearby(const Stamp& stamp, const Stamps& others) {
    return std::ranges::any_of(others, [&](const Stamp& other) {
        return other.image == stamp.image && std::hypot(other.left - stamp.left, other.top - stamp.top) < kTwinDistance;
    });
}

bool isWindow(const RoomImage* image) { return image->name.stem().native().find("Window") != std::string::npos; }

/// Deals images in a shuffled order; one that is used goes to the bottom.
class Deck {
public:
    // std::shuffle differs between libraries, and a bake must give the same bytes everywhere.
    Deck(ImageList images, std::mt19937& chance) : images_(std::move(images)) {
        // Position i - 1 receives one of the i images not yet settled, then stays as it is. The
        // standard fixes the numbers that std::mt19937 yields, so the order depends on the seed
        // alone.
        for (std::size_t i = images_.size(); i > 1; --i) std::swap(images_[i - 1], images_[chance() % i]);
    }

    /// The first image that suits, or null.
    const RoomImage* deal(const auto& suits) {
        // The search stops at the first image that suits, so anything the predicate stored on its
        // last call belongs to the image dealt. When none suits, the order does not change.
        const auto found = std::ranges::find_if(images_, suits);
        if (found == images_.end()) return nullptr;
        std::rotate(found, found + 1, images_.end());
        return images_.back();
    }

private:
    ImageList images_;
};

class Decorator {
public:
    Decorator(const Maze& maze, const Theme& theme, int levelNumber)
        : maze_(maze),
          theme_(theme),
          chance_(levelNumber + 1000 * theme.shuffle),
          taken_(maze.ground.width(), maze.ground.height(), false, true) {}

    // Runs once for each object, as it moves the result out. Furniture comes first because tall
    // pieces take wall cells that hangings must avoid, and rugs come before specks so that no
    // speck lands on a rug.
    Decoration run(const std::vector<Face>& faces) {
        placeFurniture();
        hangPictures(faces);
        layRugs();
        scatterSpecks();
        return std::move(result_);
    }

private:
    bool isFree(Cell cell, Ground ground) const { return maze_.ground[cell] == ground && !taken_[cell]; }
    bool areFree(const std::vector<Cell>& cells, Ground ground) const {
        return std::ranges::all_of(cells, [&](Cell cell) { return isFree(cell, ground); });
    }
    void take(const std::vector<Cell>& cells) {
        for (const Cell cell : cells) taken_.set(cell, true);
    }
    int freeRun(Cell from, Ground ground) const {
        int run = 0;
        while (isFree(from + kRight * run, ground)) ++run;
        return run;
    }
    // Counts slow floor and taken cells too, so the number of rugs or specks wanted does not
    // shrink as the room fills up.
    int floorArea() const {
        return static_cast<int>(std::ranges::count_if(taken_.cells(), [&](Cell cell) { return maze_.isFloor(cell); }));
    }

    bool fits(const RoomImage* piece, Cell corner) const {
        const int width = cellsFor(piece->width);
        const auto isWall = [&](Cell cell) { return maze_.ground[cell] == Ground::Wall; };
        // The backing is the two rows of cells above the piece, across its whole width. Cells
        // beyond the edge of the map count as wall.
        const bool hasBacking = std::ranges::all_of(cellsOf(corner + kUp * kCellsPerRow, width, kCellsPerRow), isWall);
        return areFree(cellsOf(corner, width, depthOf(piece)), Ground::Furniture) && (hasBacking || !isTall(piece));
    }

    /// True when the piece fits, and the theme has something for what it leaves of the row.
    bool leavesNoGap(const RoomImage* piece, Cell corner) const {
        const Cell next = corner + kRight * cellsFor(piece->width);
        // Looks ahead to the end of the free run. With pieces 2 and 3 cells wide, a run of 5 can
        // start with a 2, since a 3 closes it; with only 2-wide pieces nothing suits, as 1 cell
        // would be left.
        const auto canFollow = [&](const RoomImage* other) { return leavesNoGap(other, next); };
        return fits(piece, corner) &&
               (!isFree(next, Ground::Furniture) || std::ranges::any_of(theme_.furniture, canFollow));
    }

    /// A table if one fits; otherwise, for choice, something that does not already stand nearby.
    const RoomImage* chooseFurniture(Deck& deck, Cell corner) const {
        const auto suits = [&](const RoomImage* piece) { return leavesNoGap(piece, corner); };
        // More than one row deep, so its image is at least 128 points high.
        const auto isTable = [&](const RoomImage* piece) { return depthOf(piece) > kCellsPerRow && suits(piece); };
        const auto isFresh = [&](const RoomImage* piece) {
            return !hasTwinNearby({piece, corner.x * kCellSize, corner.y * kCellSize}, result_.furniture) &&
                   suits(piece);
        };
        // Fills the rest of the run with a single piece.
        const auto isFreshAndWide = [&](const RoomImage* piece) {
            return cellsFor(piece->width) == freeRun(corner, Ground::Furniture) && isFresh(piece);
        };
        const RoomImage* piece = deck.deal(isTable);
        if (!piece) piece = deck.deal(isFreshAndWide);
        if (!piece) piece = deck.deal(isFresh);
        return piece ? piece : deck.deal(suits);
    }

    void placeFurniture() {
        Deck deck(theme_.furniture, chance_);
        for (const Cell cell : taken_.cells()) {
            // Cells come in reading order, so a free one is the upper left corner of whatever is
            // still to be filled.
            if (!isFree(cell, Ground::Furniture)) continue;
            const RoomImage* piece = chooseFurniture(deck, cell);
            // Throws, so the piece is never null below.
            if (!piece) maze_.refuse(cell, "no furniture of this theme fits here");

            // Images stand on the lower edge of their cells. One 100 high at row 4 has its bottom
            // at 192 and its top at 92, 36 points above its own cells.
            const int bottom = (cell.y + depthOf(piece)) * kCellSize;
            result_.furniture.push_back({piece, cell.x * kCellSize, bottom - piece->height});
            take(cellsOf(cell, cellsFor(piece->width), depthOf(piece)));
            // Also takes the wall cells that the piece hides, so that no hanging ends up behind
            // it.
            if (isTall(piece)) take(cellsUnder(result_.furniture.back()));
        }
        // Orders the pieces by their lower edge, from back to front; those on the same line stay
        // in reading order.
        std::ranges::stable_sort(result_.furniture, {}, [](const Stamp& piece) { return piece.top + piece.height(); });
    }

    void hangPictures(const std::vector<Face>& faces) {
        Deck deck(theme_.hangings, chance_);
        for (const Face& face : faces) {
            if (face.height != kTallFace) continue;
            spinWeb(face);
            for (int x = 0; x < face.width;) {
                // A niche or a taken cell ends the stretch, and the step of bare + 1 skips it.
                // With a web at the left of a face 10 wide, the first stretch is 0 cells, which
                // hangs nothing, and the next is 9.
                const int bare = std::min(freeRun(face.foot + kRight * x, Ground::Wall), face.width - x);
                hangRow(deck, face, (face.foot.x + x) * kCellSize, bare * kCellSize);
                x += bare + 1;
            }
        }
    }

    void spinWeb(const Face& face) {
        // Also keeps the remainder below from dividing by zero.
        if (theme_.corners.empty()) return;
        const RoomImage* web = theme_.corners[chance_() % theme_.corners.size()];
        const bool isOnLeft = chance_() % 2 == 0;
        const int left = face.foot.x * kCellSize + (isOnLeft ? 0 : face.width * kCellSize - web->width);
        result_.onWalls.push_back({web, left, face.top() * kCellSize, isOnLeft ? Pose::Upright : Pose::Mirrored});
        // One cell at the foot is enough to keep hangings out of this corner, because hangPictures
        // measures its stretches along that row.
        taken_.set(face.foot + kRight * (isOnLeft ? 0 : face.width - 1), true);
    }

    /// Spreads as many hangings as look comfortable evenly over a bare stretch of wall.
    void hangRow(Deck& deck, const Face& face, int left, int width) {
        ImageList row;
        int spare = width;
        // Windows need nothing but wall and niches between the face and the top of the map. A face
        // that starts in the top row passes, as there are no cells to test.
        const bool isOuterWall = std::ranges::all_of(cellsOf({face.foot.x, 0}, face.width, face.top()),
                                                     [&](Cell cell) { return maze_.looksLikeWall(cell); });
        const auto suits = [&](const RoomImage* image) {
            // In a stretch of 320 points, an image 100 wide needs 144 and leaves 220; a second
            // needs 188 and leaves 120. A third 50 wide would need 182, so the row ends with two,
            // and the gaps are 120 / 3 = 40.
            const bool hasRoom = image->width + kHangingGap * (std::ssize(row) + 1) <= spare;
            return hasRoom && (isOuterWall || !isWindow(image)) && std::ranges::count(row, image) == 0;
        };
        // Ends at the latest when each image has been used, since none may hang twice in one
        // stretch.
        while (const RoomImage* image = deck.deal(suits)) {
            row.push_back(image);
            spare -= image->width;
        }
        const int gap = spare / (static_cast<int>(row.size()) + 1);
        for (const RoomImage* image : row) {
            left += gap;
            result_.onWalls.push_back({image, left, face.top() * kCellSize + kHangingCentre - image->height / 2});
            if (isWindow(image)) letLightIn(left + image->width / 2, face);
            left += image->width;
        }
    }

    void letLightIn(int windowCentre, const Face& face) {
        for (const RoomImage* light : theme_.daylight) {
            // Two thirds of the patch fall to the right of the window's centre. A patch that would
            // touch a wall or a niche is left out.
            const Stamp patch{light, windowCentre - light->width / 3, (face.foot.y + 2) * kCellSize};
            const auto isWall = [&](Cell cell) { return maze_.looksLikeWall(cell); };
            if (std::ranges::none_of(cellsUnder(patch), isWall)) result_.onFloor.push_back(patch);
        }
    }

    /// The rug in the middle of the rectangle of bare floor that leaves it the widest margin.
    std::optional<Stamp> bestPlaceFor(const RoomImage* rug) const {
        Grid<int> runs(taken_.width(), taken_.height(), 0, 0);
        // For each cell, the number of free floor cells from it to the right. Slow floor is not
        // counted, so no rug lies on it.
        for (const Cell cell : runs.cells()) runs.set(cell, freeRun(cell, Ground::Floor));
        std::optional<Stamp> best;
        // Rooms compare by their smaller margin, then by area, so the first one accepted has a
        // margin of 8 points or more. Equal rooms keep the earlier place.
        std::pair bestRoom{kRugMargin, 0};
        for (const Cell corner : runs.cells()) {
            // Grows the rectangle down from its corner a row at a time, narrowing it to the
            // shortest run so far. A blocked cell, or the edge with its run of 0, stops it.
            for (int width = runs[corner], height = 1; width > 0;
                 width = std::min(width, runs[corner + kDown * height++])) {
                // A rug of 150 by 80 in 6 by 4 cells has margins of 21 and 24 points. They are
                // negative when the rug is too big, and the comparison then rejects it.
                const int across = (width * kCellSize - rug->width) / 2, down = (height * kCellSize - rug->height) / 2;
                const std::pair room{std::min(across, down), width * height};
                if (room <= bestRoom) continue;
                bestRoom = room;
                best = {rug, corner.x * kCellSize + across, corner.y * kCellSize + down};
            }
        }
        return best;
    }

    void layRugs() {
        Deck deck(theme_.rugs, chance_);
        Stamps rugs;
        // A rug's pattern would disguise a hazard, and a hole in one looks absurd.
        for (const Role role : {Role::Deadly, Role::Hazard}) {
            for (const MazeObject& hazard : maze_.all(role)) taken_.set(hazard.cell, true);
        }
        // A maze with 500 floor cells wants 1 + 500 / 170 = 3 rugs.
        for (int wanted = 1 + floorArea() / kFloorCellsPerRug; wanted > 0; --wanted) {
            std::optional<Stamp> place;
            // Leaves its place behind for the rug that is dealt, which is the last one tested.
            const auto findsPlace = [&](const RoomImage* rug) {
                place = bestPlaceFor(rug);
                return place && !hasTwinNearby(*place, rugs);
            };
            if (!deck.deal(findsPlace)) break;
            rugs.push_back(*place);
            // The extra ring of cells keeps rugs and specks from touching this one.
            take(cellsUnder(*place, kCellSize));
        }
        // Daylight falls on the rugs.
        result_.onFloor.insert(result_.onFloor.begin(), rugs.begin(), rugs.end());
    }

    void scatterSpecks() {
        Deck deck(theme_.specks, chance_);
        for (const MazeObject& object : maze_.objects) taken_.set(object.cell, true);
        int wanted = floorArea() / kFloorCellsPerSpeck;
        // 450 floor cells want 10 specks and allow 160 tries. The limit ends the loop when the
        // floor is too crowded for them all.
        for (int tries = wanted * kTriesPerSpeck; tries > 0 && wanted > 0; --tries) {
            // Separate statements fix the order of the two draws; as arguments of one call they
            // could be drawn in either order.
            const int left = static_cast<int>(chance_() % (taken_.width() * kCellSize));
            const int top = static_cast<int>(chance_() % (taken_.height() * kCellSize));
            const auto hasRoom = [&](const RoomImage* speck) {
                const Stamp stamp{speck, left, top};
                return areFree(cellsUnder(stamp), Ground::Floor) && !hasTwinNearby(stamp, result_.onFloor);
            };
            if (const RoomImage* speck = deck.deal(hasRoom)) {
                result_.onFloor.push_back({speck, left, top});
                take(cellsUnder(result_.onFloor.back(), 2 * kCellSize));
                --wanted;
            }
        }
    }

    const Maze& maze_;
    const Theme& theme_;
    std::mt19937 chance_;
    // Reads as taken beyond the edges, which ends each free run there and keeps furniture, rugs
    // and specks inside the map.
    Grid<bool> taken_;
    Decoration result_;
};

}  // namespace

Decoration decorate(const Maze& maze, const Theme& theme, const std::vector<Face>& faces, int levelNumber) {
    return Decorator(maze, theme, levelNumber).run(faces);
}

}  // namespace mippo::bake
