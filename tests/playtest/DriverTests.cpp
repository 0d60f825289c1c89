/*
 * Checks the driver that the tests play through: which button a press finds, how a drag moves, and
 * that each new driver starts from the same state. The first tests build their own buttons and
 * listeners in an empty scene; the last one makes two drivers in turn.
 */
#include "engine/Engine.h"
#include "support/Fixtures.h"

namespace mippo {
namespace {

using playtest::Driver;
using playtest::Failure;

class DriverTest : public EngineTest {
protected:
    MenuItem* addButton(const std::string& text, Vec2 position, int& presses) {
        const auto label = make<Label>(text, TextStyle{.font = "fonts/NotoSans-Regular.ttf", .box = {200, 60}});
        // The item belongs to the scene through its menu, and it keeps a reference to the counter,
        // which must outlive it.
        auto* button = scene().addChild(make<Menu>())->addChild(make<MenuItem>(label, [&presses] { ++presses; }));
        button->setPosition(position);
        return button;
    }
};

TEST_F(DriverTest, PressTapsTheTopMostButtonThatCanBeSeen) {
    int under = 0, top = 0, unseen = 0;
    addButton("PLAY", {200, 200}, under);
    addButton("PLAY", {600, 200}, top);
    addButton("PLAY", {600, 400}, unseen)->parent()->setVisible(false);
    addButton("PLAY", {-300, 400}, unseen);

    driver.press("PLAY");
    EXPECT_EQ(std::tuple(under, top, unseen), std::tuple(0, 1, 0));
    EXPECT_THAT(driver.texts(), testing::ElementsAre("PLAY", "PLAY"));
    EXPECT_THROW(driver.press("STOP"), Failure);

    // The layer now lies over the buttons and swallows the touch: the press still finds PLAY and
    // does not throw, but nothing fires.
    scene().addChild(make<Layer>())->listenToTouches({.swallows = true});
    driver.press("PLAY");
    EXPECT_EQ(top, 1) << "a covered button must not fire";
}

TEST_F(DriverTest, ADragTakesItsTimeAndPassesThroughEveryCorner) {
    std::vector<Vec2> visited;
    scene().listenToTouches({.moved = [&](const Touch& touch) { visited.push_back(touch.location); }});
    driver.drag(1, {{100, 100}, {407, 100}, {407, 333}});
    // One second at sixty steps. The way is 307 + 233 = 540 points, nine a step, and 307 is no
    // multiple of nine, so evenly spaced steps alone would miss the corner.
    EXPECT_EQ(visited.size(), 60u);
    EXPECT_THAT(visited, testing::Contains(Vec2{407, 100}));
    EXPECT_EQ(visited.back(), (Vec2{407, 333}));
}

TEST(Drivers, FollowOneAnotherWithTheSameWorldAndNothingLeftOver) {
    std::vector<std::pair<std::uint32_t, double>> worlds;
    for (const int width : {854, 1400}) {
        Driver driver({.width = width});
        EXPECT_EQ(store.text("left_over"), std::nullopt);
        store.save(StoreKey<int>{"left_over"}, 1);
        driver.show(make<Scene>(make<ColourLayer>(Colour{255, 0, 0, 255})));
        driver.wait(2);
        EXPECT_EQ(windowSize(), (Size{width, 640}));
        EXPECT_EQ(driver.screenshot().at(width - 1, 639), (Colour{255, 0, 0, 255}));
        worlds.emplace_back(device().random(), device().wallSeconds());
    }
    EXPECT_EQ(worlds[0], worlds[1]);
    // Both drivers ended with their turn of the loop, and their scenes must have gone with them.
    EXPECT_EQ(Node::liveCount(), 0);
}

}  // namespace
}  // namespace mippo
