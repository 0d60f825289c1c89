#pragma once

/// The player's energy and its capacity. A damaged save reads within what play can give, so that it never locks
/// the player out.
namespace mippo::energy {

/// What the energy shop raises the slots to.
inline constexpr int kMostSlots = 5;

/// From a new player's slots to `kMostSlots`.
int slots();

/// From 0 to the slots; below 0 while the menus have not filled it yet.
int stored();

}  // namespace mippo::energy
