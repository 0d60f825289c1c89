#pragma once

#include <vector>

#include "screens/common/CrystalsBox.h"
#include "services/LevelId.h"
#include "ui/ScrollItem.h"

namespace mippo {

/// The card shop before a maze. It deals the player's cards into their slots; those on the table count for the level.
class ShopScene : public Layer {
public:
    enum class Button { Play = 1, Shuffle = 2, BuyCards = 3, Back = -99 };

    static Ref<Scene> scene(LevelId level, bool noBack) { return make<Scene>(make<ShopScene>(level, noBack)); }
    ShopScene(LevelId level, bool noBack);

    void menuPressed(Button button);
    /// Buys the slot that the card offers.
    void itemPressed(const ScrollItem& offer);
    static void helpPressed();

    /// The three places on the table: the slots' cards, then the offers of further slots.
    const std::vector<ScrollItem*>& table() const { return table_; }

protected:
    void onEnter() override { currencyBox_->updateCrystalsBox(); }

private:
    void addControls(Menu& menu);
    GameButton* addTextButton(Menu& menu, ButtonSkin skin, std::string_view text, Button button);
    void showControls(bool shown);

    /// Deals anew, keeping the locked cards.
    void refreshPage();
    void layOut(const ItemRecord& record);
    /// Turns the dealt cards over.
    void activateCards();
    /// For each place, the id of its locked card, or `kNoCard`.
    std::vector<int> lockedCards() const;

    void play();
    void startLevel();
    void shuffle();
    void leave();

    const LevelId level_;
    std::vector<ScrollItem*> table_;
    MenuItem* backButton_ = nullptr;
    MenuItem* playButton_ = nullptr;
    GameButton* shuffleButton_ = nullptr;
    GameButton* buyButton_ = nullptr;
    Label* shuffleLabel_ = nullptr;
    CrystalsBox* currencyBox_ = nullptr;
    std::size_t shuffles_ = 0;
    bool starting_ = false;
    bool cardsReady_ = false;
};

}  // namespace mippo
