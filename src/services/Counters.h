#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/io/Store.h"

namespace mippo {

/// A count that a damaged save holds below 0 reads as none, so that what is added to it is added whole.
inline int storedCount(const StoreKey<int>& key) { return std::max(store.get(key), 0); }

/// Changes a stored count without flushing. It stays from 0 to the largest number that can be stored.
inline void changeCount(const StoreKey<int>& key, int by) {
    store.set(key, static_cast<int>(std::clamp<std::int64_t>(std::int64_t{storedCount(key)} + by, 0, INT32_MAX)));
}

/// The same, saved at once.
inline void addToCount(const StoreKey<int>& key, int amount) {
    changeCount(key, amount);
    store.flush();
}

}  // namespace mippo
