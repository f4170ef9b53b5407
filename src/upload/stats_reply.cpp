#include "upload/stats_reply.h"

#include <vector>

#include "store/cell_text.h"
#include "store/db_util.h"

namespace upload {

bool verdictAcknowledges(const std::string& verdict) {
    return verdict.rfind("true", 0) == 0;
}

ReplyRecord replyRecord(const char* data, std::size_t length) {
    std::vector<std::string> pieces;
    DBUtil::splitString(std::string(data, length), '#', pieces);
    if (pieces.size() < 2 || !verdictAcknowledges(pieces[1])) {
        return ReplyRecord::Nothing;
    }
    switch (cell_text::leadingInt(pieces[0])) {
        case 1:
            return ReplyRecord::InstallSent;
        case 3:
            return ReplyRecord::DaySent;
        default:
            return ReplyRecord::Nothing;
    }
}

}  // namespace upload
