#pragma once

#include <atomic>
#include <map>
#include <string>

namespace mippo {

/// An analytics event's parameters.
using EventParameters = std::map<std::string, std::string>;

/// Receives the Java activity's callbacks, on whatever thread the activity calls from.
class WrapperXDelegate {
public:
    /// Stops being `WrapperX::delegate`, if it is.
    virtual ~WrapperXDelegate();

    virtual void InappCallback(bool /*succeeded*/) {}
    virtual void watchedVideo(int /*value*/) {}
    virtual void boughtGame() {}
    virtual void interstitialMsg(int /*status*/) {}
    virtual void rewardedVideoMsg(int /*status*/) {}
    virtual void rewardedVideoCallBack(int /*status*/) {}
    virtual void closeInterstitialCallBack() {}
};

/// The game's calls to its Java activity. Where there is no activity, they do nothing.
class WrapperX {
public:
    static WrapperX* sharedWrapperX();
    /// Starts afresh, without a delegate.
    static void purgeWrapperX();

    void openUrl(const std::string& url);
    void gotoInvite();
    /// Tells the activity that the player has accepted the terms.
    void registerForPushNotifications();
    void checkRate();
    void showInterstitial();
    void requestInterstitial();
    void showOffers();
    void requestOffers();
    void sendFlurry(const std::string& event, const EventParameters& parameters);
    void fyberInit() {}
    void closeFlurry() {}

    /// The screen that receives `InappCallback` and `watchedVideo`; screens assign themselves.
    std::atomic<WrapperXDelegate*> delegate = nullptr;
};

}  // namespace mippo
