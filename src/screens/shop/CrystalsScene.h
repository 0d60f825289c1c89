#pragma once

#include "screens/common/CrystalsBox.h"
#include "screens/common/Pager.h"
#include "services/Wallet.h"
#include "services/java/WrapperX.h"

namespace mippo {

/// The shop that trades cheese for diamonds and card boxes. Other screens push it, also from inside a level.
class CrystalsScene : public Layer, public WrapperXDelegate {
public:
    static Ref<Scene> scene(ShopPage page) { return make<Scene>(make<CrystalsScene>(page)); }
    explicit CrystalsScene(ShopPage page);

    static void closePage();
    /// Buys what the card offers.
    void itemPressed(const ScrollItem& card);
    /// Shows the diamonds that a real-money purchase has brought.
    void iapCompleted();
    void iapFailed() {}

    Pager* pager = nullptr;
    CrystalsBox* currencyBox = nullptr;

private:
    /// Says so when the player cannot.
    bool canAfford(Currency currency, int cost);
    void buyBox(const ItemRecord& box);
};

}  // namespace mippo
