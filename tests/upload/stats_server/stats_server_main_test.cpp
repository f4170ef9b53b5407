// The command-line statistics server started on a port another program holds.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "stats_server/test_stats_server.h"

namespace {

TEST(StatsServerProgram, ATakenPortEndsWithOneLineAndAFailure) {
    testing_support::TestStatsServer holder;  // takes a free loopback port
    const std::string port = std::to_string(holder.port());
    const std::string command =
        std::string("'") + VORLENK_STATS_SERVER + "' --port " + port + " 2>&1 </dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        output += buffer;
    }
    const int status = ::pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by a signal: " << output;
    EXPECT_EQ(WEXITSTATUS(status), 1) << output;
    EXPECT_EQ(output.find('\n'), output.size() - 1) << "one line: " << output;
    EXPECT_NE(output.find(":" + port), std::string::npos) << output;
    EXPECT_NE(output.find("in use"), std::string::npos) << output;
}

}  // namespace
