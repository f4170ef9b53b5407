#pragma once

#include <cstddef>
#include <string>

namespace upload {

// A reply's verdict acknowledges when it begins with "true" ("true", "true\n", "truex"); any
// other verdict ("false", "TRUE", "", "yes") does not.
bool verdictAcknowledges(const std::string& verdict);

// What an arrived reply ("TYPE#VERDICT...") asks the store to record: nothing, the install
// message sent (type 1) or the day's row sent (type 3). The reply's own type decides, not the
// type of the message that went out.
enum class ReplyRecord { Nothing, InstallSent, DaySent };
ReplyRecord replyRecord(const char* data, std::size_t length);

}  // namespace upload
