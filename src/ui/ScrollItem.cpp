/*
 * Builds a card in two stages: the constructor makes the parts and sets their first visibility,
 * then updateItem applies the state held in the record. Later changes take the same path, as
 * activate and handleLock write to the card's own record before the parts are redrawn. The type,
 * read at construction, picks the branches. Badges and stars sit apart in `emblems_`, so a redraw
 * can throw them away and make them again.
 */
#include "ui/ScrollItem.h"

#include <algorithm>

#include "engine/graphics/FrameCache.h"
#include "services/Services.h"
#include "ui/Widgets.h"

namespace mippo {
namespace {

constexpr float kIconY = 228;
constexpr Colour kFlagColour{67, 236, 67};
constexpr std::string_view kFacesByRarity[] = {"card_green.png", "card_blue.png", "card_purple.png"};

// Types not listed get Yellow, the one skin that addButtons draws at 0.7 of its size.
ButtonSkin skinFor(ItemType type) {
    switch (type) {
        case ItemType::CardBox:
        case ItemType::DiamondsForCheese: return ButtonSkin::SmallCheesePrice;
        case ItemType::CheeseForDiamonds:
        case ItemType::Costume: return ButtonSkin::SmallDiamondPrice;
        case ItemType::CardSlot: return ButtonSkin::DiamondPrice;
        default: return ButtonSkin::Yellow;
    }
}

/// The description ends above whatever stands at the foot of the card.
float descriptionHeight(ItemType type) {
    switch (type) {
        case ItemType::Card:
        case ItemType::CardSlot: return 116;
        case ItemType::Achievement: return 36;
        case ItemType::Costume: return 48;
        default: return 55;
    }
}

}  // namespace

Ref<ScrollItem> ScrollItem::createScrollItem(int index, ItemRecord record) {
    return make<ScrollItem>(index, std::move(record));
}

// `type` is declared ahead of `record`, so it is read from the parameter before that is moved
// away; swapping the two members would break this. Inside the body the name `record` still means
// the emptied parameter, so the record is read in the methods called from there, which see the
// member.
ScrollItem::ScrollItem(int index, ItemRecord record)
    : Sprite("box_small.png"), index(index), type(record.type()), record(std::move(record)) {
    setAnchor(anchor::kTopLeft);
    // Stretches the picture to kSize whatever its own size: one 130 wide is scaled by 2 across.
    // Without a frame there is no picture size to divide by.
    if (frame()) setScale(kSize.width / width(), kSize.height / height());
    addPictureAndTexts();
    addValue();
    addButtons();
    emblems_ = addChild(make<Node>());
    updateItem();
}

void ScrollItem::addPictureAndTexts() {
    titleLabel =
        addChild(makeLabel(record.text(item::kTitle), {.size = 24,
                                                       .box = {200, 60},
                                                       .outline = 1,
                                                       .anchor = anchor::kBottom,
                                                       .position = atHeight(type == ItemType::Card ? 283 : 303)}));
    // A name without a loaded frame leaves `icon` null, so showCardFace and showAchievement test
    // it before use.
    if (frameCache().contains(record.text(item::kIcon))) {
        icon = addSprite(*this, record.text(item::kIcon), atHeight(kIconY));
        icon->setVisible(type != ItemType::CardSlot);
    }
    if (type == ItemType::None) addSprite(*this, "card_vacant.png", atHeight(kIconY));

    flagLabel = addChild(
        makeLabel(record.text(item::kFlag),
                  {.size = 36, .box = {240, 140}, .outline = 1, .colour = kFlagColour, .position = atHeight(kIconY)}));
    flagLabel->setVisible(type == ItemType::DiamondsForMoney);
    if (flagLabel->isVisible()) flagLabel->run(pulse(0.3f, 1.2f, 1));

    descLabel = addChild(makeLabel(record.text(item::kDesc), {.size = 24,
                                                              .box = {220, descriptionHeight(type)},
                                                              .vertical = VAlign::Top,
                                                              .anchor = anchor::kTop,
                                                              .position = atHeight(142)}));
}

// The currency icon has two roles. On a costume it is the mark that activate shows from kInUse on;
// on other types it is the coin or diamond beside the value, and only an achievement shows it.
void ScrollItem::addValue() {
    if (type == ItemType::Costume) {
        currencyIcon = addSprite(*this, "button_yes.png", atHeight(60));
    } else {
        const bool paysDiamonds = record.number(item::kMode) == item::kPaysDiamonds;
        currencyIcon = addSprite(*this, paysDiamonds ? "diamond.png" : "coin.png", {77, 66});
    }
    currencyIcon->setScale(0.7f);
    currencyIcon->setVisible(type == ItemType::Achievement);

    valueLabel =
        addChild(makeLabel(record.text(item::kValue),
                           {.size = 44, .box = {240, 50}, .outline = 1, .position = atHeight(66) + Vec2{10, 0}}));
    valueLabel->setVisible(type == ItemType::Achievement);
}

void ScrollItem::addButtons() {
    menu = addChild(make<Menu>());
    button = menu->addChild(GameButton::createGameButton(skinFor(type), record.text(item::kButton)));
    button->placeAt(atHeight(type == ItemType::CardSlot ? 188 : 28), anchor::kBottom);
    button->setScale(button->skin == ButtonSkin::Yellow ? 0.7f : 1);
    // An achievement's button stays hidden until showAchievement reveals it at kReached. A card
    // has its lock instead.
    button->setVisible(type != ItemType::Achievement && type != ItemType::Card);

    lockItem = addButton(*menu, "lock_off.png", {215, kIconY}, [this] { handleLock(); });
    lockItem->setVisible(type == ItemType::Card);
}

// Stores the state for every type, but only cards, achievements and costumes change their look
// here. The lock is not touched; updateItem brings it into line with the new state.
void ScrollItem::activate(int state) {
    record.setNumber(item::kActive, state);
    if (type == ItemType::Card) {
        showCardFace(state != item::kFaceDown);
    } else if (type == ItemType::Achievement) {
        showAchievement(state);
    } else if (type == ItemType::Costume) {
        button->setVisible(state < item::kInUse);
        currencyIcon->setVisible(state >= item::kInUse);
    }
}

void ScrollItem::showCardFace(bool faceUp) {
    if (icon) icon->setVisible(faceUp);
    descLabel->setVisible(faceUp);
    // Emptied on each call, so repeated redraws do not stack badges and stars, and a card turned
    // face down keeps none.
    emblems_->removeAllChildren();
    if (!faceUp) return setFrame("card_retro.png");

    addModeBadges();
    addLevelStars();
    const int rarity = record.number(item::kRarity);
    // Rarity counts from 1: 1 takes the first face, card_green.png, and 3 the last. With any other
    // number the card keeps the frame it had.
    if (rarity >= 1 && rarity <= std::ssize(kFacesByRarity)) setFrame(kFacesByRarity[rarity - 1]);
}

void ScrollItem::addModeBadges() {
    const auto addBadge = [this](std::string_view frameName, Vec2 anchor) {
        addSprite(*emblems_, frameName, atHeight(310), anchor)->setScale(0.6f);
    };
    const int modes = record.number(item::kMode);
    // A value that equals one mode's digit gives a single badge in the centre. Any other positive
    // number stands for both modes, and zero or less gives no badge.
    if (modes == digitOf(LevelMode::Runner)) {
        addBadge("card_runner.png", anchor::kCentre);
    } else if (modes == digitOf(LevelMode::Maze)) {
        addBadge("card_classic.png", anchor::kCentre);
    } else if (modes > 0) {
        // Both badges are placed at the same middle point; the anchors set them side by side, the
        // runner's right edge meeting the classic one's left edge.
        addBadge("card_runner.png", anchor::kRight);
        addBadge("card_classic.png", anchor::kLeft);
    }
}

void ScrollItem::addLevelStars() {
    for (int i = 0; i < kMaxCardLevel; ++i) {
        const Vec2 place{40 + 45 * i, 350};
        addSprite(*emblems_, "card_slot.png", place)->setScale(0.25f);
        // The star lies over its slot. At level 2 the slots at x 40 and 85 are covered and the
        // later ones stay empty.
        if (i < record.number(item::kLevel)) addSprite(*emblems_, "card_star.png", place)->setScale(0.25f);
    }
}

void ScrollItem::showAchievement(int state) {
    // The active icon appears at kReached and stays once the reward has been claimed.
    if (icon) icon->setFrame(record.text(state < item::kReached ? item::kIcon : item::kIconActive));
    button->setPosition({130, 50});
    if (state == item::kReached) {
        button->setVisible(true);
        // From here the value and its icon sit lower and smaller, sharing the foot of the card
        // with the button.
        valueLabel->setPosition({130, 34});
        valueLabel->setScale(0.7f);
        currencyIcon->setPosition({77, 34});
        currencyIcon->setScale(0.3f);
    } else if (state >= item::kClaimed) {
        button->setVisible(false);
        valueLabel->setVisible(false);
        currencyIcon->setVisible(false);
    }
}

void ScrollItem::updateItem() {
    // A negative state counts as 0, and activate writes that 0 back into the record.
    activate(std::max(record.number(item::kActive), 0));
    // Only this type has its texts read from the record again; the others keep the words they were
    // built with.
    if (type == ItemType::DiamondsForMoney) {
        titleLabel->setText(record.text(item::kTitle));
        descLabel->setText(record.text(item::kDesc));
        flagLabel->setText(record.text(item::kFlag));
    } else if (type == ItemType::Card) {
        showLock();
    }
}

void ScrollItem::showLock() {
    // Read as text because there are three cases: "0" is open, "1" is locked, and anything else
    // means that the card has no lock to show.
    const std::string locked = record.text(item::kLocked);
    const bool faceUp = record.number(item::kActive) != item::kFaceDown;
    lockItem->setVisible(faceUp && (locked == "0" || locked == "1"));
    setButtonPicture(*lockItem, locked == "1" ? "lock_on.png" : "lock_off.png");
}

// The flip goes into the card's own record and is not saved here; whoever keeps the lock has to
// read it from there.
void ScrollItem::handleLock() {
    record.setNumber(item::kLocked, record.number(item::kLocked) == 0 ? 1 : 0);
    updateItem();
}

}  // namespace mippo
