#pragma once

#include <string>
#include <vector>

#include "framework/math/Path.h"
#include "runner/scenery/RunnerPooling.h"

namespace mippo {

/// One layer of the scenery: an endless row of pooled pieces that scrolls to the left.
class RunnerBackground : public Node {
public:
    using ImageNames = std::vector<std::string>;

    /// Makes a pool for each image and lays the first pieces; false without images.
    virtual bool init(const ImageNames& imageNames, float pieceScale);
    virtual bool init(float pieceScale);
    virtual void onDestroy() {}
    /// Sets the strip moving, from rest.
    void enable();
    /// Scrolls and refills the row. The background set calls it, not the scheduler.
    void update(float dt) override;

    /// These two apply to every piece, placed or to come.
    void setAnchorPoint(Vec2 anchor);
    void setHeight(float y);
    /// Hangs the pieces from the top of the window.
    void anchorToFloor();
    /// Puts the pieces just under the window.
    void anchorToBottom();

    /// Where the next piece starts; -1 while the row is long enough.
    float _findFreePosition() const;
    /// In points a second, without the start ramp and slow motion.
    float GetSpeed() const;
    /// The share of its speed that the strip has gained since `enable`.
    float rampValue() const { return rampValue_; }
    int getMaxHeightOnSprites() const;
    /// Closes the gaps between the placed pieces.
    virtual void _updatePosition(float dt);

    /// The game's speed when the strip was built, and the strip's share of it.
    float baseSpeed = 1;
    float speedFactor = 0;
    /// The empty space after each piece.
    float gap = 0;

protected:
    virtual bool OnInit(const ImageNames& imageNames) = 0;
    virtual void OnUpdate(float dt) = 0;
    /// A new piece has been put in its place.
    virtual void onFloorSetted(RunnerPoolingSprites* /*piece*/) {}
    /// The game has advanced by `distance` in this frame, and the pieces by their share of it.
    virtual void onScrolled(float /*distance*/) {}
    /// The index of the pool for the next piece: a random one.
    virtual int choosePool();
    virtual void _move(float dt);
    /// Adds pieces on the right until the row is long enough, or the chosen pool has none left.
    virtual void _fill();

    bool makePools(const ImageNames& imageNames);
    int poolCount() const { return static_cast<int>(pools_.size()); }
    /// From left to right.
    const std::vector<RunnerPoolingSprites*>& pieces() const { return pieces_; }

private:
    float pieceHeight();

    ImageNames imageNames_;
    std::vector<RunnerPoolingManager> pools_;
    std::vector<RunnerPoolingSprites*> pieces_;
    float pieceScale_ = 1;
    float pieceY_ = 160;
    Vec2 pieceAnchor_ = anchor::kCentre;
    bool enabled_ = false;
    frw::math::path<float> ramp_;
    float rampValue_ = 0;
};

/// A strip that is only for show.
class RunnerBackgroundGenericItem final : public RunnerBackground {
public:
    static Ref<RunnerBackgroundGenericItem> create() { return make<RunnerBackgroundGenericItem>(); }

private:
    bool OnInit(const ImageNames& imageNames) override { return makePools(imageNames); }
    void OnUpdate(float /*dt*/) override {}
};

}  // namespace mippo
