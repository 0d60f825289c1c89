/*
 * Drives the stage through scene changes, touches, keys and named events and checks who was
 * updated, who heard what and what was released. Listeners write into `heard`, so one comparison
 * covers both the order of delivery and the silence of the rest. Changes of scene are followed by
 * `frames`, since they take effect as the stage is stepped. Leaks are found by comparing
 * `Node::liveCount()` before and after.
 */
#include "engine/StageFixture.h"

namespace mippo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Scenes : public StageFixture {};

// Notes where its corner is in the window at each update, so the length of `seenAt` is also the
// number of frames in which it was updated.
struct Probe : Layer {
    Probe() { scheduleUpdate(); }
    void update(float) override { seenAt.push_back(toWorld({})); }
    void onArrived() override { ++arrivals; }

    std::vector<Vec2> seenAt;
    int arrivals = 0;
};

TEST_F(Scenes, AMoveInStartsAWindowAwayUpdatesBothScenesAndTakesOnlyTheKeysThatTheSceneLeftStillHears) {
    Probe* outgoing = scene->addChild(make<Probe>());
    outgoing->listenToBackKey(note("outgoing"));
    outgoing->listenToBackKey(note("outgoing, leaving"), WhileLeaving::Hears);
    outgoing->listenToTouches({.began = [this](const Touch&) { return heard.emplace_back("touch"), true; }});
    const auto incoming = make<Probe>();
    incoming->run(place({0, 5}));
    incoming->listenToBackKey(note("back"));
    incoming->listenToBackKey(note("back, leaving"), WhileLeaving::Hears);
    stage().push(make<Scene>(incoming), moveInFromRight());
    EXPECT_EQ(stage().runningScene(), scene);
    // No frame has passed and the old scene is still the running one, but its ordinary listeners
    // are already silent: just the one marked `WhileLeaving::Hears` answers, now and again in
    // mid-move. Once the new scene has arrived, its marked listener hears keys as well as its
    // ordinary one.
    stage().keyReleased(Key::Back);

    frames(30);
    stage().keyReleased(Key::Back);
    tap({50, 50});
    EXPECT_EQ(incoming->seenAt.front(), Vec2(1000, 5));
    EXPECT_EQ(incoming->arrivals, 0);
    EXPECT_THAT(heard, ElementsAre("outgoing, leaving", "outgoing, leaving"));

    heard.clear();
    frames(5);
    stage().keyReleased(Key::Back);
    EXPECT_EQ(incoming->seenAt.back(), Vec2(0, 5));
    EXPECT_EQ(incoming->arrivals, 1);
    EXPECT_EQ(outgoing->seenAt.size(), 30u);
    EXPECT_THAT(heard, ElementsAre("back", "back, leaving"));
}

TEST_F(Scenes, ReplacedScenesAreReleasedAndPoppingTheLastEndsTheProgram) {
    // The fixture's own reference would keep the first scene alive and spoil the count. The
    // changes that follow come three frames apart, so each interrupts the move before it.
    scene = nullptr;
    const int nodesWithOneScene = Node::liveCount();
    stage().push(make<Scene>(make<Probe>()), moveInFromRight());
    frames(3);
    stage().replace(make<Scene>(make<Probe>()), moveInFromLeft());
    frames(3);
    stage().replaceAll(make<Scene>(), moveInFromLeft());
    frames(40);
    EXPECT_EQ(Node::liveCount(), nodesWithOneScene);

    EXPECT_FALSE(stage().hasEnded());
    stage().pop();
    EXPECT_TRUE(stage().hasEnded());
}

TEST_F(Scenes, ACoveredSceneThatIsDroppedEndsItsActions) {
    const int nodesWithOneScene = Node::liveCount();
    // The callback holds the scene that holds the callback, a ring that reference counting alone
    // never frees. Dropping the scene must therefore end its actions, long before the 100 s are
    // over.
    scene->runAfter(100, [held = Ref<Scene>(scene)] {});
    scene = nullptr;
    stage().push(make<Scene>());
    frames(1);
    stage().replaceAll(make<Scene>());
    frames(2);
    EXPECT_EQ(Node::liveCount(), nodesWithOneScene);
}

TEST_F(Scenes, LayersArePlacedByTheirCornerAndOtherNodesByTheirAnchor) {
    Layer* layer = scene->addChild(make<Layer>());
    layer->setPosition({10, 0});
    layer->setScale(0.5f);
    Node* node = layer->addChild(make<Node>());
    node->setSize({100, 40});
    node->placeAt({500, 320}, anchor::kLeft);
    node->setRotation(90);

    // The layer shrinks about its centre, (510, 320), to 500 by 320, which puts its corner at
    // (260, 160). The node turns about its left anchor, so its right end hangs 100 below, at (500,
    // 220) in the layer and (510, 270) in the world.
    EXPECT_EQ(layer->worldBounds(), Rect(260, 160, 500, 320));
    EXPECT_LT(node->toWorld({100, 20}).distanceTo({510, 270}), 0.001f);
    EXPECT_LT(node->toLocal({510, 270}).distanceTo({100, 20}), 0.001f);
}

