#pragma once

#include <atomic>

#include "services/java/WrapperX.h"

namespace mippo {

/// How a screen learns about rewarded videos.
class AdsListener {
public:
    virtual void onRewardResult(bool watched) = 0;
    virtual void onRewardLoaded(bool available) = 0;

protected:
    ~AdsListener() = default;
};

/// Keeps track of what the activity reports about advertising. It never shows any.
class AdsHandler : public WrapperXDelegate {
public:
    static AdsHandler* getShared();

    /// Whether an interstitial was reported loaded within the last five minutes.
    bool isInterstitialAvailable();
    /// Checks the interstitial's age, unless the player has ever paid.
    void cacheInterstitial();
    bool showInterstitial() { return false; }

    bool isRewardedVideoAvailable() { return false; }
    /// Tells `listener` when the activity reports on a video.
    void cacheRewardedVideo(AdsListener* listener);
    bool showRewardedVideo(AdsListener* /*listener*/) { return false; }

    /// Forgets both listeners.
    void resetListerners();

    void interstitialMsg(int status) override;
    void closeInterstitialCallBack() override;
    void rewardedVideoMsg(int status) override;
    void rewardedVideoCallBack(int status) override;

    // Atomic, as the activity calls from any thread.
    std::atomic<bool> interstitialLoaded = false;
    std::atomic<bool> rewardedVideoLoaded = false;
    std::atomic<AdsListener*> pendingListener = nullptr;
    std::atomic<AdsListener*> resultListener = nullptr;
    std::atomic<bool> interstitialExpired = false;
};

}  // namespace mippo
