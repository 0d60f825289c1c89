#pragma once

/// The sounds that many screens share.
namespace mippo::sounds {

inline constexpr char kMenuMusic[] = "MENU.mp3";
inline constexpr char kButton[] = "sfx_push_button.mp3";
inline constexpr char kMenuOpen[] = "sfx_menu_open.mp3";
inline constexpr char kMenuClose[] = "sfx_menu_close.mp3";

}  // namespace mippo::sounds
