#pragma once

namespace mippo {

/// Has the C library give each large block, such as a picture's pixels or a texture, a mapping of its own. Freed, it
/// goes back to the system at once; in the heap it would leave a hole that stays resident, and decoding a sheet takes
/// twice its size for a moment.
void prepareHeapForPictures();

}  // namespace mippo
