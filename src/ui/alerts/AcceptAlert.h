#pragma once

#include "ui/alerts/GenericAlert.h"

namespace mippo {

/// Asks the player to accept the terms of use, and closes in no other way.
class AcceptAlert : public GenericAlert {
public:
    static Ref<AcceptAlert> createAcceptAlert() { return make<AcceptAlert>(); }
    AcceptAlert();

    void closeAlert(CloseReason) override {}
    void acceptAlert(CloseReason reason);
    static void gotoTerms();
    static void gotoPrivacy();

    GameButton* termsButton = nullptr;
    GameButton* policyButton = nullptr;
    GameButton* acceptButton = nullptr;

private:
    GameButton* addLink(std::string_view text, Vec2 position, Vec2 anchor, MenuItem::Callback open);
};

}  // namespace mippo
