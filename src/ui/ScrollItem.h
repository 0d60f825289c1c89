#pragma once

#include "services/items/ItemRecord.h"
#include "ui/GameButton.h"

namespace mippo {

/// The card that shows one catalogue record in the shops, the collection and the chests, anchored at its top left.
/// The record's type decides which parts show.
class ScrollItem : public Sprite {
public:
    static constexpr Size kSize{260, 395};

    static Ref<ScrollItem> createScrollItem(int index, ItemRecord record);
    ScrollItem(int index, ItemRecord record);

    /// Stores the state (face up, claimable, bought...) in the record and shows it.
    void activate(int state);
    /// Redraws the card from its record.
    void updateItem();
    /// Flips a bonus card's lock.
    void handleLock();

    /// The caller's own number for the card.
    int index;
    ItemType type;
    /// Null when the record names no loaded frame.
    Sprite* icon = nullptr;
    Sprite* currencyIcon = nullptr;
    Label* titleLabel = nullptr;
    Label* descLabel = nullptr;
    Label* valueLabel = nullptr;
    Label* flagLabel = nullptr;
    Menu* menu = nullptr;
    /// The screen gives it its callback.
    GameButton* button = nullptr;
    MenuItem* lockItem = nullptr;
    /// The card's own copy.
    ItemRecord record;

private:
    Vec2 atHeight(float y) const { return {width() / 2, y}; }
    void addPictureAndTexts();
    void addValue();
    void addButtons();
    void showCardFace(bool faceUp);
    void addModeBadges();
    void addLevelStars();
    void showAchievement(int state);
    void showLock();

    /// Holds a face-up card's badges and stars.
    Node* emblems_ = nullptr;
};

}  // namespace mippo
