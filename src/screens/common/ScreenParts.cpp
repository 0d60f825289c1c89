/*
 * Builds small pieces that screens share: titles laid out around the back button and a currency
 * box, a number badge, and short cuts for leaving a screen or going to the shop. The three title
 * functions build on one another, each adding one rule to the one before.
 */
#include "screens/common/ScreenParts.h"

#include <algorithm>

#include "engine/Engine.h"
#include "services/Services.h"
#include "ui/Widgets.h"
#include "ui/alerts/Notices.h"

namespace mippo {

Label* addTitle(Node& screen, std::string_view text, float fontSize, const MenuItem& backButton) {
    const Size window = windowSize();
    // Taking two button widths off keeps the centred box clear of the button: a window of 1000 and
    // a button of 80 leave 840.
    return screen.addChild(makeLabel(text, {.size = fontSize,
                                            .box = {window.width - 2 * backButton.width(), backButton.height()},
                                            .outline = 2,
                                            .anchor = anchor::kTop,
                                            .position = {window.width / 2, window.height - kScreenMargin}}));
}

Label* addTitleBeside(const Node& currencyBox, Node& screen, std::string_view text, const MenuItem& backButton) {
    constexpr float kHalfLongestTitle = 140;
    Label* title = addTitle(screen, text, 30, backButton);
    // The title is anchored at its middle, so half its width has to fit to the left of the
    // currency box.
    title->setX(std::min(title->x(), currencyBox.bounds().left() - kHalfLongestTitle));
    return title;
}

void addTitleIfRoom(const Node& currencyBox, Node& screen, std::string_view text, const MenuItem& backButton) {
    constexpr float kNarrowestWindow = 950;
    addTitleBeside(currencyBox, screen, text, backButton)->setVisible(windowSize().width >= kNarrowestWindow);
}

CountBadge::CountBadge() {
    // The picture gives the badge its size, which the label's box uses next.
    setSize(addSprite(*this, "box_level.png", {}, anchor::kBottomLeft)->size());
    label_ = addChild(makeLabel("", {.size = 30, .box = size(), .outline = 1, .anchor = anchor::kBottomLeft}));
    setVisible(false);
}

void CountBadge::setCount(int count) {
    setVisible(count > 0);
    label_->setText(std::to_string(count));
}

void closeScreen() {
    Utils::playSound(sounds::kMenuClose);
    stage().pop();
}

void sendToShopFor(Currency currency) {
    routes::openDiamondShop(ShopPage::Everything)->addChild(makeNotEnoughAlert(currency), GenericAlert::kZ);
}

std::pair<const std::string, std::string> diamondsParameter() {
    return {"coins", std::to_string(wallet::balance(Currency::Diamonds))};
}

}  // namespace mippo
