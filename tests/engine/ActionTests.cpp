/*
 * Runs actions and timers on nodes of a stage stepped by hand and checks what a known number of
 * frames did to them. Sixty frames make one second, so the expected values follow from plain
 * arithmetic on durations. Callbacks made with `note` append to `heard`, whose order and length
 * show what ran and when. `node` is a bare pointer, so a test that removes it from the scene must
 * not use it once its callback has returned.
 */
#include "engine/StageFixture.h"
#include "engine/action/Scheduler.h"

namespace mippo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Actions : public StageFixture {
protected:
    Node* node = scene->addChild(make<Node>());
};

TEST_F(Actions, ReachTheirGoalsAtAConstantRate) {
    // Halfway along a cubic curve the two control points weigh 0.375 each and the end 0.125. So
    // "bezierTo" reads 0.375 * 80 + 0.375 * 80 = 60 on its way back to 0, and "bezierBy" reads 10
    // + 30 + 10 = 50.
    const struct {
        const char* name;
        Ref<Action> action;
        float (*read)(const Node&);
        float halfway, end;
    } cases[] = {
        {"moveTo", moveTo(1, {110, 0}), [](const Node& n) { return n.x(); }, 60, 110},
        {"moveBy", moveBy(1, {110, 0}), [](const Node& n) { return n.x(); }, 65, 120},
        {"bezierTo", bezierTo(1, {0, 80}, {0, 80}, {0, 0}), [](const Node& n) { return n.y(); }, 60, 0},
        {"bezierBy", bezierBy(1, {0, 0}, {80, 0}, {80, 0}), [](const Node& n) { return n.x(); }, 50, 90},
        {"scaleTo", scaleTo(1, 3), [](const Node& n) { return n.scaleY(); }, 2.5f, 3},
        {"scaleBy", scaleBy(1, 3), [](const Node& n) { return n.scaleY(); }, 4, 6},
        {"rotateTo", rotateTo(1, 10), [](const Node& n) { return n.rotation(); }, 0, 10},
        {"rotateBy", rotateBy(1, 720), [](const Node& n) { return n.rotation(); }, 710, 1070},
        {"fadeOut", fadeOut(1), [](const Node& n) { return n.opacity() / 100.0f; }, 0.5f, 0},
    };
    for (const auto& each : cases) {
        Node* subject = scene->addChild(make<Node>());
        // The "By" cases build on these values: scale 2 times 3 ends at 6, and 350 plus 720
        // degrees ends at 1070 without being wrapped. "rotateTo" goes from 350 to 10 the short
        // way, through 0.
        subject->setX(10), subject->setScale(2), subject->setRotation(350), subject->setOpacity(100);
        subject->run(each.action);
        frames(30);
        EXPECT_NEAR(each.read(*subject), each.halfway, 0.02) << each.name;
        frames(30);
        // Sixty float steps need not add up to exactly one second, yet the end has no tolerance:
        // an action must land on its goal itself.
        EXPECT_EQ(each.read(*subject), each.end) << each.name;
        EXPECT_EQ(subject->runningActionCount(), 0) << each.name;
    }
}

TEST_F(Actions, AMoveAddsToOtherChangesOfPosition) {
    node->run(moveBy(1, {60, 0}));
    node->run(moveBy(0.5f, {0, 30}));
    frames(10);
    node->setX(node->x() + 500);
    frames(50);
    EXPECT_NEAR(node->x(), 560, 0.01);
    EXPECT_NEAR(node->y(), 30, 0.01);
}

TEST_F(Actions, LeftOverTimeCarriesThroughSequencesRepeatsAndSpawns) {
    int rounds = 0;
    // The spawn lasts as long as its longer part, 0.01 s, so half a second holds 50 rounds, more
    // than one a frame. Losing the rest of a frame at each round would give 30. In the same way
    // twenty delays of 0.025 s end on frame 30, not after two whole frames each.
    node->run(repeatForever(sequence(spawn(delay(0.004f), delay(0.01f)), call([&] { ++rounds; }))));
    node->run(sequence(repeat(delay(0.025f), 20), call(note("done"))));
    frames(29);
    EXPECT_THAT(heard, IsEmpty());
    frames(1);
    EXPECT_THAT(heard, ElementsAre("done"));
    EXPECT_NEAR(rounds, 50, 1);
}

