/*
 * Shows one page of level boxes at a time over a strip of background pictures. Arrows and swipes
 * both change the page in menuPressed, after which refreshScene slides the strip, removes the old
 * boxes and adds the new ones. A level is open when its index is within reachFor; that rule
 * decides the box's picture, whether it can be tapped and what refusalOf answers. A tap on an open
 * box goes to gotoLevel in the base class.
 */
#include "screens/levels/LevelSelectionScene.h"

#include <algorithm>

#include "engine/Engine.h"
#include "screens/common/ScreenParts.h"
#include "services/Services.h"
#include "ui/Widgets.h"

namespace mippo {
namespace {

// The first pages hold half a world each, in both modes; the rest hold a whole world of mazes.
constexpr int kPageCount = 18;
constexpr int kHalfWorldPages = 14;
constexpr int kHalfWorld = kLevelsPerWorld / 2;
constexpr int kLevelsOnHalfWorldPages = kHalfWorldPages * kHalfWorld;
constexpr float kPageLabelWidth = 120;

// Where the boxes stand, on a grid over the window.
constexpr Vec2 kGrid{16, 9};
// Cells count from the window's bottom-left corner, in sixteenths of its width and ninths of its
// height: {3, 6} lies 3/16 across and 6/9 up.
constexpr Vec2 kLayoutA[] = {{0, 3},  {2, 3},  {3, 6}, {7, 8}, {13, 7}, {12, 5},
                             {14, 3}, {16, 3}, {5, 4}, {7, 1}, {9, 5},  {11, 2}};
constexpr Vec2 kLayoutB[] = {{0, 3},  {2, 3},  {6, 1}, {5, 4}, {9, 6},  {10, 2},
                             {14, 3}, {16, 3}, {3, 6}, {8, 8}, {14, 7}, {12, 5}};
// On a half-world page the runner levels take slots 2 to 5, the mazes 8 to 11 and the shared level
// 6.
constexpr int kFirstRunnerSlot = 2, kSharedSlot = 6, kFirstMazeSlot = 8;
constexpr int kWholeWorldSlots[kLevelsPerWorld] = {1, 8, 9, 10, 11, 4, 3, 2, 5, 6};

// With ten levels to a world, index 70 gives 69 / 5 = page 13, the last half-world page, and index
// 71 gives 14 + 0 / 10 = page 14. The clamp covers a stored level whose index falls outside the
// pages.
int pageOf(LevelId level) {
    const int before = Utils::getLevelIndex(level) - 1;
    const int page = before < kLevelsOnHalfWorldPages
                         ? before / kHalfWorld
                         : kHalfWorldPages + (before - kLevelsOnHalfWorldPages) / kLevelsPerWorld;
    return std::clamp(page, 0, kPageCount - 1);
}

/// The index up to which levels like this one are open. Every fifth level opens by either mode.
int reachFor(LevelId level) {
    // Level 5 is open once either mode's maximum reaches 5, while level 6 needs the maximum of its
    // own mode.
    if (Utils::getLevelIndex(level) % kHalfWorld != 0) return Utils::getMaxLevel(Utils::getLevelMode(level));
    return std::max(Utils::getMaxLevel(LevelMode::Runner), Utils::getMaxLevel(LevelMode::Maze));
}

void addNumber(MenuItem& box, int index, bool shared) {
    const Vec2 place = shared ? Vec2{box.width() / 2, 0.65f * box.height()} : Vec2{box.width(), box.height()};
    const Vec2 anchor = shared ? anchor::kCentre : Vec2{0.8f, 0.8f};
    const Sprite* badge = addSprite(box, "box_level.png", place, anchor);
    box.addChild(
        makeLabel(std::to_string(index),
                  {.size = index < 100 ? 40.0f : 30.0f, .box = badge->size(), .anchor = anchor, .position = place}));
}

}  // namespace

LevelSelectionScene::LevelSelectionScene() : page(pageOf(store.get(keys::kLastLevelInList))) {
    // The order matters: the page label takes its height from backButton, and refreshScene uses
    // the strip, the arrows and the label.
    addPageStrip();
    addButtons();
    pageLabel =
        addChild(makeLabel("", {.size = 30,
                                .box = {kPageLabelWidth, backButton->height()},
                                .outline = 2,
                                .anchor = anchor::kTopRight,
                                .position = {safeArea().right() - kScreenMargin, safeArea().top() - kScreenMargin}}));

    listenToBackKey([this] { menuPressed(Button::Back); });
    listenToTouches({.began =
                         [this](const Touch& touch) {
                             flick_.begin(touch);
                             return true;
                         },
                     .moved = [this](const Touch& touch) { flick_.move(touch); },
                     .ended = [this](const Touch& touch) { onSwipeEnded(touch); }});
    refreshScene();
}

void LevelSelectionScene::addPageStrip() {
    pageStrip = addChild(make<Layer>());
    pageStrip->setSize({kPageCount * width(), height()});
    for (int i = 0; i < kPageCount; ++i) {
        const std::string picture = format("level_map%d.png", i < kHalfWorldPages ? 1 + i % 2 : 3);
        stretchOverWindow(*addSprite(*pageStrip, picture, {static_cast<float>(i) * width(), 0}, anchor::kBottomLeft));
    }
}

void LevelSelectionScene::addButtons() {
    menu = addChild(make<Menu>(), 90);
    backButton = addBackButton(*menu, [this] { menuPressed(Button::Back); });
    const auto addArrow = [this](std::string_view picture, Button button, float right) {
        const Vec2 place{right - kScreenMargin, safeArea().bottom() + kScreenMargin};
        return addButton(
            *menu, picture, place, [this, button] { menuPressed(button); }, anchor::kBottomRight);
    };
    rightButton = addArrow("button_right.png", Button::Right, safeArea().right());
    leftButton = addArrow("button_left.png", Button::Left, rightButton->bounds().left());
}

void LevelSelectionScene::refreshScene() {
    pageLabel->setText(format("%d / %d", page + 1, kPageCount));
    leftButton->setVisible(page > 0);
    rightButton->setVisible(page < kPageCount - 1);
    pageStrip->stopAllActions();
    pageStrip->run(moveTo(0.5f, {-static_cast<float>(page) * width(), 0}));
    // Removing a child changes the menu's own list, so the loop walks a copy. Boxes carry level
    // ids as tags; the arrows and the back button must keep theirs below 0 to stay.
    for (const auto& item : std::vector(menu->children())) {
        if (item->tag() >= 0) item->removeFromParent();
    }

    if (page >= kHalfWorldPages) {
        const int first = kLevelsOnHalfWorldPages + kLevelsPerWorld * (page - kHalfWorldPages) + 1;
        for (int i = 0; i < kLevelsPerWorld; ++i) {
            addBox(Utils::levelAt(first + i, LevelMode::Maze), kWholeWorldSlots[i], i, false);
        }
        return;
    }
    const int first = kHalfWorld * page + 1;
    constexpr int kLast = kHalfWorld - 1;
    for (int i = 0; i < kLast; ++i) {
        addBox(Utils::levelAt(first + i, LevelMode::Runner), kFirstRunnerSlot + i, i, false);
        addBox(Utils::levelAt(first + i, LevelMode::Maze), kFirstMazeSlot + i, i, false);
    }
    // Page 0 ends with level 5 as a runner, page 1 with level 10 as a maze.
    addBox(Utils::levelAt(first + kLast, page % 2 == 0 ? LevelMode::Runner : LevelMode::Maze), kSharedSlot, kLast,
           true);
}

void LevelSelectionScene::addBox(LevelId level, int slot, int order, bool shared) {
    const int index = Utils::getLevelIndex(level);
    const int reach = reachFor(level);
    const bool isMaze = Utils::getLevelMode(level) == LevelMode::Maze;
    if (isMaze && !shared) Utils::DebugFile("aaa7 num %d max %d", index, reach);

    const char* kind = shared ? "neutral" : isMaze ? "classic" : "runner";
    // The layout goes with the page's picture: level_map1 gets layout A, the other two get B.
    const Vec2 cell = (page < kHalfWorldPages && page % 2 == 0 ? kLayoutA : kLayoutB)[slot];
    MenuItem* box =
        addButton(*menu, format("box_%s_%s.png", kind, index <= reach ? "on" : "off"),
                  {cell.x * width() / kGrid.x, cell.y * height() / kGrid.y}, [this, level] { gotoLevel(level); });
    box->setTag(level);
    box->setEnabled(index <= reach);
    addNumber(*box, index, shared);
    for (int star = 0; star < std::min(Utils::getStarsForLevel(level), kMaxStars); ++star) {
        addSprite(*box, "star_on.png", {41 + 30 * star, 17}, anchor::kBottom);
    }

    box->setOpacity(0);
    // The strip slides for 0.5 seconds; the boxes then start to fade in 0.05 apart, the first at
    // 0.55 and the tenth at 1.0. The box exactly at the reach, the furthest open level, starts
    // bouncing once it has faded in.
    box->run(sequence(delay(0.5f + 0.05f * static_cast<float>(order + 1)), fadeIn(0.2f), call([=, this] {
                          if (index == reach) bumping(level);
                      })));
}

void LevelSelectionScene::bumping(LevelId level) const {
    // Does nothing when the page has no box for the level. One round takes 0.8 seconds and ends at
    // normal size, so the rounds join without a jump.
    if (Node* box = menu->childByTag(level)) {
        box->run(repeatForever(
            sequence(scaleTo(0.2f, 0.8f, 1.2f), scaleTo(0.2f, 1), scaleTo(0.2f, 1.2f, 0.8f), scaleTo(0.2f, 1))));
    }
}

void LevelSelectionScene::menuPressed(Button button) {
    if (!Utils::clickDelayer()) return;
    if (button == Button::Back) return closeScreen();
    Utils::playSound(sounds::kButton);
    page = std::clamp(page + (button == Button::Right ? 1 : -1), 0, kPageCount - 1);
    refreshScene();
}

void LevelSelectionScene::onSwipeEnded(const Touch& touch) {
    constexpr float kShortestSwipe = 0.1f;
    // The pages do not follow the finger, so a swipe that ends in a rest still turns one.
    const auto motion = flick_.lastMotion(touch);
    // The limit is a time, not a distance: a motion of 0.1 seconds or less turns no page.
    if (!motion || motion->seconds <= kShortestSwipe) return;
    const bool forwards = motion->distance.x < 0;
    // Each arrow is hidden at its end of the pages; without this check a swipe there would play
    // the sound and rebuild the same page.
    if ((forwards ? rightButton : leftButton)->isVisible()) menuPressed(forwards ? Button::Right : Button::Left);
}

std::optional<TextId> LevelSelectionScene::refusalOf(LevelId level) const {
    if (reachFor(level) < Utils::getLevelIndex(level)) return kNotReachedYet;
    return std::nullopt;
}

}  // namespace mippo
