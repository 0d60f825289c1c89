/*
 * Keeps each balance as a stored counter under its currency's key, and checks a price against it
 * before taking anything.
 */
#include "services/Wallet.h"

#include "services/Counters.h"
#include "services/Keys.h"

namespace mippo::wallet {
namespace {

const auto& keyOf(Currency currency) { return currency == Currency::Cheese ? keys::kCheese : keys::kDiamonds; }

}  // namespace

int balance(Currency currency) { return storedCount(keyOf(currency)); }

void add(Currency currency, int amount) { addToCount(keyOf(currency), amount); }

void add(Amounts amounts) {
    // Changed without a save of its own; the cheese that follows saves both.
    changeCount(keys::kDiamonds, amounts.diamonds);
    add(Currency::Cheese, amounts.cheese);
}

bool spend(Currency currency, int price) {
    if (balance(currency) < price) return false;
    add(currency, -price);
    return true;
}

}  // namespace mippo::wallet
