#pragma once

/// The named engine events that pass between folders.
namespace mippo::events {

inline constexpr char kUnpauseGame[] = "notif_unpause_game";
inline constexpr char kRestartGame[] = "notif_restart_game";
inline constexpr char kPromoIconUpdated[] = "notif_update_vzt_icon";
inline constexpr char kPurchaseCompleted[] = "notif_iap_completed";
inline constexpr char kPurchaseFailed[] = "notif_iap_failed";
inline constexpr char kPurchaseCanceled[] = "notif_iap_canceled";

}  // namespace mippo::events
