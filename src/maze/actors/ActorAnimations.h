#pragma once

#include <map>
#include <string>

#include "engine/action/Animation.h"

namespace mippo {

/// Animation ids, the same for every actor. Those that have eight directions are the first of eight.
namespace anim {
inline constexpr int kNone = -1;
inline constexpr int kWalk = 0;
inline constexpr int kIdle = 8;
inline constexpr int kIdleDown = 12;
inline constexpr int kLeap = 16;
inline constexpr int kStunned = 24;
inline constexpr int kHitRight = 25;
inline constexpr int kFight = 26;
inline constexpr int kDeath = 27;
inline constexpr int kEyes = 28;
inline constexpr int kLanding = 29;

constexpr bool isWalk(int id) { return id >= kWalk && id < kIdle; }
/// Walking or idle: the id then tells which way the actor looks.
constexpr bool hasDirection(int id) { return id >= kWalk && id < kLeap; }
}  // namespace anim

/// An actor's animations by id, each with its own frame delay and perhaps a sound.
class ActorAnimations {
public:
    void setAnimation(int id, const Ref<Animation>& animation) {
        delays_[id] = animation->delay;
        animations_[id] = animation;
    }
    /// With its own delay put back; null for an id that the actor lacks.
    Ref<Animation> getAnimation(int id) const {
        if (!animations_.contains(id)) return nullptr;
        animations_.at(id)->delay = delays_.at(id);
        return animations_.at(id);
    }

    void setSound(int id, std::string sound) { sounds_[id] = std::move(sound); }
    /// Empty when there is none.
    std::string getSound(int id) const { return sounds_.contains(id) ? sounds_.at(id) : std::string(); }

private:
    std::map<int, float> delays_;
    std::map<int, Ref<Animation>> animations_;
    std::map<int, std::string> sounds_;
};

}  // namespace mippo
