// The statistics upload's reply handler, on the worker that sent the message: an acknowledged
// reply is recorded in the store and starts the next step at once.
#include <algorithm>

#include "store/db_util.h"
#include "upload/connect.h"
#include "upload/stats_reply.h"

void Connect::sendDataCallBackFun(REC_RESULT* result) {
    if (result->status != kUploadReplyArrived) {
        return;
    }
    const std::size_t length =
        std::min<std::size_t>(result->len > 0 ? result->len : 0, sizeof result->data);
    // The writes' results are not looked at: the next step reads the stored state afresh.
    switch (upload::replyRecord(result->data, length)) {
        case upload::ReplyRecord::InstallSent:
            DBUtil::updateIsSendToDB("1");
            sendDataToService();
            break;
        case upload::ReplyRecord::DaySent:
            DBUtil::delEveryDayStaticstic(result->tag);
            sendDataToService();
            break;
        case upload::ReplyRecord::Nothing:
            break;
    }
}
