#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "upload/upload_records.h"

// The statistics client of the save store. This header gathers the whole class; its operations
// live in files by concern: connect_identity.cpp holds the device and install texts,
// connect_upload.cpp, connect_send.cpp and connect_reply.cpp the statistics upload.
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
    // Test hook: empties the cached texts, as at the start of a process. The game fills them
    // once a process; a test process checks the filling in several tests.
    static void forgetCachedIdentityForTesting();

    // ---- Statistics upload (connect_upload.cpp, connect_send.cpp, connect_reply.cpp) ----
    // The install message until the server has acknowledged it, then one message per stored
    // day, each acknowledged day deleted. A step reads the store, builds one message on the
    // calling thread and hands it to a worker thread; it never waits for the network.

    // The one client of the process, made by the first call; later calls change nothing.
    static Connect* ShareConnect(const char* host, std::uint16_t port);

    // One upload step: the install message while it is not acknowledged, otherwise the first
    // stored day, otherwise nothing.
    static void sendDataToService();
    // Builds the header of a message of the given type ("001", "003") and sends that message.
    static void sendDataUtil(const std::string& type, UploadReplyHandler handler);
    static void sendInstallData(const std::string& header, const std::string& signatureText,
                                UploadReplyHandler handler, const std::string& chargingID);
    static void sendEveryDayData(const std::string& header, const std::string& signatureText,
                                 UploadReplyHandler handler, const std::string& chargingID);
    // Signs the message and starts its worker; tag is the date of the day being sent.
    static void sendData(const std::string& message, const std::string& signatureText,
                         UploadReplyHandler handler, const std::string& tag);
    // The worker: up to nine attempts, then the request's handler with the result. Leaves the
    // request to its owner.
    static void sendDataThreadFun(SEND_REQUEST* request);
    // One attempt; the number of reply bytes, or a value below 1 when it failed.
    static int sendDataOp(SEND_REQUEST* request, REC_RESULT* result);
    // Scrambles a message in place with the server's cycle; returns its unchanged length.
    static int msgEnCode(char* text);
    // The reply handler: records an acknowledgement and starts the next step.
    static void sendDataCallBackFun(REC_RESULT* result);

    // Ends the upload for the rest of the process: waiting workers wake, every worker is joined
    // and later steps send nothing. Call before the store or the Java VM goes away.
    static void stopUpload();
    // Test hook: true once no worker runs, false when the time ran out first.
    static bool waitUntilUploadIdle(std::chrono::milliseconds timeout);

    char host[20];       // the host text given to the first ShareConnect; it travels with every
                         // request but does not address the datagram
    std::uint16_t port;  // destination port of every datagram

private:
    Connect(const char* hostText, std::uint16_t portNumber);
};
