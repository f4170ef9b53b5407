#pragma once

#include <jni.h>

#include <string>

// The statistics client of the save store. This header gathers the whole class; its operations
// live in files by concern: connect_identity.cpp holds the device and install texts.
class Connect {
public:
    // ---- Device and install texts from the app's Java part (connect_identity.cpp) ----
    // Each is fetched anew on every call, on whichever thread calls. The empty text when the
    // Java part, its class or its method is missing, or when it gives null or an empty string;
    // callers apply their own defaults. These identify the device: never log them.
    static std::string getIMEI();
    static std::string getIMSI();
    static std::string getBusinessID();
    static std::string getPackageID();
    static std::string getPhoneType();
    static std::string getPhoneResolution();
    static std::string getDBVersion();
    static std::string getSimIsValid();

    // The IMEI and IMSI that the statistics messages carry. While both cached texts are empty
    // they are fetched (IMEI first); once either is not, they are kept for the process. Each
    // holds at most kIdentityCapacity - 1 bytes: a longer text keeps its first bytes. Safe from
    // any thread; take it after the store-wide lock, never before.
    static constexpr size_t kIdentityCapacity = 20;
    static void getCachedIdentity(std::string& imei, std::string& imsi);
};

// The UTF-8 bytes of a Java string; null or empty gives the empty text.
std::string jstringTostring(JNIEnv* env, jstring text);
