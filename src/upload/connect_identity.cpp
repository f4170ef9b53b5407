#include <algorithm>
#include <cstring>
#include <mutex>

#include "engine/jni/jni_helper.h"
#include "upload/connect.h"
#include "upload/connect_jni.h"

namespace {

constexpr const char* kToolClass = "com/zuq/vorlenk/Tool";

std::string callToolText(const char* methodName) {
    engine::JniMethodInfo info;
    if (!engine::JniHelper::getStaticMethodInfo(info, kToolClass, methodName,
                                                "()Ljava/lang/String;")) {
        return {};
    }
    JNIEnv* env = info.env;
    auto result = static_cast<jstring>(env->CallStaticObjectMethod(info.classID, info.methodID));
    std::string text;
    if (!engine::JniHelper::clearException(env, methodName)) {
        text = jstringTostring(env, result);
    }
    if (result != nullptr) {
        env->DeleteLocalRef(result);
    }
    engine::JniHelper::releaseMethodInfo(info);
    return text;
}

// The process-wide identity cache: zero-terminated texts, filled under identityMutex.
std::mutex identityMutex;
char cachedIMEI[Connect::kIdentityCapacity];
char cachedIMSI[Connect::kIdentityCapacity];

void keepBounded(char (&field)[Connect::kIdentityCapacity], const std::string& text) {
    size_t length = std::min(text.size(), sizeof(field) - 1);
    std::memcpy(field, text.data(), length);
    field[length] = '\0';
}

}  // namespace

std::string jstringTostring(JNIEnv* env, jstring text) {
    return engine::JniHelper::jstringToUtf8(env, text);
}

std::string Connect::getIMEI() {
    return callToolText("getImei");
}

std::string Connect::getIMSI() {
    return callToolText("getImsi");
}

std::string Connect::getBusinessID() {
    return callToolText("getBusinessID");
}

std::string Connect::getPackageID() {
    return callToolText("getPackageID");
}

std::string Connect::getPhoneType() {
    return callToolText("getPhoneType");
}

std::string Connect::getPhoneResolution() {
    return callToolText("getPhoneResolution");
}

std::string Connect::getDBVersion() {
    return callToolText("getDBVersion");
}

std::string Connect::getSimIsValid() {
    return callToolText("getSimIsValid");
}

void Connect::getCachedIdentity(std::string& imei, std::string& imsi) {
    std::lock_guard<std::mutex> lock(identityMutex);
    if (cachedIMEI[0] == '\0' && cachedIMSI[0] == '\0') {
        keepBounded(cachedIMEI, getIMEI());
        keepBounded(cachedIMSI, getIMSI());
    }
    imei = cachedIMEI;
    imsi = cachedIMSI;
}

void Connect::forgetCachedIdentityForTesting() {
    std::lock_guard<std::mutex> lock(identityMutex);
    cachedIMEI[0] = '\0';
    cachedIMSI[0] = '\0';
}
