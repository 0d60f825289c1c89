#pragma once

#include "services/java/WrapperX.h"

/// One function for each static method of the Java activity. A missing VM, class or method makes it do nothing.
namespace mippo {

void showInterstitialJNI();
void consentGDPR();
void openUrlJNI(const char* url);
void gotoNewGameJNI();
void showMoreAppsJNI();
void checkRateJNI();
void inAppJNI();
void inviteJNI();
void requestOffersJNI();
void requestInterstitialJNI();
void showOffersJNI();
void sendFlurryMapJNI(const char* event, const EventParameters& parameters);

}  // namespace mippo
