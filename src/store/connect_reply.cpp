// The statistics upload's reply handler, on the worker that sent the message: an acknowledged
// reply is recorded in the store and starts the next step at once.
#include <algorithm>
#include <string>
#include <vector>

#include "store/cell_text.h"
#include "store/connect.h"
#include "store/db_util.h"
#include "store/stats_reply.h"

void Connect::sendDataCallBackFun(REC_RESULT* result) {
    if (result->status != kUploadReplyArrived) {
        return;
    }
    const std::size_t length =
        std::min<std::size_t>(result->len > 0 ? result->len : 0, sizeof result->data);
    std::vector<std::string> pieces;
    DBUtil::splitString(std::string(result->data, length), '#', pieces);
    if (pieces.size() < 2 || !upload::verdictAcknowledges(pieces[1])) {
        return;
    }
    // The type the reply names decides, not the type that was sent. The writes' results are
    // not looked at: the next step reads the stored state afresh.
    switch (cell_text::leadingInt(pieces[0])) {
        case 1:
            DBUtil::updateIsSendToDB("1");
            sendDataToService();
            break;
        case 3:
            DBUtil::delEveryDayStaticstic(result->tag);
            sendDataToService();
            break;
        default:
            break;
    }
}
