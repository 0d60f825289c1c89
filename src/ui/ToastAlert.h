#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

namespace mippo {

/// The game's one message strip. Screens borrow it; it closes on a tap, or by itself after three seconds.
class ToastAlert : public Node {
public:
    /// The z at which screens add it.
    static constexpr int kZ = 90;

    /// Makes the toast, in the current language's font, unless there is one.
    static void initialize();
    /// Takes the toast off its screen and destroys it.
    static void finalize();
    /// Null before `initialize`.
    static ToastAlert* getInstance();
    /// Forgets the toast, leaving it to its screen.
    static void null();

    /// Slides the text in over `host`; false, and nothing happens, while a toast is showing.
    static bool showOn(Node& host, std::string_view text, bool autoClose = true);

    ToastAlert();

    /// These give false while a toast is showing. On true the caller adds the toast to its screen.
    bool showToastAlert(std::string_view text, bool autoClose);
    bool showToastAlertAtPos(std::string_view text, bool autoClose, float y, Vec2 anchor);
    /// Closes it, unless the click comes too soon after another.
    void closeAlert();
    /// Takes it off the screen at once.
    void toastOut();

    bool showing = false;
    Sprite* boxSprite = nullptr;
    Label* label = nullptr;
    MenuItem* boxItem = nullptr;
    Menu* menu = nullptr;
    bool placedAtPos = false;
    Vec2 restPosition;

protected:
    // A toast on a scene that has gone, or is covered, is free for the next screen to borrow.
    void onEnter() override { showing = true; }
    void onExit() override { showing = false; }

private:
    bool prepare(std::string_view text, bool autoClose, Vec2 anchor);
};

}  // namespace mippo
