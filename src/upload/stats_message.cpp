#include "upload/stats_message.h"

#include "engine/platform/log.h"
#include "store/md5.h"

namespace upload {

MessageHeader buildMessageHeader(const std::string& type, const std::string& projectID,
                                 const std::string& businessID, const std::string& packageID,
                                 const std::string& imsi, const std::string& imei) {
    MessageHeader header;
    header.text = type + "#" + projectID;
    appendMessageFields(header.text, {businessID, packageID, imsi, imei});
    header.signatureText = type + projectID + businessID + packageID + imsi + imei;
    return header;
}

void appendMessageFields(std::string& message, std::initializer_list<std::string> fields) {
    for (const std::string& field : fields) {
        message += '&';
        message += field;
    }
}

std::string messageSignature(const std::string& signatureText) {
    return MD5Encode(signatureText).substr(0, 2);
}

bool fitsStatsLimit(const std::string& text, std::size_t limit, const char* what,
                    const std::string& type) {
    if (text.size() <= limit) {
        return true;
    }
    ENGINE_LOGW("upload",
                "statistics %s of a type %s message has %zu bytes, more than %zu: not sent", what,
                type.c_str(), text.size(), limit);
    return false;
}

std::string messageTypeOf(const std::string& message) {
    return message.substr(0, message.find('#'));
}

}  // namespace upload
