/*
 * Calls static void Java methods from C++ with strings and string maps as arguments. The VM hands
 * itself over in `JNI_OnLoad`, and until then `callStatic` returns false without logging. Each
 * call builds a temporary `Call`, which attaches the thread if needed, opens a frame for local
 * references, converts the arguments and undoes all of it when destroyed. Failures inside travel
 * as `JavaFailure` and end in `callStatic` as a log line and false.
 */
#include "engine/java/Java.h"

#include <jni.h>

#include <atomic>
#include <vector>

#include "engine/core/Format.h"
#include "engine/platform/Log.h"

namespace mippo::java {
namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;
constexpr jint kLocalReferences = 32;

// Atomic because the thread that loads the library need not be the one that calls Java.
std::atomic<JavaVM*> loadingVm = nullptr;

/// Java threw, or lacks what was looked up.
struct JavaFailure {};

/// One call's use of the VM: attaches the thread if need be, and releases every local reference when it ends.
class Call {
public:
    explicit Call(JavaVM& vm) : vm_(vm) {
        auto** slot = reinterpret_cast<void**>(&env_);
        // `attached_` is set only when this object did the attaching, so a thread that already
        // belonged to the VM is not detached by the destructor.
        if (vm.GetEnv(slot, kJniVersion) == JNI_EDETACHED) attached_ = vm.AttachCurrentThread(slot, nullptr) == JNI_OK;
        hasFrame_ = env_ && env_->PushLocalFrame(kLocalReferences) == JNI_OK;
    }
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;
    // The order matters: the exception is cleared so that it does not surface later in Java code
    // on this thread, and the frame is popped before detaching, after which `env_` is no longer
    // valid.
    ~Call() {
        if (env_) env_->ExceptionClear();
        if (hasFrame_) env_->PopLocalFrame(nullptr);
        if (attached_) vm_.DetachCurrentThread();
    }

    void invoke(const char* classPath, const char* name, std::initializer_list<Argument> arguments) {
        // Also covers a failed attach, where `env_` is null.
        if (!hasFrame_) throw JavaFailure{};
        std::string signature = "(";
        std::vector<jvalue> values;
        for (const Argument& argument : arguments) {
            // Grows in step with the values, so a string and a map give
            // "(Ljava/lang/String;Ljava/util/HashMap;)V". The Java method must declare exactly
            // these parameter types and return void.
            signature += std::holds_alternative<std::string>(argument) ? "Ljava/lang/String;" : "Ljava/util/HashMap;";
            values.push_back({.l = std::visit([this](const auto& value) { return toJava(value); }, argument)});
        }
        jclass type = checked(env_->FindClass(classPath));
        jmethodID method = checked(env_->GetStaticMethodID(type, name, (signature + ")V").c_str()));
        env_->CallStaticVoidMethodA(type, method, values.data());
        check();
    }

private:
    // A Java exception does not unwind C++ code; it stays pending, and most JNI functions must not
    // be called meanwhile. Hence the check between one step and the next.
    void check() {
        if (env_->ExceptionCheck()) throw JavaFailure{};
    }

    template <class Result>
    Result checked(Result result) {
        check();
        return result;
    }

    // NewStringUTF takes Java's own variant of UTF-8, which spoils emoji, so Java is left to decode the bytes.
    jobject toJava(const std::string& text) {
        // Counts bytes, not characters: "é" in UTF-8 has length 2.
        const auto length = static_cast<jsize>(text.size());
        jbyteArray bytes = checked(env_->NewByteArray(length));
        env_->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
        check();
        jstring encoding = checked(env_->NewStringUTF("UTF-8"));
        jclass type = checked(env_->FindClass("java/lang/String"));
        jmethodID decode = checked(env_->GetMethodID(type, "<init>", "([BLjava/lang/String;)V"));
        jobject string = checked(env_->NewObject(type, decode, bytes, encoding));
        release({bytes, encoding, type});
        return string;
    }

    jobject toJava(const std::map<std::string, std::string>& entries) {
        jclass type = checked(env_->FindClass("java/util/HashMap"));
        jmethodID construct = checked(env_->GetMethodID(type, "<init>", "(I)V"));
        jmethodID put =
            checked(env_->GetMethodID(type, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;"));
        jobject map = checked(env_->NewObject(type, construct, jint{1}));
        for (const auto& [key, value] : entries) {
            jobject javaKey = toJava(key);
            jobject javaValue = toJava(value);
            // Released entry by entry, so a large map does not pile up references beyond what the
            // frame reserved. `put` returns the former value, which is null here because the keys
            // of a `std::map` are unique.
            release({checked(env_->CallObjectMethod(map, put, javaKey, javaValue)), javaKey, javaValue});
        }
        return map;
    }

    void release(std::initializer_list<jobject> references) {
        for (jobject reference : references) env_->DeleteLocalRef(reference);
    }

    JavaVM& vm_;
    JNIEnv* env_ = nullptr;
    bool attached_ = false;
    bool hasFrame_ = false;
};

}  // namespace

bool hasVm() { return loadingVm != nullptr; }

bool callStatic(const char* classPath, const char* method, std::initializer_list<Argument> arguments) {
    JavaVM* vm = loadingVm;
    if (!vm) return false;
    try {
        Call(*vm).invoke(classPath, method, arguments);
        return true;
    } catch (const JavaFailure&) {
        // The temporary `Call` is already destroyed here, so no Java exception is pending while
        // logging.
        logError(format("The Java method %s.%s is missing or failed", classPath, method));
        return false;
    }
}

}  // namespace mippo::java

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    mippo::java::loadingVm = vm;
    return mippo::java::kJniVersion;
}
