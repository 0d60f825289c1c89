#include "engine/platform/Heap.h"

#include <malloc.h>

namespace mippo {

void prepareHeapForPictures() {
#ifdef __GLIBC__
    // Fixed, so that the library does not raise it after the first large block is freed.
    constexpr int kOwnMappingBytes = 4 << 20;
    // Small blocks come and go at the top of the heap; giving it back each time would only map it in again.
    constexpr int kKeptAtTopBytes = 64 << 20;
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    mallopt(M_TRIM_THRESHOLD, kKeptAtTopBytes);
    // Fewer heaps to leave holes in, with the decoding threads.
    mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace mippo
