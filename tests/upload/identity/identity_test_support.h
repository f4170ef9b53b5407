#pragma once

#include <jni.h>

#include <string>

#include "engine/jni/jni_helper.h"

// The number of calls the counting stand-in Tool has seen of one method.
inline int stubToolCalls(const std::string& method) {
    engine::JniMethodInfo info;
    if (!engine::JniHelper::getStaticMethodInfo(info, "com/zuq/vorlenk/Tool", "calls",
                                                "(Ljava/lang/String;)I")) {
        return -1;
    }
    jstring name = engine::JniHelper::utf8ToJstring(info.env, method);
    jint count = info.env->CallStaticIntMethod(info.classID, info.methodID, name);
    info.env->DeleteLocalRef(name);
    engine::JniHelper::releaseMethodInfo(info);
    return count;
}
