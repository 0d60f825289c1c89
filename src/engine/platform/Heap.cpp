#include "engine/platform/Heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <utility>

namespace mippo {

void prepareHeapForPictures() {
#ifdef __GLIBC__
    static bool prepared = false;
    if (std::exchange(prepared, true)) return;

    // Only addresses: no memory is used until it is touched.
    constexpr int kHeapBytes = 768 << 20;
    const bool tuned = mallopt(M_MMAP_MAX, 0) && mallopt(M_ARENA_MAX, 1) && mallopt(M_TRIM_THRESHOLD, kHeapBytes * 2);
    // Volatile, or the compiler would drop a block that is never used.
    auto* volatile block = tuned ? static_cast<char*>(std::malloc(kHeapBytes)) : nullptr;
    if (!block) return;

    const std::uintptr_t page = getpagesize();
    madvise(block + page - reinterpret_cast<std::uintptr_t>(block) % page, kHeapBytes - page, MADV_HUGEPAGE);
    std::free(block);
#endif
}

}  // namespace mippo
