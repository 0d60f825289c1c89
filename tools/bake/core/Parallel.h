#pragma once

#include <cstddef>
#include <functional>

namespace mippo::bake {

/// Calls `work` with every index below `count`, on as many cores as are idle; calls may be nested.
/// After an exception no further index is begun, and the first exception is thrown again here.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace mippo::bake
