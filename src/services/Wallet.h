#pragma once

namespace mippo {

enum class Currency { Cheese, Diamonds };

struct Amounts {
    int diamonds = 0;
    int cheese = 0;
};

/// The player's cheese and diamonds. Every change is saved at once.
namespace wallet {

int balance(Currency currency);

/// Adds a reward. The balance stops at the largest number that can be stored.
void add(Currency currency, int amount);

/// Changes both balances in one save, so that a trade is never half done. A negative amount is a price.
void add(Amounts amounts);

/// Takes the price when the balance covers it; otherwise changes nothing and returns false.
[[nodiscard]] bool spend(Currency currency, int price);

}  // namespace wallet
}  // namespace mippo
