#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>

namespace upload {

// Message types of the statistics server.
inline constexpr char kInstallMessageType[] = "001";
inline constexpr char kDailyMessageType[] = "003";

// Sizes the server's protocol allows: the message before its signature, the text the signature
// is taken over, the final message, and the date tag of a daily message.
inline constexpr std::size_t kMessageTextLimit = 511;
inline constexpr std::size_t kSignatureTextLimit = 255;
inline constexpr std::size_t kFinalTextLimit = 1023;
inline constexpr std::size_t kTagLimit = 51;

// The common head of every message, "type#projectID&businessID&packageID&IMSI&IMEI", and the
// text its signature covers: the same six fields joined without separators.
struct MessageHeader {
    std::string text;
    std::string signatureText;
};

MessageHeader buildMessageHeader(const std::string& type, const std::string& projectID,
                                 const std::string& businessID, const std::string& packageID,
                                 const std::string& imsi, const std::string& imei);

// Appends each field preceded by "&". Fields are used as they are.
void appendMessageFields(std::string& message, std::initializer_list<std::string> fields);

// The two characters a message ends with: the first two lower-case hex digits of the MD5 of the
// signature text.
std::string messageSignature(const std::string& signatureText);

// True when text has at most limit bytes. Otherwise logs once, naming only the message type and
// the sizes (never the fields, which identify the device), and the message is not to be sent:
// cutting it would send wrong fields under a valid signature.
bool fitsStatsLimit(const std::string& text, std::size_t limit, const char* what,
                    const std::string& type);

// The message type at the start of a message text (up to the "#").
std::string messageTypeOf(const std::string& message);

}  // namespace upload
