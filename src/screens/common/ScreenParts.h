#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "services/Wallet.h"

// What the front-end screens have in common.
namespace mippo {

/// The title across the top, between the back button and its mirror place.
Label* addTitle(Node& screen, std::string_view text, float fontSize, const MenuItem& backButton);
/// The same for a screen with a currency box, which pushes the title to the left in a narrow window.
Label* addTitleBeside(const Node& currencyBox, Node& screen, std::string_view text, const MenuItem& backButton);
/// As `addTitleBeside`, but the narrowest windows go without.
void addTitleIfRoom(const Node& currencyBox, Node& screen, std::string_view text, const MenuItem& backButton);

/// A round badge with a number in it, hidden until it is given a number above 0.
class CountBadge : public Node {
public:
    CountBadge();
    void setCount(int count);

private:
    Label* label_ = nullptr;
};

/// Returns to the screen underneath, with the closing sound.
void closeScreen();
/// Opens the diamond shop under an alert that says what the player lacks.
void sendToShopFor(Currency currency);

/// The parameter that nearly every analytics event of the screens carries.
std::pair<const std::string, std::string> diamondsParameter();

}  // namespace mippo
