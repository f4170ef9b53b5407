// Whole frames through the node tree at the design size, one sheet: N moving, turning sprites,
// and a battle-like frame (full-screen background, 64 clouds with opacity, 300 small bullets in
// one batch, 20 enemies, the HUD with labels and gauges). Software renderer always; a GPU
// renderer when a display is present. Counters: submissions and SDL calls per frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench_screen.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/sample/sample_assets.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/sprites/labels.h"
#include "engine/sprites/progress_timer.h"
#include "engine/sprites/scene_renderer.h"
#include "engine/sprites/sprite.h"
#include "engine/sprites/sprite_batch.h"

namespace {

using engine::Director;
using engine::Point;
using engine::Sprite;

// A scene drawn once per iteration, with a per-frame update before each draw.
struct SceneRun {
    // The renderer is built on *screen, so the screen is declared first and destroyed last.
    std::unique_ptr<engine::Screen> screen;
    std::unique_ptr<engine::SceneRenderer> renderer;
    // Not owned here: a bare pointer to the scene handed to the director, of no use after finish()
    // resets it.
    engine::Scene* scene = nullptr;

    // On false the benchmark is already marked as skipped, and the caller must return without
    // calling finish(), which reads through the null screen.
    bool open(benchmark::State& state, bool gpu) {
        screen = bench::openScreen(gpu);
        if (!screen) {
            state.SkipWithError("no GPU renderer on this machine");
            return false;
        }
        Director::shared().reset();
        engine::sample::installSampleAssets();
        renderer = std::make_unique<engine::SceneRenderer>(*screen);
        // The director gets a bare pointer while SceneRun keeps ownership, so the run must outlive
        // every step() that draws through it.
        Director::shared().setFrameRenderer(renderer.get());
        scene = engine::Scene::create();
        Director::shared().runWithScene(scene);
        return true;
    }
    void finish(benchmark::State& state) {
        // The figures and the renderer's name are read while the screen is open; the reset then
        // clears the scene for the next benchmark.
        const engine::RenderStats& stats = screen->device().stats();
        state.counters["submissions"] = stats.submissions;
        state.counters["sdl_calls"] = stats.rendererCalls;
        state.counters["pictures"] = stats.quads;
        state.SetLabel(screen->rendererName());
        Director::shared().reset();
    }
};

void MovingSprites(benchmark::State& state, bool gpu) {
    SceneRun run;
    if (!run.open(state, gpu)) {
        return;
    }
    const int count = static_cast<int>(state.range(0));
    // Bare pointers to the scene's children, kept so that the timed loop can move them without
    // searching the tree. They serve only until finish().
    std::vector<Sprite*> sprites;
    for (int i = 0; i < count; ++i) {
        Sprite* sprite = Sprite::createWithFrameName("sample_enemy.png");
        sprite->setScale(0.66f);  // about 32 x 26
        run.scene->addChild(sprite);
        sprites.push_back(sprite);
    }
    int frame = 0;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            // One step of i shifts the time by 0.37, about 23 frames' worth, so neighbours are at
            // different points of their paths and at different angles.
            float t = frame * 0.016f + i * 0.37f;
            sprites[i]->setPosition(240 + 220 * std::sin(t * 0.7f + i),
                                    400 + 380 * std::cos(t * 0.5f + i * 1.3f));
            sprites[i]->setRotation(t * 90 + i);
        }
        // Each iteration steps once, so the measured time covers the position changes above as
        // well as the update and drawing.
        Director::shared().step(1.0f / 60);
        ++frame;
    }
    run.finish(state);
}

