#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/io/Store.h"

namespace mippo {

/// Changes a stored count without flushing. It stays from 0 to the largest number that can be stored.
inline void changeCount(const StoreKey<int>& key, int by) {
    store.set(key, static_cast<int>(std::clamp<std::int64_t>(std::int64_t{store.get(key)} + by, 0, INT32_MAX)));
}

/// The same, saved at once.
inline void addToCount(const StoreKey<int>& key, int amount) {
    changeCount(key, amount);
    store.flush();
}

}  // namespace mippo
