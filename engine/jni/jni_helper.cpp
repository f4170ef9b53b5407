/*
 * Bridges C++ threads to the Java VM: finds the JNI environment of the calling thread, looks up
 * and calls static Java methods, and converts strings both ways. setJavaVM() has to come first,
 * since env() gives null until a VM is stored. A call goes from getStaticMethodInfo() through the
 * JNI call and clearException() to releaseMethodInfo(), which frees the class reference. Failed
 * lookups come back as false or an empty result, with the Java exception cleared.
 */
#include "engine/jni/jni_helper.h"

#include <atomic>

#include "engine/platform/log.h"

namespace engine {
namespace {

constexpr const char* kTag = "jni";

// Atomic so that one thread can store the VM while others read it.
std::atomic<JavaVM*> currentVM{nullptr};

// Detaches the thread from the VM when the thread ends, if the bridge attached it. The VM is
// never destroyed while the process runs, so the VM pointer stays valid until then.
struct ThreadAttachment {
    // Stays null for a thread the bridge did not attach, so the destructor leaves that one alone.
    JavaVM* vm = nullptr;
    ~ThreadAttachment() {
        if (vm != nullptr) {
            vm->DetachCurrentThread();
        }
    }
};

thread_local ThreadAttachment attachment;

// Deletes a local reference when it goes out of scope.
class LocalRef {
public:
    LocalRef(JNIEnv* env, jobject object) : env_(env), object_(object) {}
    ~LocalRef() {
        if (object_ != nullptr) {
            env_->DeleteLocalRef(object_);
        }
    }
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    jobject get() const { return object_; }

private:
    JNIEnv* env_;
    jobject object_;
};

}  // namespace

void JniHelper::setJavaVM(JavaVM* vm) {
    currentVM.store(vm);
}

JavaVM* JniHelper::javaVM() {
    return currentVM.load();
}

JNIEnv* JniHelper::env() {
    JavaVM* vm = currentVM.load();
    if (vm == nullptr) {
        return nullptr;
    }
    JNIEnv* env = nullptr;
    jint status = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (status == JNI_OK) {
        return env;
    }
    // JNI_EDETACHED means a native thread the VM does not know yet; other failures are not cured
    // by attaching.
    if (status != JNI_EDETACHED) {
        ENGINE_LOGE(kTag, "the Java VM refused an environment (%d)", static_cast<int>(status));
        return nullptr;
    }
    // A daemon thread does not hold up the VM's shutdown.
    if (vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
        ENGINE_LOGE(kTag, "cannot attach this thread to the Java VM");
        return nullptr;
    }
    // Arms the detach at the thread's end; a later env() call on this thread takes the JNI_OK
    // path.
    attachment.vm = vm;
    return env;
}

bool JniHelper::attachedByBridge() {
    return attachment.vm != nullptr;
}

bool JniHelper::clearException(JNIEnv* env, const char* context) {
    if (!env->ExceptionCheck()) {
        return false;
    }
    jthrowable thrown = env->ExceptionOccurred();
    // Cleared before the lookups below, since JNI does not allow calls such as FindClass while an
    // exception is pending.
    env->ExceptionClear();
    std::string description = "(unknown)";
    LocalRef throwableClass(env, env->FindClass("java/lang/Throwable"));
    if (throwableClass.get() != nullptr) {
        jmethodID toString = env->GetMethodID(static_cast<jclass>(throwableClass.get()), "toString",
                                              "()Ljava/lang/String;");
        if (toString != nullptr) {
            LocalRef text(env, env->CallObjectMethod(thrown, toString));
            if (!env->ExceptionCheck()) {
                // jstringToUtf8() clears its own failures without calling clearException(), so
                // describing an exception cannot recurse.
                description = jstringToUtf8(env, static_cast<jstring>(text.get()));
            }
        }
    }
    // Also clears an exception raised while describing the first, such as one thrown by
    // toString().
    env->ExceptionClear();
    env->DeleteLocalRef(thrown);
    ENGINE_LOGW(kTag, "%s: %s", context, description.c_str());
    return true;
}

// On success info owns a local class reference that the caller frees with releaseMethodInfo(); on
// failure it stays empty and holds nothing.
bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* classPath,
                                    const char* methodName, const char* signature) {
    info = JniMethodInfo{};
    JNIEnv* env = JniHelper::env();
    if (env == nullptr) {
        return false;
    }
    jclass classID = env->FindClass(classPath);
    if (classID == nullptr) {
        env->ExceptionClear();
        ENGINE_LOGD(kTag, "no Java class %s", classPath);
        return false;
    }
    jmethodID methodID = env->GetStaticMethodID(classID, methodName, signature);
    if (methodID == nullptr) {
        env->ExceptionClear();
        env->DeleteLocalRef(classID);
        ENGINE_LOGD(kTag, "no Java method %s.%s%s", classPath, methodName, signature);
        return false;
    }
    info = JniMethodInfo{env, classID, methodID};
    return true;
}

