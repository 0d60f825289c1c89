#pragma once

// All that a screen's source file usually needs of the services.
#include "services/Energy.h"
#include "services/Events.h"
#include "services/Keys.h"
#include "services/Routes.h"
#include "services/Sounds.h"
#include "services/Utils.h"
#include "services/Wallet.h"
#include "services/text/Labels.h"
#include "services/text/Localized.h"
