#pragma once

#include "screens/common/CrystalsBox.h"
#include "screens/common/Pager.h"
#include "services/Wallet.h"
#include "services/java/WrapperX.h"

namespace mippo {

/// The shop that trades cheese for diamonds and card boxes. Other screens push it, also from inside a level.
class CrystalsScene : public Layer, public WrapperXDelegate {
public:
    /// What a card's button does. Every card on sale buys.
    enum class Press { Buy = 1, Close = 2 };

    static Ref<Scene> scene(ShopPage page) { return make<Scene>(make<CrystalsScene>(page)); }
    explicit CrystalsScene(ShopPage page);

    static void closePage();
    /// Buys what the card offers.
    void itemPressed(const ScrollItem& card, Press kind = Press::Buy);
    /// Shows the diamonds that a real-money purchase has brought.
    void iapCompleted();
    void iapFailed() {}

    /// What is on sale, from left to right.
    const std::vector<ItemRecord> records;
    Pager* pager = nullptr;
    Menu* buttonMenu = nullptr;
    MenuItem* backItem = nullptr;
    CrystalsBox* currencyBox = nullptr;

private:
    /// Says so when the player cannot.
    bool canAfford(Currency currency, int cost);
    void buyBox(const ItemRecord& box);
};

}  // namespace mippo