void JniHelper::releaseMethodInfo(JniMethodInfo& info) {
    if (info.env != nullptr && info.classID != nullptr) {
        info.env->DeleteLocalRef(info.classID);
    }
    info = JniMethodInfo{};
}

// True means the method was found and called, even if it threw; the exception is logged and
// cleared.
bool JniHelper::callStaticVoidMethod(const char* classPath, const char* methodName) {
    JniMethodInfo info;
    if (!getStaticMethodInfo(info, classPath, methodName, "()V")) {
        return false;
    }
    info.env->CallStaticVoidMethod(info.classID, info.methodID);
    clearException(info.env, methodName);
    releaseMethodInfo(info);
    return true;
}

// An empty result can mean a missing method, an exception, a null or a really empty Java string.
std::string JniHelper::callStaticStringMethod(const char* classPath, const char* methodName) {
    JniMethodInfo info;
    if (!getStaticMethodInfo(info, classPath, methodName, "()Ljava/lang/String;")) {
        return {};
    }
    JNIEnv* env = info.env;
    LocalRef result(env, env->CallStaticObjectMethod(info.classID, info.methodID));
    std::string text;
    // The exception check comes first, because the result is not usable after a throw and the
    // conversion makes further JNI calls.
    if (!clearException(env, methodName)) {
        text = jstringToUtf8(env, static_cast<jstring>(result.get()));
    }
    releaseMethodInfo(info);
    return text;
}

// Asks Java for the bytes through String.getBytes, because JNI's own GetStringUTFChars gives
// modified UTF-8, which writes a character beyond U+FFFF as six bytes instead of four.
std::string JniHelper::jstringToUtf8(JNIEnv* env, jstring text) {
    if (env == nullptr || text == nullptr) {
        return {};
    }
    LocalRef stringClass(env, env->FindClass("java/lang/String"));
    if (stringClass.get() == nullptr) {
        env->ExceptionClear();
        return {};
    }
    jmethodID getBytes = env->GetMethodID(static_cast<jclass>(stringClass.get()), "getBytes",
                                          "(Ljava/lang/String;)[B");
    if (getBytes == nullptr) {
        env->ExceptionClear();
        return {};
    }
    // The charset name is plain ASCII, where modified and standard UTF-8 agree.
    LocalRef charset(env, env->NewStringUTF("utf-8"));
    if (charset.get() == nullptr) {
        env->ExceptionClear();
        return {};
    }
    LocalRef bytes(env, env->CallObjectMethod(text, getBytes, charset.get()));
    if (env->ExceptionCheck() || bytes.get() == nullptr) {
        env->ExceptionClear();
        return {};
    }
    jbyteArray array = static_cast<jbyteArray>(bytes.get());
    jsize length = env->GetArrayLength(array);
    if (length <= 0) {
        return {};
    }
    jbyte* elements = env->GetByteArrayElements(array, nullptr);
    if (elements == nullptr) {
        env->ExceptionClear();
        return {};
    }
    // Built with an explicit length, since the array has no terminator and the text may contain
    // zero bytes.
    std::string result(reinterpret_cast<const char*>(elements), static_cast<size_t>(length));
    // JNI_ABORT: nothing was changed, so nothing is copied back.
    env->ReleaseByteArrayElements(array, elements, JNI_ABORT);
    return result;
}

// Goes through Java's String constructor for bytes and a charset, because NewStringUTF expects
// modified UTF-8. The caller owns the local reference returned.
jstring JniHelper::utf8ToJstring(JNIEnv* env, const std::string& text) {
    if (env == nullptr) {
        return nullptr;
    }
    jbyteArray bytes = env->NewByteArray(static_cast<jsize>(text.size()));
    if (bytes == nullptr) {
        env->ExceptionClear();
        return nullptr;
    }
    LocalRef bytesRef(env, bytes);
    env->SetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()),
                            reinterpret_cast<const jbyte*>(text.data()));
    LocalRef stringClass(env, env->FindClass("java/lang/String"));
    if (stringClass.get() == nullptr) {
        env->ExceptionClear();
        return nullptr;
    }
    jclass cls = static_cast<jclass>(stringClass.get());
    jmethodID constructor = env->GetMethodID(cls, "<init>", "([BLjava/lang/String;)V");
    LocalRef charset(env, env->NewStringUTF("utf-8"));
    if (constructor == nullptr || charset.get() == nullptr) {
        env->ExceptionClear();
        return nullptr;
    }
    jobject result = env->NewObject(cls, constructor, bytes, charset.get());
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return nullptr;
    }
    // Not wrapped in LocalRef, which would delete the string before the caller gets it.
    return static_cast<jstring>(result);
}

}  // namespace engine
