#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "services/Routes.h"

namespace mippo {

/// The cheese and diamond totals in the top-right corner, always up to date. Add it to a menu.
class CrystalsBox : public MenuItem {
public:
    /// An enabled box wears a plus badge and opens the diamond shop when tapped.
    static Ref<CrystalsBox> createCrystalsBox(bool enabled) { return make<CrystalsBox>(enabled); }
    explicit CrystalsBox(bool enabled);

    void updateCrystalsBox();
    void update(float) override { updateCrystalsBox(); }
    void menuPressed();

    Sprite* boxBackground = nullptr;
    Label* cheeseLabel = nullptr;
    Label* diamondLabel = nullptr;
    ShopPage shopPage = ShopPage::Everything;

private:
    Label* addTotal(Rect box, std::string_view iconName, float iconX);
};

}  // namespace mippo