void BattleFrame(benchmark::State& state, bool gpu) {
    SceneRun run;
    if (!run.open(state, gpu)) {
        return;
    }
    // The background: one full-screen picture of its own texture.
    std::vector<unsigned> pixels(480 * 800);
    // Each row runs from green 0 to 254, since 479 * 255 / 480 is cut to 254; blue does the same
    // from the first row to the last.
    for (int i = 0; i < 480 * 800; ++i) {
        pixels[i] = 0xff000000u | ((i % 480) * 255 / 480) << 8 | ((i / 480) * 255 / 800);
    }
    auto background = engine::TextureCache::shared().add(
        "bench/background.png", engine::Texture::fromPixels(480, 800, pixels.data(), "bg"));
    Sprite* map = Sprite::createWithFrame(engine::SpriteFrame::wholeTexture(background, "bg"));
    // With the anchor in the lower left corner and no position set, the 480 x 800 picture covers
    // the screen exactly. Its order of -10 puts it behind the rest.
    map->setAnchor(Point{0, 0});
    run.scene->addChild(map, -10);
    std::vector<Sprite*> clouds;
    for (int i = 0; i < 64; ++i) {
        Sprite* cloud = Sprite::createWithFrameName("sample_cloud.png");
        cloud->setOpacity(170);
        run.scene->addChild(cloud, 10);
        clouds.push_back(cloud);
    }
    std::vector<Sprite*> enemies;
    for (int i = 0; i < 20; ++i) {
        Sprite* enemy = Sprite::createWithFrameName("sample_enemy.png");
        // The remainders scatter the enemies over x 40 to 439 and y 500 to 749. They keep these
        // places; the loop only turns them.
        enemy->setPosition(40.0f + (i * 23) % 400, 500.0f + (i * 37) % 250);
        run.scene->addChild(enemy, 20);
        enemies.push_back(enemy);
    }
    engine::SpriteBatch* batch = engine::SpriteBatch::create(engine::sample::kSampleTexture);
    run.scene->addChild(batch, 30);
    for (int i = 0; i < 300; ++i) {
        Sprite* bullet = Sprite::createWithFrameName("sample_bullet.png");
        bullet->setRotation((i % 7) * 10.0f - 30);
        // The order alternates between 30 and 31, so the batch has two levels to keep apart rather
        // than one.
        batch->addChild(bullet, 30 + i % 2);
    }
    Sprite* topBar = Sprite::createWithFrameName("sample_bar.png");
    topBar->setScale(3, 3);
    topBar->setPosition(240, 776);
    run.scene->addChild(topBar, 100);
    auto* score = engine::BitmapLabel::create("0000000", engine::sample::kSampleFont);
    score->setPosition(60, 776);
    run.scene->addChild(score, 101);
    auto* lives = engine::BitmapLabel::create("3", engine::sample::kSampleFont);
    lives->setPosition(440, 776);
    run.scene->addChild(lives, 101);
    auto* hp = engine::ProgressTimer::create(Sprite::createWithFrameName("sample_bar.png"));
    hp->setType(engine::ProgressTimer::Type::Bar);
    // The bar is anchored at its left edge and its change rate is (1, 0), so the percentage alters
    // its width and leaves its height alone.
    hp->setMidpoint(Point{0, 0.5f});
    hp->setBarChangeRate(Point{1, 0});
    hp->setPosition(240, 740);
    run.scene->addChild(hp, 101);
    auto* bomb = engine::ProgressTimer::create(Sprite::createWithFrameName("sample_ring.png"));
    bomb->setType(engine::ProgressTimer::Type::Bar);
    // Here the anchor is the bottom and the rate is (0, 1), so the ring's picture is uncovered
    // upwards.
    bomb->setMidpoint(Point{0, 0});
    bomb->setBarChangeRate(Point{0, 1});
    bomb->setPosition(420, 60);
    run.scene->addChild(bomb, 101);

    int frame = 0;
    char text[16];
    for (auto _ : state) {
        for (int i = 0; i < 64; ++i) {
            // Clouds climb 2 points a frame and start over after 900. At frame 0, cloud 10 has
            // 970, which wraps to 70 and gives y = 20.
            clouds[i]->setPosition((i * 53) % 480,
                                   std::fmod(i * 97.0f + frame * 2.0f, 900.0f) - 50);
        }
        for (int i = 0; i < 20; ++i) {
            enemies[i]->setRotation(180 + std::sin(frame * 0.05f + i) * 30);
        }
        // Counts places in children(), which need not match the order of creation because the
        // bullets were added with two order values.
        int i = 0;
        for (engine::Node* bullet : batch->children()) {
            bullet->setPosition((i * 31) % 480, std::fmod(i * 13.0f + frame * 8.0f, 800.0f));
            ++i;
        }
        // The text differs on each frame, so the label cannot keep its old string: frame 123 shows
        // 0001230. Even the longest int needs 12 bytes with its terminator, so 16 are enough.
        std::snprintf(text, sizeof text, "%07d", frame * 10);
        score->setString(text);
        // Both gauges climb from 0 to 99 and drop back to 0 every 100 frames, so their shape
        // changes on each frame.
        hp->setPercentage(static_cast<float>(frame % 100));
        bomb->setPercentage(static_cast<float>(frame % 100));
        Director::shared().step(1.0f / 60);
        ++frame;
    }
    run.finish(state);
}

void registerAll() {
    // The software variants come first and are registered on every machine, as are the gpu ones,
    // which skip themselves at run time if no such renderer opens.
    for (bool gpu : {false, true}) {
        std::string renderer = gpu ? "gpu" : "software";
        benchmark::RegisterBenchmark(("SceneMovingSprites/" + renderer).c_str(), MovingSprites, gpu)
            ->Arg(500)
            ->Arg(2000)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("SceneBattleFrame/" + renderer).c_str(), BattleFrame, gpu)
            ->Unit(benchmark::kMillisecond);
    }
}

// The value is only a carrier: initialising it calls registerAll() before main(), in time for the
// library to find the benchmarks.
const bool registered = (registerAll(), true);

}  // namespace
