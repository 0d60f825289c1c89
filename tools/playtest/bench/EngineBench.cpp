/*
 * Measures the engine under two loads: many moving sprites in view, and many hidden children whose
 * order keeps changing. The sprites are drawn from the same boxes by plain GL and by the scene
 * graph, so the ratio shows what the scene graph adds. A single bare quad is timed first, as a
 * scale for the rest.
 */
#include "engine/graphics/Renderer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "playtest/bench/BareQuads.h"
#include "playtest/commands/Bench.h"

namespace mippo::playtest {
namespace {

constexpr int kFrames = 120;
constexpr int kSpriteCount = 2000;
constexpr int kSpriteSide = 64;
constexpr int kHiddenCount = 9000;

/// Scatters the sprites and drifts them, always wholly in the window so that none is culled.
Rect spriteBox(int index, int frame) {
    const auto drifted = [&](int stride, float room) {
        // The remainder stays below the room less one sprite's side. With 1024 of room, sprite 10
        // starts at 970 modulo 960, which is 10. The window must be larger than a sprite.
        return std::fmod(static_cast<float>(index * stride) + static_cast<float>(frame) * 1.3f, room - kSpriteSide);
    };
    return {drifted(97, windowSize().width), drifted(61, windowSize().height), kSpriteSide, kSpriteSide};
}

void measureMovingSprites() {
    const auto picture = [] { return translucentPicture({kSpriteSide, kSpriteSide}); };
    BareQuads bare(picture());
    const auto texture = Texture::load(picture);
    const auto layer = make<Layer>();
    for (int i = 0; i < kSpriteCount; ++i) layer->addChild(make<Sprite>(texture));

    std::vector<Rect> boxes(kSpriteCount);
    const auto drawWithEngine = [&] {
        // Child i is paired with box i, so the layer must keep its children in the order they were
        // added.
        for (int i = 0; i < kSpriteCount; ++i) layer->children()[i]->setPosition(boxes[i].centre());
        renderer().beginFrame(windowSize(), {{}, windowSize()});
        layer->render(renderer());
        renderer().endFrame();
        // Matches the wait in drawFrame, so that both times include the finished drawing.
        glFinish();
    };
    // The two take turns, so that other load on the machine hits both alike.
    std::vector<double> bareTimes, engineTimes, ratios;
    for (int frame = 0; frame < kFrames; ++frame) {
        for (int i = 0; i < kSpriteCount; ++i) boxes[i] = spriteBox(i, frame);
        bareTimes.push_back(millisecondsOf([&] { bare.drawFrame(boxes); }));
        engineTimes.push_back(millisecondsOf(drawWithEngine));
        // Taken frame by frame, so the last figure is the median of the ratios and not the ratio
        // of the medians.
        ratios.push_back(engineTimes.back() / bareTimes.back());
    }
    figure("2,000 sprites, one bare draw call", percentile(bareTimes, 0.5), "ms a frame");
    figure("2,000 sprites, scene graph", percentile(engineTimes, 0.5), "ms a frame");
    figure("2,000 sprites, scene graph to bare", percentile(ratios, 0.5), "times", 1.05);
}

/// As in a maze, an actor walks among the hidden children, so they are sorted again in every frame.
void measureHiddenChildren() {
    constexpr int kRows = 600;
    const auto layer = make<Layer>();
    for (int i = 0; i < kHiddenCount; ++i) {
        Sprite* dot = layer->addChild(make<Sprite>());
        dot->setVisible(false);
        // 9,000 children over 600 rows put 15 on each row, so many share a z.
        dot->setY(static_cast<float>(i % kRows));
    }
    Node* actor = layer->addChild(make<Node>());
    const double cost = medianMillisecondsOf(kFrames, [&] {
        actor->setY(actor->y() + 3);
        // The further up, the lower the z: y = 0 gives 600 and y = 599 gives 1. The actor moves 3
        // a frame, 360 over 120 frames, and so passes many rows.
        for (const auto& child : layer->children()) child->setZ(kRows - static_cast<int>(child->y()));
        layer->render(renderer());
    });
    figure("9,000 hidden children with z set", cost, "ms a frame", 0.15);
}

void measureEngine(Driver& /*driver*/) {
    figure("one bare full-window quad", bareQuadMilliseconds(), "ms a frame");
    measureMovingSprites();
    measureHiddenChildren();
}

const Register kEntries{BenchGroup{"engine", measureEngine}};

}  // namespace
}  // namespace mippo::playtest
