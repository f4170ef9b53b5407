// The statistics upload's steps: what to send next and building its message. A step runs on
// the thread that triggers it (the main thread, the Java part's thread, or the worker whose
// reply was acknowledged) and returns as soon as the message's worker is started.
#include <jni.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "engine/platform/log.h"
#include "store/cell_text.h"
#include "store/db_util.h"
#include "store/every_day_statistic_bean.h"
#include "store/init_db_config.h"
#include "store/project_info_bean.h"
#include "upload/connect.h"
#include "upload/connect_jni.h"
#include "upload/stats_message.h"
#include "upload/upload_workers.h"

namespace {

constexpr const char* kTag = "upload";

Connect* sharedClient() {
    return Connect::ShareConnect(serviceStruct.host,
                                 static_cast<std::uint16_t>(serviceStruct.port));
}

// Copies a text that fits into a zero-filled field.
template <std::size_t size>
void copyField(char (&field)[size], const std::string& text) {
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

}  // namespace

void Connect::sendDataToService() {
    if (upload::UploadWorkers::shared().stopping()) {
        return;
    }
    sharedClient();
    ProjectInfoBean project;
    if (DBUtil::getProjectInfoFromDB(&project) != 0) {
        return;
    }
    if (cell_text::leadingInt(project.getisSend()) == 0) {
        sendDataUtil(upload::kInstallMessageType, &Connect::sendDataCallBackFun);
    } else if (DBUtil::getEveryDayStatisticSize() > 0) {
        sendDataUtil(upload::kDailyMessageType, &Connect::sendDataCallBackFun);
    }
}

void Connect::sendDataUtil(const std::string& type, UploadReplyHandler handler) {
    std::string imei;
    std::string imsi;
    getCachedIdentity(imei, imsi);
    ProjectInfoBean project;
    if (DBUtil::getProjectInfoFromDB(&project) != 0) {
        return;
    }
    const upload::MessageHeader header = upload::buildMessageHeader(
        type, project.getProjectID(), project.getBusinessID(), project.getPackageID(), imsi, imei);
    if (!upload::fitsStatsLimit(header.text, upload::kMessageTextLimit, "message", type) ||
        !upload::fitsStatsLimit(header.signatureText, upload::kSignatureTextLimit, "signature text",
                                type)) {
        return;
    }
    const std::string chargingID = project.getChargingID();
    switch (cell_text::leadingInt(type)) {
        case 1:
            sendInstallData(header.text, header.signatureText, handler, chargingID);
            break;
        case 3:
            sendEveryDayData(header.text, header.signatureText, handler, chargingID);
            break;
        default:
            break;
    }
}

void Connect::sendInstallData(const std::string& header, const std::string& signatureText,
                              UploadReplyHandler handler, const std::string& chargingID) {
    const std::string phoneType = getPhoneType();
    const std::string resolution = getPhoneResolution();
    std::string message = header;
    upload::appendMessageFields(message, {phoneType, resolution, chargingID});
    if (!upload::fitsStatsLimit(message, upload::kMessageTextLimit, "message",
                                upload::kInstallMessageType)) {
        return;
    }
    sendData(message, signatureText, handler, "");
}

void Connect::sendEveryDayData(const std::string& header, const std::string& signatureText,
                               UploadReplyHandler handler, const std::string& chargingID) {
    EveryDayStatisticBean day;
    if (DBUtil::getOneEveryDayStatistic(&day) != 0) {
        return;
    }
    const std::string date = day.getgameDate();
    std::string message = header;
    upload::appendMessageFields(
        message, {date, std::to_string(day.getdeepestPageNum()),
                  std::to_string(day.getmaxCheckpoint()), day.getopenPageNum(), chargingID,
                  std::to_string(day.getgameTime()), std::to_string(day.getSimIsValid())});
    if (!upload::fitsStatsLimit(message, upload::kMessageTextLimit, "message",
                                upload::kDailyMessageType)) {
        return;
    }
    sendData(message, signatureText, handler, date);
}

void Connect::sendData(const std::string& message, const std::string& signatureText,
                       UploadReplyHandler handler, const std::string& tag) {
    const std::string type = upload::messageTypeOf(message);
    if (!upload::fitsStatsLimit(signatureText, upload::kSignatureTextLimit, "signature text",
                                type)) {
        return;
    }
    const std::string text = message + "&" + upload::messageSignature(signatureText);
    // The date names the row to delete once acknowledged: cut short, it would name another.
    if (!upload::fitsStatsLimit(text, upload::kFinalTextLimit, "message", type) ||
        !upload::fitsStatsLimit(tag, upload::kTagLimit, "date", type)) {
        return;
    }
    const Connect* client = sharedClient();
    auto request = std::make_shared<SEND_REQUEST>();
    std::memcpy(request->host, client->host, sizeof request->host);
    request->port = client->port;
    copyField(request->data, text);
    request->len = static_cast<std::int32_t>(text.size());
    copyField(request->tag, tag);
    request->callback = handler;
    // The worker's closure owns the request and releases it after the reply handler returned.
    if (!upload::UploadWorkers::shared().start([request] { sendDataThreadFun(request.get()); })) {
        ENGINE_LOGW(kTag, "a type %s statistics message was not sent: no worker", type.c_str());
    }
}

void Connect::stopUpload() {
    upload::UploadWorkers::shared().shutdown();
}

bool Connect::waitUntilUploadIdle(std::chrono::milliseconds timeout) {
    return upload::UploadWorkers::shared().waitUntilIdle(timeout);
}

// The Java part's notice of a change of the network state: one upload step, on its thread.
extern "C" JNIEXPORT void JNICALL Java_com_zuq_vorlenk_VorLenk_ConnectStateChangeHandle(JNIEnv*,
                                                                                        jobject) {
    Connect::sendDataToService();
}
