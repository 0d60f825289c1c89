#pragma once

#include "engine/scene/Layer.h"
#include "services/Wallet.h"

namespace mippo {

/// Announces a reward with three seconds of bursting diamonds or cheese. A tap closes it at once.
class CrystalsAnim : public Layer {
public:
    /// With `apply`, both amounts are added to the stored totals now.
    static Ref<CrystalsAnim> createCrystalsAnim(Amounts amounts, bool apply = true);
    CrystalsAnim(Amounts amounts, bool apply);

    void closeAnim() { removeFromParent(); }

private:
    void addLight();
    void addText();
    void animTimer();
    void throwPiece(std::string_view frameName);

    Amounts amounts_;
    int ticksLeft_ = 30;
};

}  // namespace mippo
