#include "services/java/WrapperX.h"

#include "services/java/Activity.h"

namespace mippo {
namespace {

// It has nothing to destroy, so screens that outlive main() and calls from other threads always find it.
constinit WrapperX sharedWrapper;

}  // namespace

WrapperXDelegate::~WrapperXDelegate() {
    WrapperXDelegate* self = this;
    sharedWrapper.delegate.compare_exchange_strong(self, nullptr);
}

WrapperX* WrapperX::sharedWrapperX() { return &sharedWrapper; }
void WrapperX::purgeWrapperX() { sharedWrapper.delegate = nullptr; }

void WrapperX::openUrl(const std::string& url) { openUrlJNI(url.c_str()); }
void WrapperX::gotoInvite() { inviteJNI(); }
void WrapperX::registerForPushNotifications() { consentGDPR(); }
void WrapperX::checkRate() { checkRateJNI(); }
void WrapperX::showInterstitial() { showInterstitialJNI(); }
void WrapperX::requestInterstitial() { requestInterstitialJNI(); }
void WrapperX::showOffers() { showOffersJNI(); }
void WrapperX::requestOffers() { requestOffersJNI(); }

void WrapperX::sendFlurry(const std::string& event, const EventParameters& parameters) {
    sendFlurryMapJNI(event.c_str(), parameters);
}

}  // namespace mippo
