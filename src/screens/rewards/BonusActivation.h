#pragma once

#include <functional>
#include <vector>

#include "ui/ScrollItem.h"

namespace mippo {

/// A chest that shakes, bursts open and shows the cards it held. The cards are the caller's to grant.
class BonusActivation : public Layer {
public:
    enum class Button { Close = 1, NextLevel = 13 };

    /// Hidden until started. Two rewards or more get the golden chest.
    static Ref<BonusActivation> createBonusActivation(int rewardCount, std::string_view title);
    /// A chest under its usual title, already opening on these cards, of which there may be none.
    static Ref<BonusActivation> opening(const std::vector<ItemRecord>& rewards, int diamonds = 0);
    BonusActivation(int rewardCount, std::string_view title);

    /// With diamonds, which are stored at once, it also offers the next level. `onClose` replaces the removal.
    void startActivation(const std::vector<ItemRecord>& rewards, std::function<void()> onClose, int diamonds);
    void itemPressed(Button button);

    /// Whether closing it leads to the main menu.
    bool backToMenu = false;

private:
    void layOutCards(const std::vector<ItemRecord>& rewards);
    void grantDiamonds(int diamonds);
    void offerNextLevel();
    void continueActivation();
    void burstOpen();
    void showRewards();

    const bool golden_;
    int step_ = 0;
    bool running_ = true;
    std::function<void()> onClose_;
    std::vector<ScrollItem*> cards_;
    /// Below 1 when the row of cards would be wider than the window.
    float cardScale_ = 1;
    Sprite* chest_ = nullptr;
    Sprite* flash_ = nullptr;
    Sprite* glow_ = nullptr;
    Label* title_ = nullptr;
    Menu* closeMenu_ = nullptr;
};

}  // namespace mippo
