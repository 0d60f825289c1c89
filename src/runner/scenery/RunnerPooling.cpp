/*
 * Lends out a fixed stock of objects again and again instead of making new ones. Taking an object
 * marks it as used and releasing it marks it as free; a sprite is shown and hidden along with
 * that. The pool owns the objects and borrowers hold plain pointers, so the pool must outlive
 * their use.
 */
#include "runner/scenery/RunnerPooling.h"

namespace mippo {

void RunnerPoolingSprites::ReleaseForPooling() {
    RunnerPoolingObject::ReleaseForPooling();
    sprite_->setVisible(false);
    sprite_->removeFromParent();
}

void RunnerPoolingSprites::UsedFromPooling() {
    RunnerPoolingObject::UsedFromPooling();
    sprite_->setVisible(true);
}

std::unique_ptr<RunnerPoolingObject> RunnerPoolingSprites::clone() const {
    // Only the frame and the scale carry over; the copy starts free, and not as a hole.
    auto copy = std::make_unique<RunnerPoolingSprites>(sprite_->frame());
    copy->sprite_->setScale(sprite_->scaleX(), sprite_->scaleY());
    return copy;
}

RunnerPoolingManager::RunnerPoolingManager(std::unique_ptr<RunnerPoolingObject> prototype, int count) {
    // Goes in whatever the count is, as the loop below clones the front object.
    objects_.push_back(std::move(prototype));
    while (std::ssize(objects_) < count) objects_.push_back(objects_.front()->clone());
}

RunnerPoolingManager::RunnerPoolingManager(std::string_view frameName)
    : RunnerPoolingManager(std::make_unique<RunnerPoolingSprites>(frameName), kUsualCount) {}

RunnerPoolingObject* RunnerPoolingManager::GetFreeObject() {
    for (const auto& object : objects_) {
        if (object->IsUsedFromPooling()) continue;
        object->UsedFromPooling();
        return object.get();
    }
    return nullptr;
}

void RunnerPoolingManager::SetSpriteScale(float scale) {
    for (const auto& object : objects_) {
        if (auto* piece = dynamic_cast<RunnerPoolingSprites*>(object.get())) piece->GetSprite()->setScale(scale);
    }
}

void releasePassedPieces(std::vector<RunnerPoolingSprites*>& pieces) {
    for (RunnerPoolingSprites* piece : pieces) {
        if (piece->hasLeftWindow()) piece->ReleaseForPooling();
    }
    // Goes by the mark and not by the position, so a piece that was released elsewhere is dropped
    // here too.
    std::erase_if(pieces, [](const RunnerPoolingSprites* piece) { return !piece->IsUsedFromPooling(); });
}

}  // namespace mippo