class Touches : public StageFixture {
protected:
    void listen(Node* node, const std::string& name, bool swallows = false) {
        node->listenToTouches({.ended = [this, name](const Touch&) { heard.push_back(name); },
                               .cancelled = [this, name](const Touch&) { heard.push_back(name + " cancelled"); },
                               .swallows = swallows});
    }
    // Buttons made here all cover 0 to 100 both ways, so in one menu a later one lies exactly on
    // top of an earlier one.
    MenuItem* addButton(Menu* menu, const std::string& name) {
        const auto image = make<Node>();
        image->setSize({100, 100});
        MenuItem* item = menu->addChild(make<MenuItem>(image, note(name)));
        item->setPosition({50, 50});
        return item;
    }
};

TEST_F(Touches, GoFromTheTopMostDrawnDownUntilSwallowed) {
    listen(scene, "scene", true);
    listen(scene->addChild(make<Node>(), -1), "under");
    Node* raised = scene->addChild(make<Node>());
    listen(raised, "raised");
    listen(scene->addChild(make<Node>()), "early");
    listen(scene->addChild(make<Node>()), "late");
    // The order must follow the drawing at the time of the touch, not the order of listening.
    // "under" is drawn beneath the scene, which swallows the touch before it gets there.
    raised->setZ(1);
    tap({1, 1});
    EXPECT_THAT(heard, ElementsAre("raised", "late", "early", "scene"));
}

TEST_F(Touches, AreCancelledWhenTheSceneChanges) {
    listen(scene, "scene");
    stage().touchBegan(0, {1, 1});
    stage().push(make<Scene>());
    frames(1);
    stage().touchEnded(0, {1, 1});
    EXPECT_THAT(heard, ElementsAre("scene cancelled"));
}

TEST_F(Touches, AMenuTakesOnlyWhatLandsOnAUsableButtonAndFiresOnReleaseInsideIt) {
    listen(scene, "scene");
    Node* holder = scene->addChild(make<Node>());
    Menu* menu = holder->addChild(make<Menu>());
    MenuItem* lower = addButton(menu, "lower");
    MenuItem* upper = addButton(menu, "upper");

    stage().touchBegan(0, {50, 50});
    EXPECT_TRUE(upper->isSelected());
    stage().touchMoved(0, {300, 50});
    EXPECT_FALSE(upper->isSelected());
    stage().touchEnded(0, {300, 50});
    EXPECT_THAT(heard, IsEmpty());

    // In turn the taps reach the upper button, the lower one once the upper is disabled, and then
    // the scene three times: beside the buttons, with the holder hidden, and with no usable button
    // left.
    tap({50, 50});
    upper->setEnabled(false);
    tap({50, 50});
    tap({150, 50});
    holder->setVisible(false);
    tap({50, 50});
    holder->setVisible(true);
    lower->setVisible(false);
    tap({50, 50});
    EXPECT_THAT(heard, ElementsAre("upper", "lower", "scene", "scene", "scene"));
}

TEST_F(Touches, ASecondFingerNeitherPressesABusyMenuNorFallsThroughIt) {
    listen(scene, "scene");
    MenuItem* button = addButton(scene->addChild(make<Menu>()), "button");
    stage().touchBegan(0, {50, 50});
    stage().touchBegan(1, {60, 60});
    stage().touchMoved(1, {300, 60});
    stage().touchEnded(1, {60, 60});
    EXPECT_TRUE(button->isSelected());
    EXPECT_THAT(heard, IsEmpty());
    stage().touchEnded(0, {50, 50});
    EXPECT_THAT(heard, ElementsAre("button"));
}

TEST_F(Touches, ATabSelectedByHandStaysSoWhenAFingerSlidesOffIt) {
    MenuItem* tab = addButton(scene->addChild(make<Menu>()), "tab");
    tab->setSelected(true);
    stage().touchBegan(0, {50, 50});
    stage().touchMoved(0, {300, 50});
    // Sliding off has to bring back the selection from before the touch, not simply clear it.
    stage().touchEnded(0, {300, 50});
    EXPECT_TRUE(tab->isSelected());
}

TEST_F(Touches, KeysAndNamedEventsReachEveryActiveListenerOnStage) {
    const auto offStage = make<Node>();
    Node* paused = scene->addChild(make<Node>());
    Node* active = paused->addChild(make<Node>());
    paused->pause();
    for (const auto& [node, name] : {std::pair{offStage.get(), "off"}, {paused, "paused"}, {active, "active"}}) {
        node->listenTo("ping", note(name));
        node->listenTo("other", note("other"));
        node->listenToBackKey(note(name));
    }
    scene->listenTo("ping", note("scene"));
    // Pausing a node silences that node but not its child, and a node off the stage hears nothing.
    stage().send("ping");
    stage().keyReleased(Key::Other);
    stage().keyReleased(Key::Back);
    EXPECT_THAT(heard, ElementsAre("active", "scene", "active"));
}

}  // namespace
}  // namespace mippo
