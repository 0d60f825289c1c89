/*
 * Calls the static methods of one Java class, with every call passing through a single helper that
 * holds the class name. Nothing comes back from these calls: what the activity has to report
 * arrives later through the functions in NativeMethods.cpp.
 */
#include "services/java/Activity.h"

#include "engine/java/Java.h"

namespace mippo {
namespace {

void callActivity(const char* method, std::initializer_list<java::Argument> arguments = {}) {
    java::callStatic("com/velvaro/mirzat/google/FullActivity", method, arguments);
}

}  // namespace

void showInterstitialJNI() { callActivity("showInterstitial"); }
void consentGDPR() { callActivity("consentGDPR"); }
// The text is copied into a string for the argument list, so `url` must not be null.
void openUrlJNI(const char* url) { callActivity("openUrl", {std::string(url)}); }
void gotoNewGameJNI() { callActivity("gotoNewGame"); }
void showMoreAppsJNI() { callActivity("showMoreApps"); }
void checkRateJNI() { callActivity("checkRate"); }
void inAppJNI() { callActivity("inapp"); }
void inviteJNI() { callActivity("invite"); }
void requestOffersJNI() { callActivity("requestOffers"); }
void requestInterstitialJNI() { callActivity("requestInterstitial"); }
void showOffersJNI() { callActivity("showOffers"); }

void sendFlurryMapJNI(const char* event, const EventParameters& parameters) {
    callActivity("sendFlurryMap", {std::string(event), parameters});
}

}  // namespace mippo
