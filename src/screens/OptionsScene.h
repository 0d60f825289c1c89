#pragma once

#include "services/Keys.h"
#include "services/java/WrapperX.h"
#include "services/text/Localized.h"
#include "ui/GameButton.h"

namespace mippo {

/// The switches for sound and music, and the choice of language.
class OptionsScene : public Layer, public WrapperXDelegate {
public:
    static Ref<Scene> scene() { return make<Scene>(make<OptionsScene>()); }
    OptionsScene();

    /// Builds the page afresh, in the current language.
    void refreshPage();
    static void backToMenu();
    void handleSound();
    void handleMusic();
    void changeLang();

    // Their buttons are on the page, but hidden.
    static void gotoPolicy();
    static void gotoTerms();
    static void gotoInvite();
    static void gotoMoreGames();

private:
    /// Two buttons in one place, of which one shows.
    struct Switch {
        GameButton* on = nullptr;
        GameButton* off = nullptr;

        void show(bool isOn) const;
    };

    GameButton* addRow(int row, ButtonSkin skin, const TextId& text, MenuItem::Callback onTap);
    Switch addSwitch(int row, const TextId& onText, const TextId& offText, const MenuItem::Callback& onTap);
    void addFooter();

    Node* page_ = nullptr;
    Menu* menu_ = nullptr;
    Switch sound_;
    Switch music_;
};

}  // namespace mippo
