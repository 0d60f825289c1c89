#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Sprite.h"

namespace mippo {

/// Something that a pool lends out.
class RunnerPoolingObject {
public:
    virtual ~RunnerPoolingObject() = default;

    virtual void ReleaseForPooling() { inUse_ = false; }
    virtual void UsedFromPooling() { inUse_ = true; }
    virtual bool IsUsedFromPooling() const { return inUse_; }
    /// A free object like this one.
    virtual std::unique_ptr<RunnerPoolingObject> clone() const = 0;

private:
    bool inUse_ = false;
};

/// A sprite that shows only while it is lent out.
class RunnerPoolingSprites final : public RunnerPoolingObject {
public:
    explicit RunnerPoolingSprites(std::string_view frameName) : sprite_(make<Sprite>(frameName)) {}
    explicit RunnerPoolingSprites(const Ref<SpriteFrame>& frame) : sprite_(make<Sprite>(frame)) {}
    explicit RunnerPoolingSprites(const Ref<Texture>& texture) : sprite_(make<Sprite>(texture)) {}

    /// Also takes the sprite from its parent.
    void ReleaseForPooling() override;
    void UsedFromPooling() override;
    std::unique_ptr<RunnerPoolingObject> clone() const override;

    Sprite* GetSprite() const { return sprite_; }
    Vec2 getPosition() const { return sprite_->position(); }
    void setPosition(Vec2 position) { sprite_->setPosition(position); }
    /// With the sprite's scale.
    Size getSize() const { return {sprite_->width() * sprite_->scaleX(), sprite_->height() * sprite_->scaleY()}; }
    float rightEdge() const { return sprite_->x() + getSize().width / 2; }
    /// Whether it has scrolled out on the left, with a tenth of its width to spare.
    bool hasLeftWindow() const { return rightEdge() < -0.1f * getSize().width; }

    /// The piece stands for a hole in the floor.
    bool empty = false;

private:
    Ref<Sprite> sprite_;
};

/// A fixed number of like objects.
class RunnerPoolingManager {
public:
    /// The size of the scenery's pools.
    static constexpr int kUsualCount = 5;

    /// Holds the prototype and `count - 1` clones.
    RunnerPoolingManager(std::unique_ptr<RunnerPoolingObject> prototype, int count);
    /// The usual number of sprites of one frame.
    explicit RunnerPoolingManager(std::string_view frameName);

    /// Lends out the first free object; null when all are in use.
    RunnerPoolingObject* GetFreeObject();
    /// The same: a pool never grows.
    RunnerPoolingObject* GetFreeObjectOrCloneIt() { return GetFreeObject(); }
    /// `GetFreeObject` for a pool of sprites.
    RunnerPoolingSprites* takeSprite() { return dynamic_cast<RunnerPoolingSprites*>(GetFreeObject()); }
    void SetSpriteScale(float scale);

private:
    std::vector<std::unique_ptr<RunnerPoolingObject>> objects_;
};

/// Gives back the pieces that have scrolled out, and drops them from the list.
void releasePassedPieces(std::vector<RunnerPoolingSprites*>& pieces);

}  // namespace mippo
