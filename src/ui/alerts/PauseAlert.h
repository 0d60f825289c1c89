#pragma once

#include "ui/alerts/GenericAlert.h"

namespace mippo {

/// The pause dialog of all three modes. The mode pauses itself and adds the alert to its layer; when the player
/// continues, the alert toggles the runner's pause and sends `events::kUnpauseGame`, once.
class PauseAlert : public GenericAlert {
public:
    enum class Button { Continue = 1, Abandon = 11, Replay = 12, Help = 13, Sound = 14, ReplayRefused = 99 };

    static Ref<PauseAlert> createPauseAlert() { return make<PauseAlert>(); }
    PauseAlert();

    /// The layer's pause alert, if it has one that is not already sliding out.
    static PauseAlert* shownOn(const Node& layer);

    /// Does what that button does.
    void closeAlert(Button button);
    /// Every way of closing continues play.
    void closeAlert(CloseReason reason) override;

private:
    MenuItem* addRowButton(int column, std::string_view frameName, Button button);
    void abandon();
    void replay();
    void toggleSound();

    MenuItem* soundItem_ = nullptr;
    bool soundOn_;
};

}  // namespace mippo
