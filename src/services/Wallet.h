#pragma once

namespace mippo {

enum class Currency { Cheese, Diamonds };

/// The player's cheese and diamonds. Every change is saved at once.
namespace wallet {

int balance(Currency currency);

/// Adds a reward. The balance stops at the largest number that can be stored.
void add(Currency currency, int amount);

/// Takes the price when the balance covers it; otherwise changes nothing and returns false.
[[nodiscard]] bool spend(Currency currency, int price);

}  // namespace wallet
}  // namespace mippo
