/*
 * Fills an alert box with a two-column grid of buttons, one for each entry in kGames. Each game is
 * first turned into an ItemRecord, which supplies the button's title and icon and, on a tap, the
 * address that openGame hands to the platform wrapper.
 */
#include "screens/MoreGames.h"

#include "screens/common/ScreenParts.h"
#include "services/Services.h"
#include "ui/Widgets.h"

namespace mippo {
namespace {

struct Game {
    TextId title;
    /// Names its icon and its page.
    std::string_view slug;
};

constexpr Game kGames[] = {
    {{"0901", "Acorn Dash"}, "acorn"},      {{"0902", "Puddle Frogs"}, "frogs"},
    {{"0903", "Button Moon Golf"}, "golf"}, {{"0904", "Snail Mail"}, "snail"},
    {{"0905", "Teapot Tower"}, "teapot"},   {{"0906", "Sock Sorter"}, "socks"},
    {{"0907", "Firefly Night"}, "firefly"}, {{"0908", "Jam Jar Juggle"}, "jam"},
};

// The slug is used twice: "golf" gives the icon game_golf.png and a page address ending in "golf".
// The address travels in the kIap field, where openGame looks for it.
ItemRecord recordOf(const Game& game) {
    const std::string slug(game.slug);
    ItemRecord record{{item::kTitle, localized(game.title)},
                      {item::kIcon, "game_" + slug + ".png"},
                      {item::kIap, "https://example.com/games/" + slug}};
    record.setNumber(item::kType, static_cast<int>(ItemType::GameLink));
    return record;
}

}  // namespace

MoreGames::MoreGames() : GenericAlert(LocalizedString("0012", "More Games"), "", "") {
    // The grid is larger than the usual box, and stands a little off the middle.
    constexpr float kBoxScale = 1.28f;
    const Vec2 middle = fromMiddle(-20, -15);
    // The close button is not scaled with the box, so its offset is scaled here: 100 points from
    // the box's centre become 128. This has to come before the box moves, because the offset is
    // measured from its old position.
    closeItem->setPosition(middle + (closeItem->position() - box->position()) * kBoxScale);
    box->setPosition(middle);
    box->setScale(kBoxScale);

    for (const Game& game : kGames) {
        // The number of records so far is the index of this game, so it is read before the new one
        // is added. Index 3 gives row 1, column 1 and an offset of {110, -14}.
        const auto [row, column] = std::div(static_cast<int>(records.size()), 2);
        addEntry(records.emplace_back(recordOf(game)), fromMiddle(0, 0) + Vec2{-250 + 360 * column, 70 - 84 * row});
    }
}

void MoreGames::addEntry(const ItemRecord& record, Vec2 place) {
    // The callback keeps its own copy of the record. A reference into `records` would dangle once
    // the vector grows and moves its elements.
    MenuItem* entry = addButton(*boxMenu, "Menu_Empty_Big.png", place, [record] { openGame(record); });
    entry->setScale(0.75f);
    entry->image()->setScaleX(1.5f);
    entry->addChild(makeLabel(record.text(item::kTitle), {.size = 22,
                                                          .box = {400, 50},
                                                          .horizontal = HAlign::Left,
                                                          .anchor = anchor::kBottomLeft,
                                                          .position = {110, 10.7f}}));
    addSprite(*entry, record.text(item::kIcon), {46, 43});
}

void MoreGames::openGame(const ItemRecord& record) {
    if (!Utils::clickDelayer()) return;
    Utils::sendFlurry("MoreGamesClick",
                      {diamondsParameter(), {"id", record.text(item::kIcon)}, {"value", record.text(item::kIap)}});
    WrapperX::sharedWrapperX()->openUrl(record.text(item::kIap));
    Utils::playSound(sounds::kButton);
}

}  // namespace mippo
