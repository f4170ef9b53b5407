// The game's start as a player meets it, without the Java VM: from the launch hook to the start
// screen's first frame drawn (a fresh data folder each time, so the save file is created), and
// the nine sheets the start screen adds when its wait ends. Every run starts from empty caches.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench_screen.h"
#include "engine/audio/audio_engine.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/sprites/scene_renderer.h"
#include "engine/storage/settings_store.h"
#include "frontend/app_delegate.h"
#include "frontend/start_scene.h"
#include "sound/global.h"
#include "store/db_util.h"
#include "vorlenk/build_config.h"

namespace {

// What a process that has not started the game yet has: empty caches, no save file open, no
// screen facts.
void forgetEverything() {
    engine::Director::shared().reset();
    engine::SpriteFrameCache::shared().clear();
    engine::TextureCache::shared().clear();
    DBUtil::closeDB();
    DBPATH.clear();
    Global::g_Global = nullptr;  // built again by the next start screen (the old one is tiny)
    engine::SettingsStore::resetShared();
}

std::string freshDataFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "vorlenk-start-bench-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern + "/" : std::string();
}

void LaunchToFirstFrame(benchmark::State& state) {
    std::unique_ptr<engine::Screen> screen = bench::openScreen(false);
    if (!screen) {
        state.SkipWithError("no off-screen renderer");
        return;
    }
    engine::SceneRenderer renderer(*screen);
    engine::FileUtils::setAssetRoot(vorlenk::build::kBuildAssetDir);
    engine::AudioEngine::shared().useSilence("benchmark");
    for (auto _ : state) {
        state.PauseTiming();
        forgetEverything();
        const std::string folder = freshDataFolder();
        engine::FileUtils::setWritablePath(folder);
        auto app = std::make_unique<AppDelegate>();
        state.ResumeTiming();

        app->onLaunch();
        engine::Director::shared().setFrameRenderer(&renderer);
        engine::Director::shared().step(1.0f / 60.0f);

        state.PauseTiming();
        engine::Director::shared().reset();
        app.reset();
        DBUtil::closeDB();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        state.ResumeTiming();
    }
}
BENCHMARK(LaunchToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void NineSheets(benchmark::State& state) {
    engine::setLogLevel(engine::LogLevel::Warn);
    engine::FileUtils::setAssetRoot(vorlenk::build::kBuildAssetDir);
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::SpriteFrameCache::shared().clear();
        engine::TextureCache::shared().clear();
        state.ResumeTiming();
        frames = engine::SpriteFrameCache::shared().addSheets(StartScene::gameSheets());
    }
    state.counters["frames"] = frames;
}
BENCHMARK(NineSheets)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
