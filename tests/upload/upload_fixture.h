#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>

#include "stats_server/test_stats_server.h"
#include "upload/stats_endpoint.h"
#include "upload/upload_records.h"
#include "upload/upload_workers.h"

// A loopback statistics server with the upload pointed at it, and the upload's workers running.
// Replies wait at most kTimeout, so a silent server costs nine short waits rather than nine times
// five seconds.
class UploadFixture : public ::testing::Test {
protected:
    static constexpr std::chrono::milliseconds kTimeout{100};
    static constexpr std::chrono::seconds kPatience{20};

    void SetUp() override {
        // An earlier test of the process may have ended the upload.
        upload::UploadWorkers::shared().reopenForTesting();
        upload::setStatsEndpointForTesting("127.0.0.1", server.port(), kTimeout);
    }
    void TearDown() override {
        // No worker of this test outlives its server or its save file.
        upload::UploadWorkers::shared().shutdown();
        upload::UploadWorkers::shared().reopenForTesting();
        upload::clearStatsEndpointForTesting();
    }

    static SEND_REQUEST requestFor(const std::string& text, const std::string& tag = "") {
        SEND_REQUEST request;
        std::strncpy(request.data, text.c_str(), sizeof request.data - 1);
        request.len = static_cast<std::int32_t>(std::strlen(request.data));
        std::strncpy(request.tag, tag.c_str(), sizeof request.tag - 1);
        request.port = 8016;  // replaced by the test endpoint's port
        return request;
    }

    testing_support::TestStatsServer server;
};
