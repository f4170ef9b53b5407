/*
 * Starts the test VM and reaches into it through plain JNI calls. startTestJvm() fills the host's
 * start options and hands them to startJavaVM(); the other two helpers need that VM to be running
 * and throw if they get no environment or method. Both look up a static method, call it, and then
 * give back the references they took.
 */
#include "engine/jni/jvm_test_support.h"

#include <jni.h>

#include <cstdlib>
#include <stdexcept>

#include "app/jvm_host.h"
#include "engine/jni/jni_helper.h"
#include "vorlenk/build_config.h"

namespace vorlenk::testing {

std::string javaPartJar() {
    return build::kJavaClassPath;
}

bool startTestJvm(const std::string& classPath, const std::vector<std::string>& options,
                  const std::vector<engine::JavaNative>& gameNatives) {
    // The VM reads these itself; a developer's own settings (a -Dvorlenk.imei=...) must not
    // change what the tests see.
    ::unsetenv("JAVA_TOOL_OPTIONS");
    ::unsetenv("_JAVA_OPTIONS");
    JvmStartOptions start;
    start.classPath = classPath;
    start.extraOptions = options;
    // The watcher sends a notice of its own at start, which would disturb tests that count
    // notices.
    start.watchNetwork = false;
    start.gameNatives = gameNatives;
    return startJavaVM(start);
}

void setJavaProperty(const std::string& name, const std::string& value) {
    JNIEnv* env = engine::JniHelper::env();
    engine::JniMethodInfo info;
    // The environment is tested first, so the look-up is skipped when there is none. A failed
    // look-up ends in the same exception.
    if (env == nullptr || !engine::JniHelper::getStaticMethodInfo(
                              info, "java/lang/System", "setProperty",
                              "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;")) {
        throw std::runtime_error("no Java VM to set a property in");
    }
    jstring key = engine::JniHelper::utf8ToJstring(env, name);
    jstring text = engine::JniHelper::utf8ToJstring(env, value);
    jobject previous = env->CallStaticObjectMethod(info.classID, info.methodID, key, text);
    // setProperty returns the old value, or null for a new property, and DeleteLocalRef accepts
    // null. On a native thread no returning Java frame frees local references, so they are deleted
    // by hand.
    env->DeleteLocalRef(previous);
    env->DeleteLocalRef(key);
    env->DeleteLocalRef(text);
    engine::JniHelper::releaseMethodInfo(info);
}

int javaThreadCount() {
    JNIEnv* env = engine::JniHelper::env();
    engine::JniMethodInfo info;
    if (env == nullptr || !engine::JniHelper::getStaticMethodInfo(
                              info, "java/lang/Thread", "getAllStackTraces", "()Ljava/util/Map;")) {
        throw std::runtime_error("no Java VM to count threads in");
    }
    // The map has one entry for each live thread, so its size is the count. The calling thread is
    // attached by then and counts itself.
    jobject map = env->CallStaticObjectMethod(info.classID, info.methodID);
    jclass mapClass = env->FindClass("java/util/Map");
    jint size = env->CallIntMethod(map, env->GetMethodID(mapClass, "size", "()I"));
    env->DeleteLocalRef(mapClass);
    env->DeleteLocalRef(map);
    engine::JniHelper::releaseMethodInfo(info);
    return size;
}

}  // namespace vorlenk::testing
