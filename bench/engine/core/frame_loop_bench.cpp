// Per-frame cost of the action manager and the scheduler: N nodes in a running scene, each with
// a running action and a per-frame update, stepped headless at 1/60 s. Reports the time per
// node per frame.
#include <benchmark/benchmark.h>

#include "engine/actions/composite_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

namespace {

using namespace engine;

class Mover : public Node {
public:
    void moveUpdate(float dt) {
        Point p = position();
        // At 1/60 s a step is about 2 points, so 799 would become 801 and wraps to 0.
        setPosition(p.x, p.y + speed * dt > 800 ? 0 : p.y + speed * dt);
    }
    float speed = 120;
};

// Bit flags, so that kActions | kUpdates gives 3 and passes both tests in buildScene().
enum Work { kActions = 1, kUpdates = 2 };

void buildScene(int nodes, int work) {
    Director& director = Director::shared();
    director.reset();
    Scene* scene = Scene::create();
    for (int i = 0; i < nodes; ++i) {
        auto* node = new Mover();
        node->autoRelease();
        node->setPosition(static_cast<float>(i % 480), static_cast<float>(i % 800));
        if (work & kActions) {
            // One round lasts 0.5 + 0.25 + 0.25 = 1 s, or 60 frames, and ends at scale 1.0, so the
            // size does not drift from round to round.
            node->runAction(RepeatForever::create(
                Sequence::create({RotateBy::create(0.5f, 180), ScaleTo::create(0.25f, 1.5f),
                                  ScaleTo::create(0.25f, 1.0f)})));
        }
        if (work & kUpdates) {
            node->schedule(&Mover::moveUpdate);
        }
        scene->addChild(node);
    }
    director.runWithScene(scene);
    // The first step of the new scene is taken here, outside the timed loop.
    director.step(1.0f / 60.0f);
}

void frameLoop(benchmark::State& state, int work) {
    const int nodes = static_cast<int>(state.range(0));
    buildScene(nodes, work);
    for (auto _ : state) {
        Director::shared().step(1.0f / 60.0f);
    }
    // kIsRate divides the node-frames by the elapsed time and kInvert turns that over into seconds
    // per node per frame. 1000 iterations of 2000 nodes in 0.2 s give 0.2 / 2,000,000, or 100 ns.
    state.counters["per_node_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * nodes,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Drops the scene, so that its nodes do not live on into the next benchmark.
    Director::shared().reset();
}

void BM_ActionsAndUpdates(benchmark::State& state) {
    frameLoop(state, kActions | kUpdates);
}
void BM_ActionsOnly(benchmark::State& state) {
    frameLoop(state, kActions);
}
void BM_UpdatesOnly(benchmark::State& state) {
    frameLoop(state, kUpdates);
}

BENCHMARK(BM_ActionsAndUpdates)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ActionsOnly)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdatesOnly)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
