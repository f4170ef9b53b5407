// The battle at its busiest: the frame logic alone, the same frames drawn by the software
// renderer into the headless target, and in a window drawn by the software renderer where there
// is a display. (The launcher's peak memory in a battle is measured by launcher_memory_bench.)
//
// The busiest moment is found by playing the level once, drawn headless, with a plane that keeps
// every power-up and cannot be hurt (so it fires all it can, homing rockets included, for the
// whole fight): the two seconds that cost the most to play and draw. Each measurement then
// replays the same seeded battle to that moment.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <deque>
#include <memory>
#include <string>

#include "battle_session.h"
#include "bench_screen.h"
#include "engine/render/screen.h"
#include "engine/scene/director.h"
#include "engine/sprites/scene_renderer.h"

namespace {

constexpr int kBusiestLevel = 15;  // the waves of every level are alike; here they are toughest
constexpr long kSeed = 20240601;
constexpr int kWindowFrames = 120;
constexpr long kLongestPlay = 150 * 60;  // past the boss time of every mission

struct Busiest {
    long firstFrame = 0;
    double drawingMs = 0;     // the window's mean frame, logic and drawing, in thread CPU time
    double worstFrameMs = 0;  // the level's costliest frame, the same way
};

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Plays the level once, drawing every frame headless, and finds the window that costs the
// most to play and draw: what a frame costs follows the pixels its pictures cover (clouds,
// explosions) far more than how many objects move. Thread CPU time, so that other processes
// on the machine do not pick the window.
Busiest findBusiest() {
    Busiest best;
    std::unique_ptr<engine::Screen> screen = engine::Screen::open({.headless = true});
    if (!screen) {
        return best;
    }
    engine::SceneRenderer renderer(*screen);
    bench::BattleSession session(kBusiestLevel, kSeed);
    session.start();
    engine::Director::shared().setFrameRenderer(&renderer);
    std::deque<double> window;
    double sum = 0;
    while (session.frame() < kLongestPlay && session.layer()) {
        const double before = threadCpuMs();
        session.playFrame();
        window.push_back(threadCpuMs() - before);
        best.worstFrameMs = std::max(best.worstFrameMs, window.back());
        sum += window.back();
        if (window.size() > kWindowFrames) {
            sum -= window.front();
            window.pop_front();
        }
        const double mean = sum / kWindowFrames;
        if (window.size() == kWindowFrames && mean > best.drawingMs) {
            best.drawingMs = mean;
            best.firstFrame = session.frame() - kWindowFrames;
        }
    }
    engine::Director::shared().setFrameRenderer(nullptr);
    return best;
}

// Found once, in a process of its own: this one keeps none of the pictures, uploads and nodes
// of that play, so that each measurement starts from a process that has loaded nothing.
const Busiest& busiest() {
    static const Busiest found = [] {
        Busiest best;
        int channel[2];
        if (pipe(channel) != 0) {
            return findBusiest();
        }
        const pid_t child = fork();
        if (child == 0) {
            close(channel[0]);
            const Busiest result = findBusiest();
            const ssize_t written = write(channel[1], &result, sizeof result);
            _exit(written == sizeof result ? 0 : 1);
        }
        close(channel[1]);
        if (read(channel[0], &best, sizeof best) != sizeof best) {
            best = Busiest{};
        }
        close(channel[0]);
        waitpid(child, nullptr, 0);
        return best;
    }();
    return found;
}

// A session replayed to the start of the busiest window; with a renderer, every `drawEvery`th
// frame on the way is drawn, so that every picture shown so far has its upload.
std::unique_ptr<bench::BattleSession> atTheBusiestMoment(engine::SceneRenderer* renderer = nullptr,
                                                         int drawEvery = 0) {
    const long firstFrame = busiest().firstFrame;  // before the session: it plays one of its own
    auto session = std::make_unique<bench::BattleSession>(kBusiestLevel, kSeed);
    session->start();
    while (session->frame() < firstFrame) {
        const bool draw = renderer && session->frame() % drawEvery == 0;
        engine::Director::shared().setFrameRenderer(draw ? renderer : nullptr);
        session->playFrame();
    }
    engine::Director::shared().setFrameRenderer(renderer);
    return session;
}

void measureWindow(benchmark::State& state, bench::BattleSession& session) {
    double objects = 0;
    for (auto _ : state) {
        session.playFrame();
        state.PauseTiming();
        objects += session.movingObjects();
        state.ResumeTiming();
    }
    state.counters["objects"] = objects / static_cast<double>(state.iterations());
    state.counters["level_second"] = static_cast<double>(busiest().firstFrame) / 60.0;
    // What the search measured: the window's mean and the level's worst frame, drawn headless.
    state.counters["search_window_ms"] = busiest().drawingMs;
    state.counters["level_worst_frame_ms"] = busiest().worstFrameMs;
}

void BusiestFrameLogic(benchmark::State& state) {
    auto session = atTheBusiestMoment();
    measureWindow(state, *session);
}
BENCHMARK(BusiestFrameLogic)->Iterations(kWindowFrames)->Unit(benchmark::kMillisecond);

// clip:1 as the game draws; clip:0 with every picture handed to SDL whole (the same pixels),
// to show what the clipping saves.
void BusiestFrameDrawn(benchmark::State& state) {
    std::unique_ptr<engine::Screen> screen = engine::Screen::open({.headless = true});
    if (!screen) {
        state.SkipWithError("no headless target");
        return;
    }
    screen->device().setClipToOutput(state.range(0) != 0);
    engine::SceneRenderer renderer(*screen);
    auto session = atTheBusiestMoment(&renderer, 30);
    measureWindow(state, *session);
    engine::Director::shared().setFrameRenderer(nullptr);
}
BENCHMARK(BusiestFrameDrawn)
    ->ArgName("clip")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(kWindowFrames)
    ->Unit(benchmark::kMillisecond);

// The same frames in a window drawn by SDL's software renderer, shown straight through the
// display's framebuffer (no GL): 480 x 800, and the launcher's default size (argument 0).
void BusiestFrameInSoftwareWindow(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    std::string whyNot;
    std::unique_ptr<engine::Screen> screen =
        bench::openSoftwareWindow(width, width * 800 / 480, &whyNot);
    if (!screen) {
        state.SkipWithError(whyNot.c_str());
        return;
    }
    engine::SceneRenderer renderer(*screen);
    auto session = atTheBusiestMoment(&renderer, 30);
    measureWindow(state, *session);
    int pixelWidth = 0, pixelHeight = 0;
    SDL_GetWindowSize(screen->window(), &pixelWidth, &pixelHeight);
    state.counters["window_width"] = pixelWidth;
    state.counters["window_height"] = pixelHeight;
    engine::Director::shared().setFrameRenderer(nullptr);
}
BENCHMARK(BusiestFrameInSoftwareWindow)
    ->Arg(480)
    ->Arg(0)
    ->Iterations(kWindowFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace
