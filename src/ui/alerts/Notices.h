#pragma once

#include "services/Wallet.h"
#include "services/text/Localized.h"
#include "ui/alerts/GenericAlert.h"

// The plain messages that several screens show.
namespace mippo {

Ref<GenericAlert> makeNotice(const TextId& title, const TextId& text);
Ref<GenericAlert> makeNotEnoughEnergyAlert();
Ref<GenericAlert> makeNotEnoughAlert(Currency currency);

}  // namespace mippo
