/*
 * Supplies the text and picture that a level opens with, and arranges boxes and arrows on hint
 * alerts. `openingText` and `openingPicture` read the same table row, picked by level number. An
 * item's place is converted to the alert's coordinates once, so an arrow does not follow an item
 * that moves.
 */
#include "maze/Hints.h"

#include "maze/items/Items.h"
#include "services/LevelId.h"
#include "services/text/Localized.h"
#include "ui/Widgets.h"
#include "ui/alerts/GenericAlert.h"

namespace mippo::hints {
namespace {

struct Opening {
    TextId text;
    std::string_view frame;
    std::string_view secondFrame;
};

// Row n - 1 belongs to level n. A row without a second frame leaves it empty, which
// `openingPicture` takes as a single picture.
constexpr Opening kOpenings[kLevelsPerWorld] = {
    {{"0210", "Use your finger to guide Mippo! Help him pick up all of the big red cheese!"}, "bigcheese.png"},
    {{"0211", "Avoid the traps and watch out for the oil spots!"}, "trap.png", "oil.png"},
    {{"0212", "Enter the green mouse hole to access the secret room!"}, "TubeGreen_Up.png"},
    {{"0213", "Hide behind the vases and plants!"}, "vase.png", "plant.png"},
    {{"0214", "Pick up the clock to get more time!"}, "time.png"},
    {{"0215", "Now you need to avoid Zorv!"}, "classic_zorv_idle_down_01.png"},
    {{"0216", "Hint: Zorv can't see you when you are behind him!"}, "classic_zorv_idle_leftup_01.png"},
    {{"0217", "Pick up the pepper and quickly run into the green mouse hole!"}, "pepper.png"},
    {{"0218", "Zorv is not alone! His friends are now helping him!"},
     "classic_cat_walk_down_01.png",
     "classic_zorv_walk_down_01.png"},
    {{"0219", "Hint: If Zorv hits a wall, he is stunned for a while!"}, "classic_zorv_hit_left_03.png"},
};

/// From the middle of an item to the tip of the arrow.
constexpr float kArrowGap = 16;
constexpr int kArrowZ = 3;

// Clamping keeps the index in the table: 0 gives the first row, and a number past the end gives
// the last.
const Opening& openingOf(int levelNumber) { return kOpenings[std::clamp(levelNumber, 1, kLevelsPerWorld) - 1]; }

void addArrow(GenericAlert& alert, std::string_view frame, const Items& item, Vec2 gap, Vec2 tip) {
    addSprite(*alert.container, frame, alert.toLocal(item.itemNode->toWorld({})) + gap, tip)->setZ(kArrowZ);
}

}  // namespace

std::string title() { return LocalizedString("0230", "HINTS"); }

std::string openingText(int levelNumber) { return localized(openingOf(levelNumber).text); }

Ref<Node> openingPicture(int levelNumber) {
    const Opening& opening = openingOf(levelNumber);
    if (opening.secondFrame.empty()) return make<Sprite>(opening.frame);
    auto pair = make<Node>();
    pair->setSize({360, 120});
    addSprite(*pair, opening.frame, {120, 60});
    addSprite(*pair, opening.secondFrame, {240, 60});
    return pair;
}

void moveBox(GenericAlert& alert, Vec2 offset) {
    // The box is placed from the alert's corner but the menu by the bare offset: in an 800 by 600
    // alert, {0, -100} gives (400, 200) and (0, -100). Both must move, or the buttons part from
    // the box.
    alert.box->setPosition(alert.size().centre() + offset);
    alert.boxMenu->setPosition(offset);
}

void pointLeftAt(GenericAlert& alert, const Items& item) {
    addArrow(alert, "arrowLt.png", item, {kArrowGap, 0}, anchor::kLeft);
}

void pointUpAt(GenericAlert& alert, const Items& item) {
    // For an item at (200, 300) the tip lies at (200, 284), with the arrow hanging below.
    addArrow(alert, "arrowUp.png", item, {0, -kArrowGap}, anchor::kTop);
}

}  // namespace mippo::hints
