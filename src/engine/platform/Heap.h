#pragma once

namespace mippo {

/// Has the C library serve large blocks from one reused heap of huge pages. Every change of mode allocates and frees
/// a hundred megabytes of pixels, and by default faulting each small page in anew costs more than decoding them.
void prepareHeapForPictures();

}  // namespace mippo
