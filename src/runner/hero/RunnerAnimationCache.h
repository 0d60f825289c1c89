#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/action/Animation.h"
#include "runner/RunnerSingleton.h"

namespace mippo {

/// The hero's animations, built once a run.
class RunnerAnimationCache final : public RefCounted, public RunnerSingleton<RunnerAnimationCache> {
public:
    /// Replaces an earlier animation of that name.
    void Add(const std::string& name, const Ref<Animate>& animation) { animations_[name] = animation; }
    /// Null when there is none.
    Animate* Get(std::string_view name) const {
        const auto found = animations_.find(name);
        return found == animations_.end() ? nullptr : found->second.get();
    }
    /// Lets go of every animation.
    void Free() { animations_.clear(); }

private:
    std::map<std::string, Ref<Animate>, std::less<>> animations_;
};

}  // namespace mippo
