#pragma once

#include "services/java/AdsHandler.h"
#include "services/text/Localized.h"
#include "ui/alerts/GenericAlert.h"

namespace mippo {

/// The energy shop. An offer that would change nothing takes no diamonds.
class EnergyAlert : public GenericAlert, public AdsListener {
public:
    /// The day's offer has no button.
    enum class Offer { OneLife = 1, Video = 3, FiveSlots = 5, WholeDay = 24 };

    static Ref<EnergyAlert> createEnergyAlert() { return make<EnergyAlert>(); }
    EnergyAlert();
    ~EnergyAlert() override;

    void menuPressed(Offer offer);
    void onRewardResult(bool rewarded) override;
    void onRewardLoaded(bool) override {}

    // Null when not on offer.
    MenuItem* refillButton = nullptr;
    MenuItem* videoButton = nullptr;
    MenuItem* slotsButton = nullptr;
    bool videoPending = false;

private:
    MenuItem* addOffer(Offer offer, const TextId& text);
    void setVideoPending(bool pending);

    int rows_ = 0;
};

}  // namespace mippo
