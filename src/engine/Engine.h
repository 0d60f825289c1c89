#pragma once

// All that a screen usually needs. Headers of the game include only the parts that they name.
#include "engine/action/Actions.h"
#include "engine/action/Animation.h"
#include "engine/core/Format.h"
#include "engine/io/Store.h"
#include "engine/scene/ColourLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
