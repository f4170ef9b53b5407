// A statistics server's reply, whatever bytes come back in the datagram.
#include "fuzz_support.h"
#include "upload/stats_reply.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const upload::ReplyRecord record =
        upload::replyRecord(reinterpret_cast<const char*>(data), size);
    // Only a reply that carries "#" and a verdict beginning with "true" records anything.
    const std::vector<std::string> parts = fuzz::pieces(fuzz::text(data, size), '#');
    if (record != upload::ReplyRecord::Nothing &&
        (parts.size() < 2 || parts[1].compare(0, 4, "true") != 0)) {
        __builtin_trap();
    }
    return 0;
}
