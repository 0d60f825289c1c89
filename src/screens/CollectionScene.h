#pragma once

#include <vector>

#include "screens/common/CrystalsBox.h"
#include "screens/common/Pager.h"
#include "screens/common/ScreenParts.h"
#include "services/java/WrapperX.h"

namespace mippo {

/// What the player has gathered, on four tabs.
class CollectionScene : public Layer, public WrapperXDelegate {
public:
    enum class Tab { Cards = 0, Achievements = 1, Costumes = 2, Word = 3 };

    static Ref<Scene> scene() { return make<Scene>(make<CollectionScene>()); }
    CollectionScene();

    void menuPressed(Tab tab);
    /// Claims an achievement, or buys or puts on a costume.
    void itemPressed(ScrollItem& card);
    void claimWord(MenuItem& button);
    /// Rebuilds the badges and the current tab from the store.
    void refreshPage();
    void refreshBadge();

    Tab currentTab = Tab::Cards;
    Pager* pager = nullptr;
    Menu* buttonMenu = nullptr;
    MenuItem* backItem = nullptr;
    CrystalsBox* currencyBox = nullptr;
    CountBadge* achievementBadge = nullptr;
    CountBadge* wordBadge = nullptr;

protected:
    void onEnter() override;

private:
    void addTabs(float left);
    CountBadge* addBadge(Tab tab);
    void showWordHunt();
    void claimAchievement(ScrollItem& card);
    void chooseCostume(const ItemRecord& record);

    std::vector<MenuItem*> tabs_;
};

}  // namespace mippo
