#include "app/run_game.h"

#include "app/jvm_host.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/audio/audio_engine.h"
#include "engine/input/input_script.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/render/exact_fit.h"
#include "engine/render/screen.h"
#include "engine/sample/sample_scene.h"
#include "engine/scene/application.h"
#include "engine/scene/director.h"
#include "engine/sprites/scene_renderer.h"
#include "engine/sprites/window_events.h"
#include "engine/storage/settings_store.h"
#include "store/connect.h"

namespace vorlenk {
namespace {

constexpr float kFrameInterval = 1.0f / 60.0f;

// Reads and checks the script; prints the reason and returns false when it cannot be used.
bool loadScript(const std::string& path, engine::InputScript& script) {
    std::optional<std::string> text = engine::FileUtils::readFile(path);
    if (!text) {
        std::fprintf(stderr, "vorlenk: cannot read the script %s\n", path.c_str());
        return false;
    }
    if (!script.parse(*text)) {
        std::fprintf(stderr, "vorlenk: %s:%d: %s\n", path.c_str(), script.errorLine(),
                     script.errorMessage().c_str());
        return false;
    }
    return true;
}

// Headless runs step fixed 1/60 s frames as fast as they go; with a display the loop keeps to
// the frame interval and passes the measured time.
class FrameClock {
public:
    explicit FrameClock(bool fixed) : fixed_(fixed), next_(Clock::now()) {}

    void runFrame(engine::Director& director) {
        if (fixed_) {
            director.step(kFrameInterval);
            return;
        }
        std::this_thread::sleep_until(next_);
        Clock::time_point now = Clock::now();
        next_ += std::chrono::duration_cast<Clock::duration>(Interval(director.frameInterval()));
        if (next_ < now) {
            next_ = now;  // fell behind: start again from here rather than rushing
        }
        director.tick(std::chrono::duration<double>(now.time_since_epoch()).count());
    }

private:
    using Clock = std::chrono::steady_clock;
    using Interval = std::chrono::duration<double>;
    bool fixed_;
    Clock::time_point next_;
};

// The window, or without one (headless, or no display) an off-screen surface of the design size
// that SDL's software renderer draws into; null only when not even that can be made.
std::unique_ptr<engine::Screen> openScreen(const LauncherOptions& options) {
    engine::ScreenOptions screenOptions;
    screenOptions.headless = options.headless;
    if (options.window && !options.headless) {
        screenOptions.windowWidth = options.window->width;
        screenOptions.windowHeight = options.window->height;
    }
    std::unique_ptr<engine::Screen> screen = engine::Screen::open(screenOptions);
    if (!screen && !options.headless) {
        ENGINE_LOGW("launcher", "no window could be opened; drawing off-screen instead");
        screen = engine::Screen::open({.headless = true});
    }
    return screen;
}

}  // namespace

int runGame(const LauncherOptions& options, const ApplicationFactory& makeApplication) {
    engine::InputScript script;
    if (!options.scriptFile.empty() && !loadScript(options.scriptFile, script)) {
        return 2;
    }
    engine::FileUtils::setWritablePath(options.dataDir);
    engine::FileUtils::setAssetRoot(options.assetsDir);
    if (!engine::FileUtils::makeFolders(options.dataDir)) {
        ENGINE_LOGE("launcher", "cannot use the data folder %s", options.dataDir.c_str());
        return 1;
    }
    ENGINE_LOGI("launcher", "data folder %s", engine::FileUtils::writablePath().c_str());
    if (options.headless) {
        engine::AudioEngine::shared().useSilence("headless mode");
    }
    startJavaPart(
        options,
        {{"com/zuq/vorlenk/VorLenk", "ConnectStateChangeHandle", "()V",
          reinterpret_cast<void*>(&Java_com_zuq_vorlenk_VorLenk_ConnectStateChangeHandle)}});

    engine::Director& director = engine::Director::shared();
    director.setDesignSize(engine::Size{engine::kDesignWidth, engine::kDesignHeight});
    director.setFrameInterval(kFrameInterval);
    std::unique_ptr<engine::Screen> screen = openScreen(options);
    std::unique_ptr<engine::SceneRenderer> renderer;
    std::unique_ptr<engine::WindowEvents> events;
    if (screen) {
        renderer = std::make_unique<engine::SceneRenderer>(*screen);
        director.setFrameRenderer(renderer.get());
        if (!screen->headless()) {
            events = std::make_unique<engine::WindowEvents>(*screen);
        }
    }
    std::unique_ptr<engine::Application> application =
        makeApplication ? makeApplication() : nullptr;
    if (application && !application->onLaunch()) {
        ENGINE_LOGE("launcher", "the game could not start");
        return 1;
    }
    std::optional<std::int64_t> frameLimit = options.frames;
    if (!application) {
        ENGINE_LOGW("launcher", "no game is linked in; showing the engine's sample scene");
        director.runWithScene(engine::sample::createSampleScene());
        if (!frameLimit && !events) {
            frameLimit = script.lastFrame() + 1;
        }
    }

    // With a window the clock keeps to the frame interval and vsync; events come each frame.
    FrameClock clock(options.headless || !events);
    std::int64_t frame = 0;
    while (!frameLimit || frame < *frameLimit) {
        if (events) {
            if (!events->pump()) {
                break;  // the window was closed
            }
            if (events->inBackground()) {
                clock.runFrame(director);  // delivers the notice; the stopped loop draws nothing
                events->wait(100);
                continue;  // not a frame of the game
            }
        }
        script.injectFrame(frame, director);
        clock.runFrame(director);
        ++frame;
        if (director.hasEnded()) {
            break;
        }
    }

    int status = 0;
    if (!options.screenshotFile.empty() &&
        !(screen && screen->saveScreenshot(options.screenshotFile))) {
        status = 1;  // the reason is in the log
    }
    director.reset();
    renderer.reset();
    engine::SettingsStore::shared().flush();
    application.reset();                  // the app's teardown
    engine::AudioEngine::shared().end();  // also when no game ended it (the sample scene)
    Connect::stopUpload();  // no statistics worker may outlive the save store or the Java VM
    return status;
}

}  // namespace vorlenk
