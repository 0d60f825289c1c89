#include "engine/core/Ref.h"

namespace mippo {

void RefCounted::release() const {
    if (--references_ > 0) return;
    // A destructor may still hand out `this` for a moment, which must not destroy the object a second time.
    references_ = 1;
    delete this;
}

}  // namespace mippo
