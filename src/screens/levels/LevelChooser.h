#pragma once

#include <optional>

#include "engine/scene/Layer.h"
#include "services/LevelId.h"
#include "services/text/Localized.h"

namespace mippo {

/// A screen on which the player picks a level: the checks, and the way in.
class LevelChooser : public Layer {
public:
    /// Starts the level, by way of its card shop if it has one, or says why it cannot be played.
    void gotoLevel(LevelId level);
    /// Follows the loading overlay.
    virtual void startLevel(LevelId level);

    /// While the loading overlay runs.
    bool levelStarting = false;

protected:
    static constexpr TextId kNotReachedYet{"0035", "You need to complete previous levels first!"};

    /// What keeps the player out of a level that exists, if anything.
    virtual std::optional<TextId> refusalOf(LevelId level) const = 0;
    /// The level has passed its checks; whatever this sets in the store is flushed with it.
    virtual void onLevelChosen() {}
};

}  // namespace mippo