TEST_F(Actions, AnEndlessActionThatTakesNoTimeRunsOnceAFrame) {
    // Nothing in this loop uses up time, so without a limit of one round a frame the first step
    // would never return.
    node->run(repeatForever(call(note("round"))));
    frames(3);
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(Actions, ABlinkGivesVisibilityBackWhenStopped) {
    node->run(sequence(blink(1, 2), delay(1)), 7);
    frames(5);
    EXPECT_FALSE(node->isVisible());
    node->stopActions(7);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(Actions, OverlappingBlinksLeaveTheNodeAsItWasBeforeTheFirst) {
    for (const bool shownBefore : {true, false}) {
        for (const bool firstIsStopped : {false, true}) {
            SCOPED_TRACE(testing::Message() << "shown before " << shownBefore << ", first stopped " << firstIsStopped);
            Node* subject = scene->addChild(make<Node>());
            subject->setVisible(shownBefore);
            subject->run(blink(1, 2), 7);
            frames(10);
            ASSERT_FALSE(subject->isVisible());
            // The second blink starts while the first has the node hidden, so it must not take
            // that for the state to restore. The first ends at frame 40 or 60 and the second at
            // frame 70, and the earlier end must not settle the matter either.
            subject->run(blink(1, 2));
            frames(30);
            if (firstIsStopped) subject->stopActions(7);
            frames(40);
            EXPECT_EQ(subject->runningActionCount(), 0);
            EXPECT_EQ(subject->isVisible(), shownBefore);
        }
    }
}

TEST_F(Actions, ACallbackMayStopItsActionOrRemoveItsWholeBranch) {
    node->run(sequence(call([this] { node->stopAllActions(); }), call(note("after stop"))));
    frames(1);

    const int nodesBefore = Node::liveCount();
    Node* child = node->addChild(make<Node>());
    child->run(sequence(call([this] {
                            // The branch leaves the scene while its own child's action is still on
                            // the call stack. `node` and its child must both live until the
                            // callback returns, and be gone after the frame.
                            node->removeFromParent();
                            node->setTag(1);
                            EXPECT_EQ(node->children().size(), 1u);
                        }),
                        call(note("after removal"))));
    frames(2);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(Node::liveCount(), nodesBefore - 1);
}

TEST_F(Actions, ATimerMayRemoveItsWholeBranch) {
    const int nodesBefore = Node::liveCount();
    node->addChild(make<Node>())->scheduleOnce("leave", 0, [&] {
        node->removeFromParent();
        EXPECT_EQ(Node::liveCount(), nodesBefore + 1);
    });
    frames(2);
    EXPECT_EQ(Node::liveCount(), nodesBefore - 1);
}

TEST_F(Actions, WaitOffStageAndWhilePausedButChildrenGoOn) {
    const auto late = make<Node>();
    late->run(moveBy(1, {60, 0}));
    Node* child = node->addChild(make<Node>());
    child->run(moveBy(1, {60, 0}));
    node->run(moveBy(1, {60, 0}));
    node->schedule("tick", 0.1f, [this](float) { heard.emplace_back("tick"); });
    node->pause();
    frames(30);
    scene->addChild(late);
    stage().push(make<Scene>());
    frames(100);
    stage().pop();
    // The hundred covered frames count for nothing: `late` has moved for 10 frames, `child` for 30
    // + 10, and the paused `node` not at all.
    frames(10);

    EXPECT_NEAR(late->x(), 10, 0.01);
    EXPECT_NEAR(child->x(), 40, 0.01);
    EXPECT_EQ(node->x(), 0);
    EXPECT_THAT(heard, IsEmpty());
    node->resume();
    frames(60);
    EXPECT_EQ(heard.size(), 10u);
}

TEST_F(Actions, TimeIsScaledAndAStallIsCapped) {
    node->run(moveBy(100, {100, 0}));
    // The move covers one point a second, so x reads as the time that passed: a step of 30 s may
    // count as 0.1 s at most.
    stage().step(30);
    EXPECT_LE(node->x(), 0.1f);

    scheduler().setTimeScale(0.5f);
    Timer timer;
    timer.after(0.5f, note("due"));
    frames(59);
    EXPECT_THAT(heard, IsEmpty());
    frames(10);
    EXPECT_THAT(heard, ElementsAre("due"));
}

TEST_F(Actions, OneAnimationPlaysOnSeveralSpritesAndRestoresTheirFrames) {
    const std::vector<Ref<SpriteFrame>> strip{make<SpriteFrame>(), make<SpriteFrame>(), make<SpriteFrame>()};
    const auto still = make<SpriteFrame>();
    const auto animation = make<Animation>(strip, 0.1f, 2, true);
    Sprite* first = scene->addChild(make<Sprite>(still));
    Sprite* second = scene->addChild(make<Sprite>(still));

    const auto playing = animate(animation);
    first->run(playing);
    frames(12);
    // Both actions share one `Animation`, so progress has to be kept in the action. After 26
    // frames (0.43 s) the first is on its fifth picture, index 1 of the second loop; the second,
    // 14 frames old, is on index 2.
    second->run(animate(animation));
    frames(14);
    EXPECT_EQ(playing->frameIndex(), 1);
    EXPECT_EQ(first->frame(), strip[1]);
    EXPECT_EQ(second->frame(), strip[2]);
    frames(10);
    EXPECT_EQ(first->frame(), still);

    first->run(playing);
    frames(1);
    EXPECT_EQ(first->frame(), strip[0]);
}

TEST_F(Actions, AnAnimationWithANonsenseDelayStillShowsOneOfItsFrames) {
    const std::vector<Ref<SpriteFrame>> strip{make<SpriteFrame>(), make<SpriteFrame>(), make<SpriteFrame>()};
    for (const float delay : {-1.0f, 0.0f, std::nanf(""), 1e-30f, 1e30f}) {
        for (const int loops : {-1, 1, 3}) {
            Sprite* sprite = scene->addChild(make<Sprite>(make<SpriteFrame>()));
            sprite->run(animate(make<Animation>(strip, delay, loops)));
            for (int frame = 0; frame < 30; ++frame) {
                frames(1);
                ASSERT_THAT(strip, testing::Contains(sprite->frame())) << delay << " " << loops;
            }
        }
    }
}

TEST_F(Actions, FollowingStaysInsideItsBoundsAndCentresWhatIsSmallerThanTheWindow) {
    Node* hero = node->addChild(make<Node>());
    // The bounds end at x = 1984. Centring the hero at 0 would put the layer at 500, but it stops
    // at 16; at 1900 it stops at 1000 - 1984 = -984. The height of 600 is less than the window's
    // 640, so the middle, 284, goes to 320: y = 36.
    node->run(follow(*hero, {-16, -16, 2000, 600}));
    for (const auto& [heroX, layerX] : {std::pair{0, 16}, {900, -400}, {1900, -984}}) {
        hero->setPosition({heroX, 77});
        frames(1);
        EXPECT_EQ(node->position(), Vec2(layerX, 36));
    }
}

}  // namespace
}  // namespace mippo
