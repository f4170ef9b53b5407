// Sending one statistics message: the shared client, the worker with its nine attempts, and
// the scrambling.
#include <cstring>
#include <memory>

#include "upload/connect.h"
#include "upload/stats_attempt.h"
#include "upload/stats_scramble.h"
#include "upload/upload_workers.h"

namespace {

constexpr int kAttempts = 9;

}  // namespace

Connect::Connect(const char* hostText, std::uint16_t portNumber) : host{}, port(portNumber) {
    if (hostText != nullptr) {
        std::strncpy(host, hostText, sizeof host - 1);
    }
}

Connect* Connect::ShareConnect(const char* hostText, std::uint16_t portNumber) {
    // Made once, by the first caller, even when two threads call at the same time; never freed.
    static Connect* const shared = new Connect(hostText, portNumber);
    return shared;
}

void Connect::sendDataThreadFun(SEND_REQUEST* request) {
    auto result = std::make_unique<REC_RESULT>();
    std::memcpy(result->tag, request->tag, sizeof result->tag - 1);
    const upload::UploadWorkers& workers = upload::UploadWorkers::shared();
    // Nine attempts one after the other, each waiting at most the receive time-out. Once the
    // upload is stopping the worker ends without its handler: nothing may touch the store then.
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (workers.stopping()) {
            return;
        }
        if (sendDataOp(request, result.get()) >= 1) {
            result->status = kUploadReplyArrived;
            request->callback(result.get());
            return;
        }
    }
    if (workers.stopping()) {
        return;
    }
    result->status = kUploadNoReply;
    request->callback(result.get());
}

int Connect::sendDataOp(SEND_REQUEST* request, REC_RESULT* result) {
    return upload::sendOneAttempt(*request, *result);
}

int Connect::msgEnCode(char* text) {
    return upload::scrambleStatsText(text);
}
