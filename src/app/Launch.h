#pragma once

#include "engine/scene/Layer.h"

// What the application needs of the folders below it. Defined in Routes.cpp, the one file that includes them all.
namespace mippo {

/// The boot splash.
Ref<Scene> firstScene();

/// Creates the message bus and then the runner's data, which listens on it.
void startLongLivedServices();
/// Destroys them in the opposite order.
void stopLongLivedServices();

}  // namespace mippo
