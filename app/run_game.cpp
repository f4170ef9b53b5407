#include "app/run_game.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/jvm_host.h"
#include "app/launch_files.h"
#include "engine/audio/audio_engine.h"
#include "engine/desktop/window_events.h"
#include "engine/input/input_script.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/render/screen.h"
#include "engine/scene/application.h"
#include "engine/scene/director.h"
#include "engine/sprites/scene_renderer.h"
#include "engine/storage/settings_store.h"

namespace vorlenk {
namespace {

constexpr float kFixedFrame = 1.0f / 60.0f;

// Reads and checks the script; prints the reason and returns false when it cannot be used.
bool loadScript(const std::string& path, engine::InputScript& script) {
    ScriptFileText file = readScriptFile(path);
    if (!file.text) {
        std::fprintf(stderr, "vorlenk: %s: %s\n", path.c_str(), file.error.c_str());
        return false;
    }
    if (!script.parse(*file.text)) {
        std::fprintf(stderr, "vorlenk: %s:%d: %s\n", path.c_str(), script.errorLine(),
                     script.errorMessage().c_str());
        return false;
    }
    return true;
}

// The engine's folders; false (logged) when the data folder cannot be made.
bool useFolders(const LauncherOptions& options) {
    engine::FileUtils::setWritablePath(options.dataDir);
    engine::FileUtils::setAssetRoot(options.assetsDir);
    if (!engine::FileUtils::makeFolders(options.dataDir)) {
        ENGINE_LOGE("launcher", "cannot use the data folder %s", options.dataDir.c_str());
        return false;
    }
    ENGINE_LOGI("launcher", "data folder %s", engine::FileUtils::writablePath().c_str());
    return true;
}

// Headless runs step fixed 1/60 s frames as fast as they go; with a display the loop keeps to
// the frame interval and passes the measured time.
class FrameClock {
public:
    explicit FrameClock(bool fixed) : fixed_(fixed), next_(Clock::now()) {}

    void runFrame(engine::Director& director) {
        if (fixed_) {
            director.step(kFixedFrame);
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

// Where the frames go and where the window's events come from. Opened after the launch, so
// that the window has the app's design size and title.
struct Display {
    std::unique_ptr<engine::Screen> screen;
    std::unique_ptr<engine::SceneRenderer> renderer;
    std::unique_ptr<engine::WindowEvents> events;  // none without a window
};

// The window, or without one (headless, or no display) an off-screen surface of the design size
// that SDL's software renderer draws into; no screen only when not even that can be made.
Display openDisplay(const LauncherOptions& options) {
    engine::ScreenOptions screenOptions;
    screenOptions.headless = options.headless;
    screenOptions.title = engine::Director::shared().windowTitle();
    if (options.window && !options.headless) {
        screenOptions.windowWidth = options.window->width;
        screenOptions.windowHeight = options.window->height;
    }
    Display display;
    display.screen = engine::Screen::open(screenOptions);
    if (!display.screen && !options.headless) {
        ENGINE_LOGW("launcher", "no window could be opened; drawing off-screen instead");
        display.screen = engine::Screen::open({.headless = true});
    }
    if (display.screen) {
        display.renderer = std::make_unique<engine::SceneRenderer>(*display.screen);
        engine::Director::shared().setFrameRenderer(display.renderer.get());
        if (!display.screen->headless()) {
            display.events = std::make_unique<engine::WindowEvents>(*display.screen);
        }
    }
    return display;
}

// Saves the picture of the frame just drawn; false (logged) when it cannot be written.
bool saveScreenshot(Display& display, const std::string& file) {
    if (!display.screen) {
        ENGINE_LOGE("screenshot", "no screen to take %s from", file.c_str());
        return false;
    }
    return display.screen->saveScreenshot(file);
}

// The log line that ties a frame to what the game was doing then, so that a scripted run that
// went wrong can be followed from its pictures.
void logState(const engine::Application& application, std::int64_t frame, const char* what) {
    ENGINE_LOGI("launcher", "frame %lld, %s: %s", static_cast<long long>(frame), what,
                application.describeState().c_str());
}

// Runs frames until the limit, the window's close or the director's end. Without a window and
// without a limit the run ends after the script's last frame. Without a window nobody watches,
// so only the frames whose picture is asked for are drawn: the script's screenshot frames and
// the last one. Returns false when a screenshot of the script could not be written.
bool runFrames(const LauncherOptions& options, const engine::InputScript& script,
               const engine::Application& application, Display& display) {
    engine::Director& director = engine::Director::shared();
    engine::WindowEvents* events = display.events.get();
    std::optional<std::int64_t> frameLimit = options.frames;
    if (!frameLimit && !events) {
        frameLimit = script.lastFrame() + 1;
    }
    // With a window the clock keeps to the frame interval and vsync; events come each frame.
    // Without one (headless, or no window could open) it steps fixed frames.
    FrameClock clock(!events);
    bool saved = true;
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
        std::vector<std::string> screenshots = script.screenshotsOf(frame);
        if (!events) {
            bool last = frameLimit && frame + 1 == *frameLimit;
            director.setFrameRenderer(last || !screenshots.empty() ? display.renderer.get()
                                                                   : nullptr);
        }
        script.injectFrame(frame, director);
        clock.runFrame(director);
        for (const std::string& file : screenshots) {
            saved = saveScreenshot(display, file) && saved;
            logState(application, frame, file.c_str());
        }
        ++frame;
        if (director.hasEnded()) {
            break;
        }
    }
    director.setFrameRenderer(display.renderer.get());
    if (!events && frameLimit && frame < *frameLimit) {
        director.drawFrame();  // the game ended itself: the picture of what it left
    }
    if (!script.events().empty()) {
        logState(application, frame, "the end of the run");
    }
    return saved;
}

}  // namespace

int runGame(const LauncherOptions& options, const ApplicationFactory& makeApplication) {
    if (std::string problem = assetsFolderProblem(options.assetsDir); !problem.empty()) {
        std::fprintf(stderr, "vorlenk: %s: %s\n", options.assetsDir.c_str(), problem.c_str());
        return 2;
    }
    engine::InputScript script;
    if (!options.scriptFile.empty() && !loadScript(options.scriptFile, script)) {
        return 2;
    }
    if (!useFolders(options)) {
        return 1;
    }
    if (options.headless) {
        engine::AudioEngine::shared().useSilence("headless mode");
    }
    std::unique_ptr<engine::Application> application =
        makeApplication ? makeApplication() : nullptr;
    if (!application) {
        ENGINE_LOGE("launcher", "no application to run");
        return 1;
    }
    startJavaPart(options, application->javaNatives());
    if (!application->onLaunch()) {
        ENGINE_LOGE("launcher", "the game could not start");
        return 1;
    }

    int status = 0;
    {
        Display display = openDisplay(options);
        if (!runFrames(options, script, *application, display)) {
            status = 1;  // the reason is in the log
        }
        if (!options.screenshotFile.empty() && !saveScreenshot(display, options.screenshotFile)) {
            status = 1;
        }
        engine::Director::shared().reset();  // every scene leaves; the renderer is let go
    }
    engine::SettingsStore::shared().flush();
    application.reset();  // the app's teardown
    return status;
}

}  // namespace vorlenk
