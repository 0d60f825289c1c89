#pragma once

#include <functional>
#include <string_view>

struct SDL_Window;
struct SDL_SysWMmsg;

// Left alone, Xlib ends the process from inside a frame when the display goes away, and again on an error about a
// window that another program destroyed, while the scenes still stand and nothing is saved.
namespace mippo {

enum class WindowLoss { NotLost, DisplayGone, WindowDestroyed };

/// Before the display is opened. From then on an error about the window that another program destroyed only marks it
/// lost, for the frame loop to end the game as a quit does.
void watchTheDisplay();
/// From here on, a display that goes away, under the game's window or under a message box, ends the process without
/// Xlib's words about it: the game has its own line for why it ends.
void hushBrokenConnections();
/// A display that has gone away cannot be used any further, not even to return to the frame loop: `end` ends the game
/// on the spot, wherever Xlib finds out, and then the process ends. Nothing stops the game to give it that chance.
void endOnLostDisplay(std::function<void()> end);
/// Once the window is made.
void watchTheWindow(SDL_Window* window);
/// Finds out whether the display has gone, before the GL driver hands it a picture: a driver that is the first to
/// find out then may never return.
void checkTheDisplay();
/// One of the display's own events.
void noticeDisplayEvent(const SDL_SysWMmsg& message);

WindowLoss windowLoss();
/// Why the window is lost, for the player.
std::string_view reasonFor(WindowLoss loss);

}  // namespace mippo
