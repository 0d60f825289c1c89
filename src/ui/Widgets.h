#pragma once

#include <string_view>

#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

// The small pieces that every screen is put together from.
namespace mippo {

/// The gap between the corner buttons and the edge of the safe area.
inline constexpr float kScreenMargin = 10;

Sprite* addSprite(Node& parent, std::string_view frameName, Vec2 position, Vec2 anchor = anchor::kCentre);
/// A tiny, transparent sprite, about to grow and fade in.
Sprite* addUnseenSprite(Node& parent, std::string_view frameName, Vec2 position);
void makeUnseen(Node& node);
/// Scales the node, each way, to the window's size.
void stretchOverWindow(Node& node);
/// A word as a row of dice across the middle of the window, at that height.
std::vector<Sprite*> addLetterDice(Node& parent, std::string_view word, float y);

MenuItem* addButton(Menu& menu, std::string_view frameName, Vec2 position, MenuItem::Callback onTap,
                    Vec2 anchor = anchor::kCentre);
/// The arrow in the top-left corner.
MenuItem* addBackButton(Menu& menu, MenuItem::Callback onTap);
/// Makes a window-sized overlay take every touch that its later children do not.
void addTapCatcher(Node& overlay, MenuItem::Callback onTap);
void setButtonPicture(MenuItem& button, std::string_view frameName);

/// Frames 1 to `last` of a pattern such as "zorv_run_%02d.png", over and over.
Ref<Action> loopFrames(std::string_view nameFormat, int last, float secondsPerFrame = 0.05f);
/// The side-on run of the costume in use, over and over.
Ref<Action> loopHeroRun();
/// Scales to `first` and then to `second`, over and over.
Ref<Action> pulse(float secondsEachWay, float first, float second);

}  // namespace mippo
