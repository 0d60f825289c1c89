/*
 * Runs one scenery strip as a queue of pooled pieces, held from left to right. Setup builds the
 * pools through OnInit and fills the row; after that, a frame moves the pieces, gives back those
 * that have left the window and lays new ones at the right end. Subclasses hook in through OnInit,
 * onFloorSetted, onScrolled and choosePool. The gap must be set before init, which already lays
 * pieces with it.
 */
#include "runner/scenery/RunnerBackground.h"

#include <algorithm>

#include "engine/scene/Stage.h"
#include "framework/math/Random.h"
#include "runner/RunnerMath.h"
#include "runner/data/RunnerGameData.h"

namespace mippo {
namespace {

/// In window widths.
constexpr float kRowLength = 1.5f;
constexpr float kRampSeconds = 1;

}  // namespace

bool RunnerBackground::init(const ImageNames& imageNames, float pieceScale) {
    imageNames_ = imageNames;
    return init(pieceScale);
}

bool RunnerBackground::init(float pieceScale) {
    pieceY_ = windowSize().height / 2;
    setTag(runner_tag::kStrip);
    // makePools moves pieceY_ on from the middle of the window, so the middle holds only for an
    // OnInit that doesn't call it.
    const bool ready = OnInit(imageNames_);
    pieceScale_ = pieceScale;
    if (ready) _fill();
    return ready;
}

bool RunnerBackground::makePools(const ImageNames& imageNames) {
    for (const std::string& name : imageNames) pools_.emplace_back(name);
    anchorToFloor();
    return !pools_.empty();
}

void RunnerBackground::enable() {
    enabled_ = true;
    RunnerMath::startRamp(ramp_, kRampSeconds);
}

void RunnerBackground::update(float dt) {
    OnUpdate(dt);
    _move(dt);
    _fill();
}

void RunnerBackground::setAnchorPoint(Vec2 anchor) {
    pieceAnchor_ = anchor;
    for (RunnerPoolingSprites* piece : pieces_) piece->GetSprite()->setAnchor(anchor);
}

void RunnerBackground::setHeight(float y) {
    pieceY_ = y;
    for (RunnerPoolingSprites* piece : pieces_) piece->GetSprite()->setY(y);
}

float RunnerBackground::pieceHeight() {
    RunnerPoolingSprites* sample = pools_.empty() ? nullptr : pools_.front().takeSprite();
    if (!sample) return 0;
    // The sample is borrowed just to be measured and goes back at once, so it costs the row no
    // piece.
    sample->ReleaseForPooling();
    return sample->getSize().height;
}

void RunnerBackground::anchorToFloor() { pieceY_ = windowSize().height - pieceHeight() / 2; }

void RunnerBackground::anchorToBottom() { pieceY_ = -pieceHeight() / 2; }

float RunnerBackground::_findFreePosition() const {
    if (pieces_.empty()) return 0;
    // With a window 1000 wide the limit is 1500: a last piece ending at 1100 with a gap of 350
    // gives 1450, one ending at 1200 gives 1550 and so -1.
    const float end = pieces_.back()->rightEdge() + gap;
    return end > kRowLength * windowSize().width ? -1 : end;
}

float RunnerBackground::GetSpeed() const { return (baseSpeed + runnerData().GetIncrementSpeed()) * speedFactor; }

int RunnerBackground::getMaxHeightOnSprites() const {
    float tallest = 0;
    for (const RunnerPoolingSprites* piece : pieces_) tallest = std::max(tallest, piece->getSize().height);
    return static_cast<int>(tallest);
}

void RunnerBackground::_updatePosition(float /*dt*/) {
    // Goes from left to right, because a piece is set against the new edge of the one before it.
    // The first piece stays put as the reference.
    for (std::size_t i = 1; i < pieces_.size(); ++i) {
        pieces_[i]->setPosition({pieces_[i - 1]->rightEdge() + pieces_[i]->getSize().width / 2, pieceY_});
    }
}

int RunnerBackground::choosePool() { return frw::math::random::Range(0, poolCount() - 1); }

void RunnerBackground::_move(float dt) {
    if (pieces_.empty() || !enabled_) return;
    rampValue_ = ramp_.update(dt);
    const RunnerGameData& data = runnerData();
    // Leaves out speedFactor, since onScrolled reports the game's own distance. With a ramp value
    // of 0.5, speeds of 300 and 20, a slow motion value of 1 and a dt of 0.1 this is 16, and a
    // strip with a factor of 0.25 moves by 4.
    const float distance = rampValue_ * (baseSpeed + data.GetIncrementSpeed()) * data.GetSlowMotionValue() * dt;
    for (RunnerPoolingSprites* piece : pieces_) {
        piece->setPosition({piece->getPosition().x - distance * speedFactor, pieceY_});
    }
    // Comes before _fill in the frame, so that a piece freed here can be laid again at the right
    // end at once.
    releasePassedPieces(pieces_);
    onScrolled(distance);
}

void RunnerBackground::_fill() {
    if (pools_.empty()) return;
    for (float left = _findFreePosition(); left >= 0; left = _findFreePosition()) {
        RunnerPoolingSprites* piece = pools_[choosePool()].takeSprite();
        // The row then stays short until a later update draws a pool with a free piece.
        if (!piece) return;
        Sprite* sprite = piece->GetSprite();
        // Must come before the placing, as getSize counts the scale.
        sprite->setScale(pieceScale_);
        sprite->placeAt({left + piece->getSize().width / 2, pieceY_}, pieceAnchor_);
        onFloorSetted(piece);
        addChild(sprite);
        pieces_.push_back(piece);
    }
}

}  // namespace mippo
