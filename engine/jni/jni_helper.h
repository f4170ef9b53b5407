#pragma once

#include <jni.h>

#include <string>

namespace engine {

// A static Java method found by JniHelper::getStaticMethodInfo. classID is a local reference of
// the calling thread; hand it back with JniHelper::releaseMethodInfo when done.
struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

// The bridge to the app's Java part. Without a Java VM (the launcher's --no-java, or no JVM on
// the machine) every look-up fails cleanly and the callers carry on without Java.
class JniHelper {
public:
    // The VM the launcher created, or null. Set once at start-up, before other threads use Java.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* javaVM();

    // The calling thread's JNI environment. A native thread is attached (as a daemon, so that
    // it never holds up the VM's shutdown) on first use and detached when it ends. Null without
    // a VM or when attaching fails.
    static JNIEnv* env();

    // True when the calling thread was attached by env() and will be detached when it ends.
    static bool attachedByBridge();

    // Looks up a static method by class path ("com/zuq/vorlenk/Tool"), name and signature. On
    // failure returns false, leaves no Java exception pending and no reference held.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* classPath,
                                    const char* methodName, const char* signature);
    static void releaseMethodInfo(JniMethodInfo& info);

    // Calls a static "()V" method. False when it cannot be found; a Java exception it throws is
    // logged and cleared.
    static bool callStaticVoidMethod(const char* classPath, const char* methodName);

    // Calls a static "()Ljava/lang/String;" method and gives its UTF-8 bytes; the empty text when
    // the method cannot be found, returns null or throws.
    static std::string callStaticStringMethod(const char* classPath, const char* methodName);

    // The UTF-8 bytes of a Java string, through String.getBytes("utf-8") so that characters
    // outside the Basic Multilingual Plane come out as real UTF-8 (JNI's own "UTF" is not).
    // Null, an empty string or a failure give the empty text.
    static std::string jstringToUtf8(JNIEnv* env, jstring text);

    // A new Java string (local reference) from UTF-8 bytes; null on failure.
    static jstring utf8ToJstring(JNIEnv* env, const std::string& text);

    // Logs and clears a pending Java exception; true when there was one.
    static bool clearException(JNIEnv* env, const char* context);
};

}  // namespace engine
