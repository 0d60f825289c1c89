/*
 * Runs a level as a race along the strip. On each frame `update` moves the hero, back by drift or
 * ahead to a target, and turns his lead over the lose line into the score; falling behind that
 * line loses the level. Each wave reaches `incScore`, which sets the target and reports an escape.
 * Both endings meet in `showGameOver`, which waits until this scene is alone on the stage before
 * it is replaced.
 */
#include "match3/Match3Scene.h"

#include "engine/Engine.h"
#include "match3/ChaseStrip.h"
#include "services/Services.h"
#include "ui/BackgroundAnim.h"
#include "ui/GameoverScene.h"
#include "ui/Widgets.h"
#include "ui/alerts/PauseAlert.h"

namespace mippo {
namespace {

constexpr int kLayerTag = 999;
constexpr char kResultsTimer[] = "results";
enum Z { kBoardZ = 3, kStripZ = 5, kTopBarZ = 7, kPauseZ = 20 };

constexpr int kColumns = 8;
constexpr int kRows = 5;
// Before scaling, the board is 1024 by 640, which leaves 384 of the square for the strip.
constexpr int kCellSize = 128;
/// Board and strip make a square, which is scaled to a little over the height of the screen.
constexpr float kSide = kColumns * kCellSize;
constexpr float kOverhang = 5;

// As shares of the strip's width.
constexpr float kLoseLine = 0.4f;
constexpr float kWinLine = 0.9f;
constexpr float kOutOfSight = 1.2f;

constexpr float kSprintSpeed = 100;
constexpr float kLeadPerPoint = 0.1f;
constexpr float kScorePerLead = 2;
constexpr int kScorePerCheese = 40;

}  // namespace

Ref<Scene> Match3Scene::createScene(LevelId level) {
    // This must come before the layer is made: the board reads the current level back from the
    // store while it is being built.
    store.save(keys::kCurLevel, level);
    const auto layer = make<Match3Scene>(level);
    layer->setTag(kLayerTag);
    return make<Scene>(layer);
}

// A level index of 50 gives a drift of 1.5 points a second.
Match3Scene::Match3Scene(LevelId level) : driftSpeed_(1 + static_cast<float>(Utils::getLevelIndex(level)) / 100) {
    utils().updateTextures(SheetKind::Match3);
    addChild(BackgroundAnim::createBackgroundAnim(Backdrop::Cheese));

    const Rect area = safeArea();
    const float scale = (area.size.height + kOverhang) / kSide;
    board_ = addChild(GridLayer::createGrid(kColumns, kRows, kCellSize, scale), kBoardZ);
    board_->owner = this;
    board_->setPosition({area.centre().x - kSide * scale / 2, area.bottom()});

    // New tiles wait behind the strip.
    strip_ = addChild(make<ChaseStrip>(Size{kSide, kSide - board_->height()} * scale), kStripZ);
    strip_->setPosition({board_->x(), board_->bounds().top()});
    // Both lines are x values inside the strip, as is `hero().x()`, so they can be compared
    // directly. A strip 768 wide has them at 307.2 and 691.2.
    loseLine_ = kLoseLine * strip_->width();
    winLine_ = kWinLine * strip_->width();

    addPosts();
    addGui();
    scheduleUpdate();
    listenToBackKey([this] { menuPressed(Button::Quit); });
    listenTo(events::kUnpauseGame, [this] { resumeGame(); });
}

void Match3Scene::addPosts() {
    const Rect shelves = board_->bounds();
    const float scale = board_->scaleX();
    addSprite(*this, "pantry_post.png", {shelves.right(), shelves.bottom()}, anchor::kBottomLeft)->setScale(scale);
    // The negative x scale mirrors the post, which then reaches left from the board's left edge.
    addSprite(*this, "pantry_post.png", shelves.origin, anchor::kBottomLeft)->setScale(-scale, scale);
}

void Match3Scene::addGui() {
    constexpr float kBarHeight = 120;
    constexpr float kInset = 100;
    const Rect area = safeArea();
    auto* bar = addChild(make<ColourLayer>(colour::kClear, Size{area.size.width, kBarHeight}), kTopBarZ);
    bar->setPosition({area.left(), area.top() - kBarHeight});

    auto* menu = bar->addChild(make<Menu>());
    quitItem_ = addButton(*menu, "box_quit.png", {kInset, kBarHeight / 2}, [this] { menuPressed(Button::Quit); });
    // `menuPressed` asks whether this item is enabled, not whether it is visible, and the back key
    // takes that route too.
    quitItem_->setVisible(false);
    addButton(*menu, "button_pause.png", {bar->width() - kInset, kBarHeight / 2},
              [this] { menuPressed(Button::Pause); });
}

void Match3Scene::update(float dt) {
    moveHero(dt);
    const float lead = strip_->hero().x() - loseLine_;
    // The lead may be negative on the last frame, but the score shown stops at 0. A lead of 153.6
    // gives 307.
    updateScore(static_cast<int>(std::max(0.0f, lead * kScorePerLead)));
    if (lead < 0) {
        unscheduleUpdate();
        board_->stopGameplay();
        showGameOver({});
    }
}

void Match3Scene::moveHero(float dt) {
    Sprite& hero = strip_->hero();
    const auto isShortOfTarget = [&] { return target_ && hero.x() < *target_; };
    hero.setX(hero.x() + (isShortOfTarget() ? kSprintSpeed : -driftSpeed_) * dt);
    // The second look comes after the step: once the target is reached it is dropped, and the
    // drift sets in with the next frame. The overshoot is less than one frame's sprint.
    if (!isShortOfTarget()) target_.reset();
}

void Match3Scene::updateScore(int score) {
    score_ = score;
    strip_->showScore(score);
}

bool Match3Scene::incScore(int points) {
    if (points <= 0) return false;
    for (const Cell cell : board_->cells()) {
        // Cells that lost no tile and tiles without a hue both end up as `kNoHue` and throw
        // nothing.
        const int hue = board_->explodedHue(cell).value_or(kNoHue);
        if (hue != kNoHue) strip_->throwFood(hue);
    }
    strip_->hitCat();

    // The reach counts from where the hero is now, not from an earlier target. At x 670, 300
    // points reach 700; with the win line at 691.2 that is an escape.
    const float reach = strip_->hero().x() + static_cast<float>(points) * kLeadPerPoint;
    // An escape is final: later waves keep the target out of sight and go on returning true.
    escaped_ = escaped_ || reach > winLine_;
    target_ = escaped_ ? kOutOfSight * strip_->width() : reach;
    return escaped_;
}

void Match3Scene::showGameOver(LevelResult result) {
    if (std::exchange(finished_, true)) return;
    // The reward is fixed now, before the wait for the stage, and rounds down: a score of 1228
    // pays 30.
    if (result.won) result.reward = score_ / kScorePerCheese;

    // A cascade runs on under the pause dialog, so the help pages or the menu may be sliding in just now.
    // The results must replace this scene, not that one.
    schedule(kResultsTimer, 0, [this, result](float) {
        if (!hasStageToItself()) return;
        unschedule(kResultsTimer);
        stage().replace(GameoverScene::createScene(result), moveInFromRight());
    });
}

// The parent is the scene that `createScene` put around this layer.
bool Match3Scene::hasStageToItself() const { return stage().runningScene() == parent() && !stage().isChangingScene(); }

void Match3Scene::menuPressed(Button button) {
    if (!Utils::clickDelayer()) return;
    if (button == Button::Pause) pauseChase();
    if (button == Button::Quit && quitItem_->isEnabled()) quit();
}

void Match3Scene::quit() {
    Utils::changeEnergy(-1);
    // Steps that the board has put off with `later` check for the match-three sheet, so they do
    // nothing once the menus' sheet is in.
    utils().updateTextures(SheetKind::Menus);
    Utils::playSound(sounds::kMenuClose);
    stage().pop();
}

void Match3Scene::pauseChase() {
    // This halts only drift, sprint and score. A wave that ends meanwhile can still set a target,
    // and the hero sprints for it after `resumeGame`.
    unscheduleUpdate();
    addChild(PauseAlert::createPauseAlert(), kPauseZ);
}

void Match3Scene::resumeGame() { scheduleUpdate(); }

}  // namespace mippo
