/*
 * Makes one-button dialogs from pairs of a text id and an English text; the caller receives the
 * alert unattached and has to add it to a node for it to show.
 */
#include "ui/alerts/Notices.h"

namespace mippo {

Ref<GenericAlert> makeNotice(const TextId& title, const TextId& text) {
    return GenericAlert::createGenericAlert(localized(title), localized(text), LocalizedString("0335", "OK"));
}

Ref<GenericAlert> makeNotEnoughEnergyAlert() {
    return makeNotice({"0094", "Not enough Energy"},
                      {"0093", "Mippo is tired. You need to refill his energy to play again."});
}

Ref<GenericAlert> makeNotEnoughAlert(Currency currency) {
    // A currency other than cheese gets the diamond message.
    if (currency == Currency::Cheese)
        return makeNotice({"0071", "Not enough cheese"}, {"0069", "Get more cheese and come back!"});
    return makeNotice({"0072", "Not enough diamonds"}, {"0070", "Get more diamonds and come back!"});
}

}  // namespace mippo
