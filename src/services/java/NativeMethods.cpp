// The six native methods that the Java activity declares.

#include <jni.h>

#include "services/java/AdsHandler.h"
#include "services/java/WrapperX.h"

using mippo::AdsHandler;
using mippo::WrapperX;
using mippo::WrapperXDelegate;

extern "C" {

// The Java VM finds these functions by name, built from the package, the class and the method.
// Renaming either side alone breaks the link. The delegate is read once, so the null test and the
// call use the same pointer even if another thread changes it in between.
JNIEXPORT void JNICALL Java_com_velvaro_mirzat_google_FullActivity_watchedVideo(JNIEnv*, jobject, jint value) {
    if (WrapperXDelegate* delegate = WrapperX::sharedWrapperX()->delegate) delegate->watchedVideo(value);
}

JNIEXPORT void JNICALL Java_com_velvaro_mirzat_google_FullActivity_InappCallback(JNIEnv*, jobject, jboolean value) {
    if (WrapperXDelegate* delegate = WrapperX::sharedWrapperX()->delegate) delegate->InappCallback(value != 0);
}

// The four advertising reports go straight to the shared AdsHandler, so they arrive whichever
// screen is the delegate, or when none is.
JNIEXPORT void JNICALL Java_com_velvaro_mirzat_google_FullActivity_interstitialMsg(JNIEnv*, jobject, jint status) {
    AdsHandler::getShared()->interstitialMsg(status);
}

JNIEXPORT void JNICALL Java_com_velvaro_mirzat_google_FullActivity_videoMsg(JNIEnv*, jobject, jint status) {
    AdsHandler::getShared()->rewardedVideoMsg(status);
}

JNIEXPORT void JNICALL Java_com_velvaro_mirzat_google_FullActivity_rewardedVideoCallBack(JNIEnv*, jobject,
                                                                                         jint status) {
    AdsHandler::getShared()->rewardedVideoCallBack(status);
}

JNIEXPORT void JNICALL Java_com_velvaro_mirzat_google_FullActivity_closeInterstitialCallBack(JNIEnv*, jobject) {
    AdsHandler::getShared()->closeInterstitialCallBack();
}

}  // extern "C"
