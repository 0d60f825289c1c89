/*
 * Builds a level from its stored number: the picture and the map first, then the cards' changes to
 * the map, then the items, the chasers, the exit and the mouse, and last the camera and the
 * overlays. The order matters, as each stage reads what an earlier one left behind. What belongs
 * to the room hangs on the world layer and moves with the camera, while icons, labels and the
 * shade hang on the scene and do not.
 */
#include <algorithm>

#include "engine/core/Format.h"
#include "engine/scene/ColourLayer.h"
#include "maze/DepthTag.h"
#include "maze/GameManager.h"
#include "maze/Hints.h"
#include "maze/level/LevelPicture.h"
#include "services/Services.h"
#include "ui/Widgets.h"

namespace mippo {
namespace {

constexpr Colour kBackdrop{13, 115, 174};
constexpr Vec2 kOutOfSight{-500, -500};

/// Tubes and doors are named after the wall that they sit in, and so have floor on the other side.
struct WallSide {
    GridCell floor;
    const char* word;
};

// The first that fits is taken.
constexpr WallSide kTubeSides[] = {{kStepLeft, "_Right"}, {kStepRight, "_Left"}, {kStepDown, "_Up"}};
// The order differs from that of the tubes: with floor both below and to the right, a door gets
// "_Up" but a tube "_Left".
constexpr WallSide kDoorSides[] = {{kStepDown, "_Up"}, {kStepRight, "_Left"}, {kStepLeft, "_Right"}};

const char* sideWord(const TiledMap& map, const AstarNode& node, std::span<const WallSide> sides) {
    for (const WallSide& side : sides) {
        if (!map.isWall(node.cell() + side.floor)) return side.word;
    }
    // With walls on the three sides tried, the floor is taken to be above, without a check.
    return "_Dw";
}

// These get the floor tag, which has them drawn under everything that stands, wherever they lie.
bool liesFlat(ObjectCode code) {
    return isTube(code) || isSpikes(code) || code == ObjectCode::Hole || code == ObjectCode::Oil ||
           code == ObjectCode::Exit;
}

ArrowDirection aimOfLauncher(ObjectCode code) {
    switch (code) {
        case ObjectCode::ArrowUp: return ArrowDirection::Up;
        case ObjectCode::ArrowRight: return ArrowDirection::Right;
        case ObjectCode::ArrowLeft: return ArrowDirection::Left;
        default: return ArrowDirection::Down;
    }
}

// Makes a throwaway item just to ask for its name. The answer can differ from call to call, so ask
// once per node and keep it.
std::string itemName(const AstarNode& node) { return Items(0, node.objectCode).getItemName(); }

/// Covers the backdrop with wallpaper, if a maze of that size leaves any of it in sight.
void paperAround(Size maze, Node& backdrop) {
    constexpr float kSheetSide = 256;
    // A maze that covers both sides hides the backdrop completely. Otherwise a backdrop of 960 by
    // 640 takes 4 by 3 sheets, the last ones running over the edge.
    if (maze.width >= backdrop.width() && maze.height >= backdrop.height()) return;
    for (float y = 0; y < backdrop.height(); y += kSheetSide) {
        for (float x = 0; x < backdrop.width(); x += kSheetSide) {
            addSprite(backdrop, "Surround.png", {x, y}, anchor::kBottomLeft);
        }
    }
}

}  // namespace

bool GameManager::isFirstWorld() const { return Utils::getLevelWorld(level_) == 1; }

bool GameManager::isLesson(int levelNumber) const {
    return isFirstWorld() && Utils::getLevelNum(level_) == levelNumber;
}

bool GameManager::loadLevel(Node& scene, OnGameSceneListener& listener) {
    sceneListener = &listener;
    level_ = store.get(keys::kCurLevel);
    // Both flags depend on `level_`, so it has to be read first.
    tubeTutorialPending = isLesson(hints::kTubeLesson);
    openingHold = isFirstWorld();

    // The sheets are decoded while the room is drawn.
    Utils::preloadTextures(SheetKind::Maze);
    Node& backdrop = *scene.addChild(make<ColourLayer>(kBackdrop));
    // A failure leaves only the backdrop on the scene, and the caller gets no level.
    if (!loadTexture(scene)) return false;
    utils().updateTextures(SheetKind::Maze);
    paperAround(levelPicture->size(), backdrop);
    utils().playLevelMusic(level_, true);
    Utils::sendFlurry("ClassicPlay", levelParameters());

    // Needs the map that loadTexture made, and must come before anything is placed, because it
    // shortens the lists and sets the number of cheeses.
    applySetupCards();
    bigCheeseTotal = static_cast<int>(tiledMap->bigCheeses.size());
    placeItems(tiledMap->bigCheeses);
    // Without a card, 20 cheeses on the map give 14 here. The total never exceeds the list, since
    // shareOf clamps it.
    placeItems(std::span(tiledMap->cheeses).first(smallCheeseTotal));
    placeTubes();
    placeItems(tiledMap->bonuses);
    placeItems(tiledMap->hideouts);
    placeTraps();
    placeItems(tiledMap->oils);
    placeActorsAndExit(scene);
    // Gives the first picture its drawing order before any frame has run.
    sortByDepth();

    setUpCamera();
    addOverlays(scene);
    scene.scheduleUpdate();
    return true;
}

bool GameManager::loadTexture(Node& scene) {
    // Read from the store and not from `level_`, so this also works without loadLevel having run.
    const LevelId level = store.get(keys::kCurLevel);
    // File numbers start one lower than level numbers: world 1, level 1 is "lev1-0".
    const std::string name = format("lev%d-%d", Utils::getLevelWorld(level), Utils::getLevelNum(level) - 1);
    const Ref<Texture> picture = composeLevelPicture(name);
    tiledMap = std::make_unique<TiledMap>();
    // Nodes are added only after all the checks, so a failure leaves no half-built room on the
    // scene.
    if (!picture || !tiledMap->createExampleMap(name)) return false;
    if (!tiledMap->fitPicture(picture->size(), "classic/" + name + ".xml")) return false;

    scene.setPosition({});
    worldLayer = scene.addChild(make<Layer>());
    levelPicture = worldLayer->addChild(make<Sprite>(picture));
    // The picture is turned upside down about its top-left anchor, so it extends upwards from that
    // point.
    levelPicture->setScaleY(-1);
    const int half = tiledMap->tileSize / 2;
    // Half a tile out, so that with tiles of 64 the corner lies at -32, -32 and the centre of the
    // first cell on the origin.
    levelPicture->placeAt({-half, -half}, anchor::kTopLeft);
    return true;
}

Items& GameManager::addItem(const AstarNode& node, std::string_view frameName) {
    // The number is the item's index in the list. The list holds pointers, so the reference
    // returned here, `exitItem` and `tutorialTubes` stay good while it grows.
    Items& item = *items.emplace_back(std::make_unique<Items>(static_cast<int>(items.size()), node.objectCode));
    item.createItemWithSprite(frameName, positionOf(node), tiledMap->tileSize);
    if (liesFlat(node.objectCode)) item.itemNode->setTag(kFloorItemTag);
    worldLayer->addChild(item.itemNode);
    return item;
}

void GameManager::placeItems(std::span<AstarNode* const> nodes) {
    for (const AstarNode* node : nodes) {
        // Asked only once, as chance decides whether there is a letter.
        const std::string name = itemName(*node);
        if (name != Items::kNoItem) addItem(*node, name);
    }
}

void GameManager::placeTubes() {
    for (const AstarNode* node : tiledMap->tubes) {
        // A stem of "TubeGreen_Up" gives "TubeGreen_Up.png" and, as the second picture,
        // "TubeGreen_Up_OFF.png".
        const std::string stem = itemName(*node) + sideWord(*tiledMap, *node, kTubeSides);
        Items& tube = addItem(*node, stem + ".png");
        tube.setSecondaryItemSprite(stem + "_OFF.png");
        if (tubeTutorialPending) tutorialTubes.push_back(&tube);
    }
}

void GameManager::placeTraps() {
    // Takes the front of the list; the rest of the traps are never made.
    for (const AstarNode* node : std::span(tiledMap->traps).first(trapsToPlace())) {
        Items& trap = addItem(*node, itemName(*node));
        const ObjectCode code = node->objectCode;
        if (code == ObjectCode::Trap) trap.trapAnim();
        if (isSpikes(code)) trap.spikesAnim(code == ObjectCode::SpikesDownFirst);
        if (isLauncher(code)) {
            trap.arrowAnim(aimOfLauncher(code), trap.position());
            // The arrow is a child of the world layer and not of its launcher, so it is sorted by
            // its own depth.
            worldLayer->addChild(trap.secondarySprite);
        }
    }
}

void GameManager::placeExit() {
    const std::string stem = std::string("Door") + sideWord(*tiledMap, *tiledMap->exitNode, kDoorSides);
    exitItem = &addItem(*tiledMap->exitNode, stem + ".png");
    exitItem->setSecondaryItemSprite(stem + "_OPEN.png");
    exitItem->exitAnim("OpenFX.png");
}

void GameManager::placeActorsAndExit(Node& scene) {
    const auto addAll = [&](ChaserKind kind, const TiledMap::Cells& starts, std::vector<Cat*>& list) {
        // One chaser per start, in the same order, which refreshGame counts on when it sends them
        // home.
        for (const AstarNode* start : starts) list.push_back(&addChaser(scene, kind, *start));
    };
    addAll(ChaserKind::CatFriend, tiledMap->catFriendStarts, catFriends);
    addAll(ChaserKind::Robot, tiledMap->robotStarts, robots);
    addAll(ChaserKind::Ghost, tiledMap->ghostStarts, ghosts);
    placeExit();
    // The start is null if the cards have struck the big cat off, and `bigCat` then stays null.
    if (tiledMap->bigCatStart) bigCat = &addChaser(scene, ChaserKind::BigCat, *tiledMap->bigCatStart);
    // Last, because the mouse takes a list of all the items, the exit included.
    placeMouse();
}

Cat& GameManager::addChaser(Node& scene, ChaserKind kind, const AstarNode& start) {
    Cat& chaser = *chasers.emplace_back(std::make_unique<Cat>(kind, *this));
    chaser.setCurrentMap(tiledMap.get());
    chaser.speedPercent = chaserSpeedPercent(kind);
    worldLayer->addChild(chaser.getMainActor())->setPosition(positionOf(start));
    // Ghosts are given no waypoints.
    if (kind != ChaserKind::Ghost) chaser.setRoute(tiledMap->waypoints);

    chaser.patrolIcon->setAnchor(anchor::kLeft);
    // The icons go on the scene, so the camera does not carry them along with the room.
    for (const auto& icon : {chaser.patrolIcon, chaser.chasingIcon}) scene.addChild(icon)->setVisible(false);
    return chaser;
}

void GameManager::placeMouse() {
    // The 9,000 dots share one depth, so one node spares the depth sort from visiting them.
    Node* dots = worldLayer->addChild(make<Node>());
    dots->setTag(kPathDotTag);

    mouse = std::make_unique<Mouse>(*tiledMap, *dots, *this);
    mouse->setCurrentMap(tiledMap.get());
    mouse->speedPercent = mouseSpeedPercent();
    worldLayer->addChild(mouse->getMainActor())->setPosition(positionOf(*tiledMap->mouseStart));

    std::vector<Items*> snapTargets;
    // Bare pointers into `items`, gathered once: an item added later would be missing, and a
    // removed one would leave a dangling pointer.
    for (const auto& item : items) snapTargets.push_back(item.get());
    mouse->pathSampler.setItems(std::move(snapTargets));
}

void GameManager::addOverlays(Node& scene) {
    // Parked out of sight until popUp moves it to where something was taken.
    timeBonusLabel = scene.addChild(makeLabel("+ 1:00", {.size = 28, .position = kOutOfSight}));
    cheeseTakeSprite = scene.addChild(make<Sprite>("Cheese_Take.png"));
    cheeseTakeSprite->setPosition(kOutOfSight);
    shading = scene.addChild(make<Node>());
    shading->addChild(make<ColourLayer>(hints::kShade));
    // The shade needs the mouse's place in the window, so the first update works it out.
    shadowPending = true;
}

Items* GameManager::getTutorialTube() const {
    // std::ranges::max needs at least one element, and the list stays empty outside the tube
    // lesson.
    if (tutorialTubes.empty()) return nullptr;
    return std::ranges::max(tutorialTubes, {}, [](const Items* tube) { return tube->position().y; });
}

}  // namespace mippo
