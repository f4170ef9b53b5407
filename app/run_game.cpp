#include "app/run_game.h"

#include <memory>

#include "app/jvm_host.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/render/exact_fit.h"
#include "engine/render/screen.h"
#include "engine/sample/sample_scene.h"
#include "engine/scene/director.h"
#include "engine/sprites/scene_renderer.h"
#include "engine/sprites/window_loop.h"

namespace vorlenk {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

// Fixed 1/60 s frames, as fast as they can be drawn.
void runHeadless(const LauncherOptions& options) {
    engine::Director& director = engine::Director::shared();
    std::int64_t drawn = 0;
    while (!director.hasEnded() && (!options.frames || drawn < *options.frames)) {
        director.step(kFrameSeconds);
        ++drawn;
    }
}

}  // namespace

int runGame(const LauncherOptions& options) {
    engine::FileUtils::setWritablePath(options.dataDir);
    engine::FileUtils::setAssetRoot(options.assetsDir);
    if (!engine::FileUtils::makeFolders(options.dataDir)) {
        ENGINE_LOGE("launcher", "cannot use the data folder %s", options.dataDir.c_str());
        return 1;
    }
    ENGINE_LOGI("launcher", "data folder %s", engine::FileUtils::writablePath().c_str());
    startJavaPart(options);

    engine::ScreenOptions screenOptions;
    screenOptions.headless = options.headless;
    if (options.window) {
        screenOptions.windowWidth = options.window->width;
        screenOptions.windowHeight = options.window->height;
    }
    std::unique_ptr<engine::Screen> screen = engine::Screen::open(screenOptions);
    if (!screen && !options.headless) {
        ENGINE_LOGW("launcher", "no window could be opened; running without one");
        screen = engine::Screen::open({.headless = true});
    }

    engine::Director& director = engine::Director::shared();
    director.setDesignSize(engine::Size{engine::kDesignWidth, engine::kDesignHeight});
    director.setFrameInterval(kFrameSeconds);
    std::unique_ptr<engine::SceneRenderer> renderer;
    if (screen) {
        renderer = std::make_unique<engine::SceneRenderer>(*screen);
        director.setFrameRenderer(renderer.get());
    }
    director.runWithScene(engine::sample::createSampleScene());

    if (screen && !screen->headless()) {
        engine::runWindowLoop(*screen, options.frames);
    } else {
        runHeadless(options);
    }

    int status = 0;
    if (!options.screenshotFile.empty() &&
        !(screen && screen->saveScreenshot(options.screenshotFile))) {
        status = 1;  // the reason is in the log
    }
    director.setFrameRenderer(nullptr);
    director.end();
    return status;
}

}  // namespace vorlenk
