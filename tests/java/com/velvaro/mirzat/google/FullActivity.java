package com.velvaro.mirzat.google;

import java.util.HashMap;
import java.util.TreeMap;

/** The activity as the game sees it. It notes the calls it receives, and lacks checkRate on purpose. */
public class FullActivity {
    static { System.load(System.getProperty("mippo.library")); }

    private static final StringBuffer received = new StringBuffer();

    static native void watchedVideo(int value);
    static native void InappCallback(boolean succeeded);
    static native void interstitialMsg(int status);
    static native void videoMsg(int status);
    static native void rewardedVideoCallBack(int status);
    static native void closeInterstitialCallBack();

    static void showInterstitial() { note("showInterstitial"); }
    static void consentGDPR() { note("consentGDPR"); }
    static void gotoNewGame() { note("gotoNewGame"); }
    static void showMoreApps() { note("showMoreApps"); }
    static void inapp() { note("inapp"); }
    static void invite() { note("invite"); }
    static void requestOffers() { note("requestOffers"); }
    static void requestInterstitial() { note("requestInterstitial"); }
    static void showOffers() { note("showOffers"); }
    static void openUrl(String url) { note("openUrl " + url); }
    static void sendFlurryMap(String event, HashMap<String, String> map) { note(event + " " + new TreeMap<>(map)); }

    private static void note(String call) { received.append(call).append(';'); }

    // What the tests ask for.

    static String takeReceived() {
        String calls = received.toString();
        received.setLength(0);
        return calls;
    }

    static void reportLoaded() {
        watchedVideo(7);
        InappCallback(true);
        interstitialMsg(1);
        videoMsg(1);
    }

    static void reportFinishedFromAnotherThread() throws InterruptedException {
        Thread thread = new Thread(() -> {
            watchedVideo(-8);
            InappCallback(false);
            closeInterstitialCallBack();
            rewardedVideoCallBack(1);
        });
        thread.start();
        thread.join();
    }
}
