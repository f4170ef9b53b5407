#pragma once

#include <cstdint>

struct REC_RESULT;

// Reply handler of one statistics message; runs on the worker that sent it.
using UploadReplyHandler = void (*)(REC_RESULT* result);

// One statistics message on its way to the server. Made by the step that builds the message and
// owned from then on by the worker thread that sends it.
struct SEND_REQUEST {
    char host[20] = {};      // the shared client's host text; does not address the datagram
    std::uint32_t port = 0;  // destination port (a 16-bit value)
    char data[1024] = {};    // the complete message text, signature included, unscrambled
    std::int32_t len = 0;    // bytes of data, without the terminating zero
    char tag[52] = {};       // plain date of the daily row being sent; empty for the install
    UploadReplyHandler callback = nullptr;
};

// Status values of a REC_RESULT.
enum : std::int32_t {
    kUploadReplyArrived = 0,
    kUploadSocketFailed = -1,
    kUploadSendFailed = -2,
    kUploadNoReply = -3,
};

// What came back for one message; zero-filled by the worker and owned by it.
struct REC_RESULT {
    char data[1024] = {};  // the reply's bytes, zero-terminated when shorter than the buffer
    std::int32_t len = 0;  // number of reply bytes
    std::int32_t status = 0;
    char tag[52] = {};  // copy of the request's tag
};
