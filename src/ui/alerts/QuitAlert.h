/*
 * Turns the base dialog into a yes-or-no question, in which refusals pass through the closeAlert
 * override and yesPressed leaves the game.
 */
#pragma once

#include "ui/alerts/GenericAlert.h"

namespace mippo {

/// Asks whether to leave the game.
class QuitAlert : public GenericAlert {
public:
    static Ref<QuitAlert> createQuitAlert() { return make<QuitAlert>(); }
    QuitAlert();

    void closeAlert(CloseReason reason) override;
    static void yesPressed();

    Node* yesSprite = nullptr;
    Node* noSprite = nullptr;
    MenuItem* yesItem = nullptr;
    MenuItem* noItem = nullptr;
};

}  // namespace mippo
