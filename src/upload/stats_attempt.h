#pragma once

#include "upload/upload_records.h"

namespace upload {

// One attempt at one statistics message: resolves the statistics host, sends the scrambled message
// from a socket connected to it (so only the server's datagrams are received) and waits for one
// reply. Returns the number of reply bytes, stored in result with status 0, or a value below 1
// when the attempt failed (status -1 when the socket could not be made or connected, -2 when the
// send failed, unchanged otherwise).
int sendOneAttempt(const SEND_REQUEST& request, REC_RESULT& result);

}  // namespace upload
