// The battle at its busiest: the frame logic alone, and the same frames drawn by the software
// renderer into the headless target. (The launcher's peak memory in a battle is measured by
// launcher_memory_bench.)
//
// The busiest moment is found by playing the level once with a plane that keeps every power-up
// and cannot be hurt (so it fires all it can, homing rockets included, for the whole fight):
// the two seconds with the most targets, enemy bullets and player bullets together. Each
// measurement then replays the same seeded battle to that moment.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <deque>
#include <memory>

#include "battle_session.h"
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
    double objects = 0;  // on average over the window
};

// Plays the level once and finds the window with the most moving objects.
Busiest findBusiest() {
    Busiest best;
    bench::BattleSession session(kBusiestLevel, kSeed);
    session.start();
    std::deque<int> window;
    long sum = 0;
    while (session.frame() < kLongestPlay && session.layer()) {
        session.playFrame();
        window.push_back(session.movingObjects());
        sum += window.back();
        if (window.size() > kWindowFrames) {
            sum -= window.front();
            window.pop_front();
        }
        const double mean = static_cast<double>(sum) / kWindowFrames;
        if (window.size() == kWindowFrames && mean > best.objects) {
            best.objects = mean;
            best.firstFrame = session.frame() - kWindowFrames;
        }
    }
    return best;
}

// Found once, in a process of its own: this one keeps none of the pictures and nodes of that
// play, so that the memory measured below starts from a process that has loaded nothing.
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
}

void BusiestFrameLogic(benchmark::State& state) {
    auto session = atTheBusiestMoment();
    measureWindow(state, *session);
}
BENCHMARK(BusiestFrameLogic)->Iterations(kWindowFrames)->Unit(benchmark::kMillisecond);

void BusiestFrameDrawn(benchmark::State& state) {
    std::unique_ptr<engine::Screen> screen = engine::Screen::open({.headless = true});
    if (!screen) {
        state.SkipWithError("no headless target");
        return;
    }
    engine::SceneRenderer renderer(*screen);
    auto session = atTheBusiestMoment(&renderer, 30);
    measureWindow(state, *session);
    engine::Director::shared().setFrameRenderer(nullptr);
}
BENCHMARK(BusiestFrameDrawn)->Iterations(kWindowFrames)->Unit(benchmark::kMillisecond);

}  // namespace
