#pragma once

#include "services/Keys.h"
#include "services/Utils.h"

namespace mippo {

/// Sends an analytics event with the player's diamonds and the level added to its parameters.
inline void reportRunnerEvent(std::string_view event, EventParameters parameters = {}) {
    parameters["coins"] = std::to_string(store.get(keys::kDiamonds));
    parameters["level"] = std::to_string(store.get(keys::kCurLevel));
    Utils::sendFlurry(event, parameters);
}

}  // namespace mippo
