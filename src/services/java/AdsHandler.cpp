/*
 * Records the activity's reports about interstitials and rewarded videos, and passes the video
 * reports on to a listening screen. The reports arrive through NativeMethods.cpp and set the
 * flags, while the load times go into `store`, from which an interstitial's age is worked out.
 * Listeners are borrowed, not owned.
 */
#include "services/java/AdsHandler.h"

#include <cstdint>

#include "services/Keys.h"
#include "services/Utils.h"

namespace mippo {
namespace {

constexpr int kInterstitialLifetime = 300;  // seconds

// What the activity reports.
constexpr int kFailed = 0;
constexpr int kSucceeded = 1;

}  // namespace

AdsHandler* AdsHandler::getShared() {
    static AdsHandler shared;
    return &shared;
}

bool AdsHandler::isInterstitialAvailable() {
    const int loadedAt = store.get(keys::kInterstitialLastUpdate);
    const int age = Utils::lowresTime() - loadedAt;
    // An interstitial loaded at 1000 is still fresh at 1300 and stale at 1301. A stored time below
    // 1 counts as no time at all, so it never makes one stale.
    const bool stale = loadedAt >= 1 && age > kInterstitialLifetime;
    if (interstitialLoaded && !stale) {
        Utils::DebugFile("aaa interstitial available");
        return true;
    }
    if (interstitialLoaded) interstitialExpired = true;
    Utils::DebugFile("aaa interstitial not available expired %d", age);
    return false;
}

void AdsHandler::cacheInterstitial() {
    // The answer is dropped; the call is made because it sets `interstitialExpired` when a loaded
    // interstitial has grown too old.
    if (store.get(keys::kNumPurchases) <= 0) isInterstitialAvailable();
}

void AdsHandler::cacheRewardedVideo(AdsListener* listener) { pendingListener = listener; }

void AdsHandler::resetListerners() {
    pendingListener = nullptr;
    resultListener = nullptr;
}

void AdsHandler::interstitialMsg(int status) {
    Utils::DebugFile("aaa interstitial message %d", status);
    if (status == kSucceeded) {
        // The time is stored before the loaded flag goes up. In the other order, another thread
        // could see the flag with the previous time and take the new interstitial for a stale one.
        store.save(keys::kInterstitialLastUpdate, Utils::lowresTime());
        interstitialExpired = false;
    }
    interstitialLoaded = status == kSucceeded;
}

void AdsHandler::closeInterstitialCallBack() {
    Utils::DebugFile("aaa cache interstitial closed");
    interstitialLoaded = false;
    cacheInterstitial();
}

void AdsHandler::rewardedVideoMsg(int status) {
    Utils::DebugFile("aaa rewarded video message %d", status);
    const bool loaded = status != kFailed;
    // The listener is told before the flag changes, so `rewardedVideoLoaded` still holds the
    // previous state during the call.
    if (AdsListener* listener = pendingListener) listener->onRewardLoaded(loaded);
    if (loaded) store.save(keys::kRewardedVideoLastUpdate, Utils::lowresTime());
    rewardedVideoLoaded = loaded;
}

void AdsHandler::rewardedVideoCallBack(int status) {
    AdsListener* listener = resultListener;
    Utils::DebugFile("aaa rewarded video callback %d (listener %X)", status,
                     static_cast<unsigned>(reinterpret_cast<uintptr_t>(listener)));
    // A status other than 0 or 1 reaches no listener, yet it still clears the loaded flag below.
    if (listener && (status == kSucceeded || status == kFailed)) listener->onRewardResult(status == kSucceeded);
    rewardedVideoLoaded = false;
    pendingListener = resultListener.load();
}

}  // namespace mippo
