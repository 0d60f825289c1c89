#include "services/Wallet.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "services/Keys.h"

namespace mippo::wallet {
namespace {

const auto& keyOf(Currency currency) { return currency == Currency::Cheese ? keys::kCheese : keys::kDiamonds; }

void change(Currency currency, int amount) {
    const int64_t total = int64_t{balance(currency)} + amount;
    store.set(keyOf(currency), static_cast<int>(std::clamp<int64_t>(total, 0, std::numeric_limits<int>::max())));
}

}  // namespace

int balance(Currency currency) { return store.get(keyOf(currency)); }

void add(Currency currency, int amount) {
    change(currency, amount);
    store.flush();
}

void add(Amounts amounts) {
    change(Currency::Diamonds, amounts.diamonds);
    add(Currency::Cheese, amounts.cheese);
}

bool spend(Currency currency, int price) {
    if (balance(currency) < price) return false;
    add(currency, -price);
    return true;
}

}  // namespace mippo::wallet
