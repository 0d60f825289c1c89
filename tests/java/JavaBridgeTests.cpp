/*
 * Runs the bridge between C++ and Java in a real Java VM, in both directions. The fixture starts
 * the VM on first use and shares it among the tests, which either run a static Java method that
 * calls into C++ or call out from C++ and then fetch the Java side's record of what arrived.
 * Output of the VM is collected in one string, and each test ends by demanding that it is still
 * empty.
 */
#include <gmock/gmock.h>
#include <jni.h>

#include <cstdarg>
#include <cstdio>
#include <thread>

#include "services/Keys.h"
#include "services/java/Activity.h"
#include "services/java/AdsHandler.h"

// The VM handles its own faults and keeps its memory until the process ends.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer asks for this name.
extern "C" const char* __asan_default_options() { return "handle_segv=0:detect_leaks=0"; }

namespace mippo {
namespace {

using testing::ElementsAre;

/// All that the VM has printed, which is where -Xcheck:jni complains.
std::string vmOutput;

// Stands in for the VM's own vfprintf. Text beyond 999 characters is cut off, but the result is
// the full length, as vfprintf callers expect.
jint JNICALL captureOutput(FILE*, const char* pattern, va_list arguments) {
    std::string line(1000, '\0');
    const int length = std::vsnprintf(line.data(), line.size(), pattern, arguments);
    vmOutput += line.substr(0, line.find('\0'));
    return length;
}

JNIEnv* startVm() {
    // The options point into these strings, so they must outlive the call that creates the VM.
    // They are not const because optionString is a plain char pointer.
    std::string texts[] = {"vfprintf", "-Xcheck:jni", "-Djava.class.path=" MIPPO_CLASSES,
                           "-Dmippo.library=" MIPPO_LIBRARY};
    std::vector<JavaVMOption> options;
    for (std::string& text : texts) options.push_back({.optionString = text.data()});
    // The hook belongs to the "vfprintf" option, which must therefore stay first in the list
    // above.
    options[0].extraInfo = reinterpret_cast<void*>(captureOutput);
    JavaVMInitArgs arguments{
        .version = JNI_VERSION_1_8, .nOptions = static_cast<jint>(options.size()), .options = options.data()};

    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    return JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments) == JNI_OK ? env : nullptr;
}

class JavaBridge : public testing::Test {
protected:
    void SetUp() override {
        // A static, because a process can have just one VM. The environment belongs to the thread
        // that created the VM, so the fixture has to be used from that same thread.
        static JNIEnv* const started = startVm();
        env = started;
        // If the VM did not start, its own complaint is the most useful message.
        ASSERT_NE(env, nullptr) << vmOutput;
        activity = env->FindClass("com/velvaro/mirzat/google/FullActivity");
        ASSERT_TRUE(nothingThrown());
    }

    // The string is not cleared between tests, so one complaint also fails the tests that come
    // after it.
    void TearDown() override { EXPECT_EQ(vmOutput, ""); }

    bool nothingThrown() {
        const bool thrown = env->ExceptionCheck();
        // Prints the exception and clears it; left pending, it would make most further JNI calls
        // invalid.
        if (thrown) env->ExceptionDescribe();
        return !thrown;
    }

    void runInJava(const char* method) {
        env->CallStaticVoidMethod(activity, env->GetStaticMethodID(activity, method, "()V"));
        EXPECT_TRUE(nothingThrown());
    }

    // Fetches the calls that Java has recorded, each ended by a semicolon. The tests expect their
    // own calls alone, so fetching must also empty the record.
    std::u16string receivedCalls() {
        jmethodID take = env->GetStaticMethodID(activity, "takeReceived", "()Ljava/lang/String;");
        auto text = static_cast<jstring>(env->CallStaticObjectMethod(activity, take));
        if (!nothingThrown()) return {};
        // Copies the UTF-16 units directly, which avoids JNI's modified UTF-8 and leaves no buffer
        // to release.
        std::vector<jchar> calls(env->GetStringLength(text));
        env->GetStringRegion(text, 0, static_cast<jsize>(calls.size()), calls.data());
        return {calls.begin(), calls.end()};
    }

    JNIEnv* env = nullptr;
    jclass activity = nullptr;
    WrapperX& wrapper = *WrapperX::sharedWrapperX();
};

TEST_F(JavaBridge, TheActivityCallsInFromAnyThread) {
    // Records callbacks in order and marks those that arrive on a thread other than the one that
    // created the screen.
    struct Screen : WrapperXDelegate {
        void watchedVideo(int value) override { note(std::to_string(value)); }
        void InappCallback(bool succeeded) override { note(succeeded ? "bought" : "refused"); }
        void note(const std::string& call) {
            heard.push_back(std::this_thread::get_id() == home ? call : call + " elsewhere");
        }
        std::thread::id home = std::this_thread::get_id();
        std::vector<std::string> heard;
    };
    const AdsHandler& ads = *AdsHandler::getShared();
    auto screen = std::make_unique<Screen>();
    wrapper.delegate = screen.get();

    runInJava("reportLoaded");
    EXPECT_TRUE(ads.interstitialLoaded && ads.rewardedVideoLoaded);
    EXPECT_GT(store.get(keys::kInterstitialLastUpdate), 0);

    runInJava("reportFinishedFromAnotherThread");
    EXPECT_FALSE(ads.interstitialLoaded || ads.rewardedVideoLoaded);
    // Callbacks run on the Java thread that made them: the bridge does not move them to the test's
    // thread.
    EXPECT_THAT(screen->heard, ElementsAre("7", "bought", "-8 elsewhere", "refused elsewhere"));

    // With the screen gone, its callbacks are dropped and the rest still arrive.
    screen.reset();
    runInJava("reportLoaded");
    EXPECT_TRUE(ads.interstitialLoaded);
}

TEST_F(JavaBridge, EveryCallOutReachesItsMethod) {
    wrapper.checkRate();  // The activity has no such method, which must not disturb the calls that follow.
    wrapper.showInterstitial();
    wrapper.registerForPushNotifications();
    wrapper.gotoInvite();
    wrapper.requestOffers();
    wrapper.requestInterstitial();
    wrapper.showOffers();
    gotoNewGameJNI();
    showMoreAppsJNI();
    // A thread that Java does not know has no JNI environment until it is attached, so the bridge
    // must see to that itself. The join makes sure the call has arrived before the record is read.
    std::thread(inAppJNI).join();
    EXPECT_EQ(receivedCalls(),
              u"showInterstitial;consentGDPR;invite;requestOffers;requestInterstitial;showOffers;"
              u"gotoNewGame;showMoreApps;inapp;");
}

// The cheese sign takes four bytes in UTF-8 and two units in UTF-16. JNI's modified UTF-8 has no
// four-byte form, so handing over the bytes unchanged would not do.
TEST_F(JavaBridge, ArgumentsArriveWhole) {
    wrapper.openUrl("https://example.com/käse/🧀");
    wrapper.sendFlurry("ClassicPlay", {{"coins", "10"}, {"level", "1012"}});
    EXPECT_EQ(receivedCalls(), u"openUrl https://example.com/käse/🧀;ClassicPlay {coins=10, level=1012};");
}

}  // namespace
}  // namespace mippo
