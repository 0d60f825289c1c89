/*
 * Shares the indexes of a loop between the calling thread and helpers borrowed from a pool of
 * cores that the whole program has in common. The caller works too, so nested calls advance even
 * when no core is idle.
 */
#include "bake/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <semaphore>
#include <thread>
#include <vector>

namespace mippo::bake {
namespace {

// One core is left out for the thread that calls. `hardware_concurrency` may return 0, hence the
// minimum.
std::counting_semaphore<> idleCores(std::max(1u, std::thread::hardware_concurrency()) - 1);

}  // namespace

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::exception_ptr failure;
    std::once_flag firstFailure;
    const auto workOnNext = [&] {
        const std::size_t index = next++;
        if (index >= count) return false;
        try {
            work(index);
        } catch (...) {
            std::call_once(firstFailure, [&] { failure = std::current_exception(); });
            next = count;
        }
        return true;
    };

    std::vector<std::jthread> helpers;
    do {
        // Tried again after each index, to pick up cores freed meanwhile. With a count of 1 no
        // helper starts, as 0 + 0 + 1 < 1 fails.
        while (next + helpers.size() + 1 < count && idleCores.try_acquire()) {
            helpers.emplace_back([&] {
                while (workOnNext()) continue;
                idleCores.release();
            });
        }
    } while (workOnNext());
    // Joins the helpers, which use the locals above and may still set `failure`.
    helpers.clear();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace mippo::bake
