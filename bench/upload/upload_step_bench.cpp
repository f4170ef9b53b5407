// What the caller of an upload step pays: reading the store, building the install message and
// starting its worker, with the server silent. Target: well under a millisecond. The install
// record's read, which a step makes twice, is measured on its own for comparison.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "engine/platform/file_utils.h"
#include "stats_server/test_stats_server.h"
#include "store/db_util.h"
#include "store/project_info_bean.h"
#include "upload/connect.h"
#include "upload/stats_endpoint.h"

namespace {

std::filesystem::path benchFolder() {
    return std::filesystem::temp_directory_path() /
           ("vorlenk-upload-bench-" + std::to_string(getpid()));
}

// One fresh save file for the process (the store keeps its connection open), removed at exit.
void useFreshSaveFile() {
    static const bool ready = [] {
        std::filesystem::remove_all(benchFolder());
        std::filesystem::create_directories(benchFolder());
        engine::FileUtils::setWritablePath(benchFolder().string());
        DBUtil::initDB();
        std::atexit([] { std::filesystem::remove_all(benchFolder()); });
        return true;
    }();
    (void)ready;
}

void BM_UploadStepWithSilentServer(benchmark::State& state) {
    useFreshSaveFile();
    testing_support::TestStatsServer server;  // silent: the install message stays unsent
    upload::setStatsEndpointForTesting("127.0.0.1", server.port(), std::chrono::milliseconds(1));
    for (auto _ : state) {
        Connect::sendDataToService();
        state.PauseTiming();
        Connect::waitUntilUploadIdle(std::chrono::seconds(10));
        state.ResumeTiming();
    }
    upload::clearStatsEndpointForTesting();
}
BENCHMARK(BM_UploadStepWithSilentServer)->Unit(benchmark::kMicrosecond);

void BM_ReadInstallRecord(benchmark::State& state) {
    useFreshSaveFile();
    for (auto _ : state) {
        ProjectInfoBean project;
        benchmark::DoNotOptimize(DBUtil::getProjectInfoFromDB(&project));
    }
}
BENCHMARK(BM_ReadInstallRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
