#pragma once

#include "ui/alerts/GenericAlert.h"

namespace mippo {

/// The offer to play on for a few diamonds. It has one outcome: exactly one of its callbacks runs, once.
/// Closing the alert is left to them (`slideOut`).
class ReviveAlert : public GenericAlert {
public:
    using Callback = std::function<void(ReviveAlert&)>;

    /// `onRevive` follows the payment; `onGiveUp` answers the main button, the cross and a tap outside.
    static Ref<ReviveAlert> createReviveAlert(Callback onRevive, Callback onGiveUp);
    ReviveAlert(Callback onRevive, Callback onGiveUp);

    /// Pays, or opens the diamond shop when the diamonds do not cover the price.
    void menuPressed();
    bool isSettled() const { return settled_; }

    MenuItem* crystalsBox = nullptr;
    GameButton* priceButton = nullptr;
    /// In diamonds.
    const int price;

private:
    void giveUp();

    Callback onRevive_;
    Callback onGiveUp_;
    bool settled_ = false;
};

}  // namespace mippo
