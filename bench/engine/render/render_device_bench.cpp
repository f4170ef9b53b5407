// Frame cost of the render device on the software renderer (always) and on a GPU renderer
// (when a display is present), through each drawing path, with the submissions per frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bench_screen.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

using engine::Quad;
using engine::RenderDevice;
using engine::Rgba;

namespace {

// One 512 x 512 sheet: a 32 x 32 sprite, a 12 x 24 bullet, an 84 x 67 enemy, a 128 x 80 cloud
// and a few HUD pieces, each a soft-edged blob so that blending does real work.
struct SheetRect {
    // Left, top, width and height in sheet pixels, with y growing downwards.
    float x, y, w, h;
};
// The pieces must stay inside 512 x 512 and must not overlap, because makeSheet() overwrites
// whatever is there. The cloud ends at x = 264, just where the glyph begins.
const SheetRect kSprite{0, 0, 32, 32}, kBullet{32, 0, 12, 24}, kEnemy{48, 0, 84, 67},
    kCloud{136, 0, 128, 80}, kHud{0, 96, 240, 60}, kGlyph{264, 0, 11, 20};

std::unique_ptr<engine::Texture> makeSheet() {
    std::vector<unsigned> pixels(512 * 512, 0);
    for (const SheetRect& r : {kSprite, kBullet, kEnemy, kCloud, kHud, kGlyph}) {
        for (int y = 0; y < r.h; ++y) {
            for (int x = 0; x < r.w; ++x) {
                float dx = (x + 0.5f) / r.w - 0.5f, dy = (y + 0.5f) / r.h - 0.5f;
                // d is 0 at the centre and 1 at the middle of each side. Alpha falls with its
                // square: d = 0.5 gives 255 * 0.75, cut to 191, and the corners, beyond 1, get 0.
                float d = std::sqrt(dx * dx + dy * dy) * 2;
                unsigned alpha = d >= 1 ? 0 : static_cast<unsigned>(255 * (1 - d * d));
                // The index is worked out in float, which is exact here because it stays far below
                // 2^24.
                pixels[(r.y + y) * 512 + r.x + x] = (alpha << 24) | 0x80c0ff;
            }
        }
    }
    return engine::Texture::fromPixels(512, 512, pixels.data(), "bench-sheet");
}

std::unique_ptr<engine::Texture> makeBackground() {
    std::vector<unsigned> pixels(480 * 800);
    for (int i = 0; i < 480 * 800; ++i) {
        // Opaque, with green rising to the right and blue rising down the rows. Pixel (240, 400)
        // gets 127 for both, so 0xff007f7f.
        pixels[i] = 0xff000000u | ((i % 480) * 255 / 480) << 8 | ((i / 480) * 255 / 800);
    }
    return engine::Texture::fromPixels(480, 800, pixels.data(), "bench-background");
}

// Builds the four corners around (cx, cy), turned and scaled about that centre. Screen y grows
// upwards and sheet y downwards, so the lower corners take r.y + r.h. The angle is negated to make
// positive degrees turn clockwise: for kSprite at (240, 400) and 90 degrees, the lower left corner
// (-16, -16) lands at (224, 416), the upper left.
Quad placed(const SheetRect& r, float cx, float cy, float angleDegrees, float scale = 1) {
    Quad quad;
    float hw = r.w * scale / 2, hh = r.h * scale / 2;
    const float corners[4][2] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    const float uv[4][2] = {{r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}, {r.x + r.w, r.y}, {r.x, r.y}};
    float a = -angleDegrees * static_cast<float>(M_PI) / 180.0f;
    float c = std::cos(a), s = std::sin(a);
    for (int i = 0; i < 4; ++i) {
        quad.x[i] = cx + corners[i][0] * c - corners[i][1] * s;
        quad.y[i] = cy + corners[i][0] * s + corners[i][1] * c;
        quad.u[i] = uv[i][0];
        quad.v[i] = uv[i][1];
    }
    return quad;
}

// Plain counters are shown as set, without dividing by iterations, so these are the device's
// figures as they stand after the last frame. The screen must still be open.
void report(benchmark::State& state, engine::Screen& screen) {
    const engine::RenderStats& stats = screen.device().stats();
    state.counters["submissions"] = stats.submissions;
    state.counters["sdl_calls"] = stats.rendererCalls;
    state.counters["pictures"] = stats.quads;
    state.SetLabel(screen.rendererName());
}

// N sprites of one sheet, each moving and turning a little every frame.
void movingSprites(benchmark::State& state, bool gpu, RenderDevice::Path path) {
    auto screen = bench::openScreen(gpu);
    if (!screen) {
        state.SkipWithError("no GPU renderer on this machine");
        return;
    }
    screen->device().setPath(path);
    // Declared after the screen, so it is destroyed before the screen it draws on.
    auto sheet = makeSheet();
    const int count = static_cast<int>(state.range(0));
    int frame = 0;
    for (auto _ : state) {
        screen->beginFrame();
        for (int i = 0; i < count; ++i) {
            // The index shifts the phase, so the sprites spread out instead of moving as one.
            // Centres stay within 20 to 460 across and 20 to 780 up.
            float t = frame * 0.016f + i * 0.37f;
            float x = 240 + 220 * std::sin(t * 0.7f + i);
            float y = 400 + 380 * std::cos(t * 0.5f + i * 1.3f);
            screen->device().drawQuad(*sheet, placed(kSprite, x, y, t * 90 + i), Rgba{});
        }
        screen->endFrame();
        ++frame;
    }
    report(state, *screen);
}

// A frame shaped like a battle: background, 64 clouds at opacity 170, 300 bullets from one
// sheet, 20 turning enemies and the HUD (bars, a 7-digit score, a gauge).
void battleFrame(benchmark::State& state, bool gpu, RenderDevice::Path path) {
    auto screen = bench::openScreen(gpu);
    if (!screen) {
        state.SkipWithError("no GPU renderer on this machine");
        return;
    }
    screen->device().setPath(path);
    auto sheet = makeSheet();
    auto background = makeBackground();
    // A second texture with the same pixels as sheet, so the frame has to change texture before
    // the bullets and again for the HUD.
    auto bullets = makeSheet();
    int frame = 0;
    for (auto _ : state) {
        engine::RenderDevice& device = screen->device();
        screen->beginFrame();
        device.drawQuad(*background, placed({0, 0, 480, 800}, 240, 400, 0), Rgba{});
        for (int i = 0; i < 64; ++i) {
            // y runs from -50 up to 850 and starts over. A cloud is 80 high, so at both ends it is
            // wholly outside the 800-point screen and the jump is not seen.
            float y = std::fmod(i * 97.0f + frame * 2.0f, 900.0f) - 50;
            device.drawQuad(*sheet, placed(kCloud, (i * 53) % 480, y, 0), Rgba{255, 255, 255, 170});
        }
        for (int i = 0; i < 20; ++i) {
            device.drawQuad(*sheet,
                            placed(kEnemy, 40 + (i * 23) % 400, 500 + (i * 37) % 250,
                                   180 + std::sin(frame * 0.05f + i) * 30),
                            Rgba{});
        }
        for (int i = 0; i < 300; ++i) {
            float y = std::fmod(i * 13.0f + frame * 8.0f, 800.0f);
            // The angles step through -30, -20 and so on to 30 as i % 7 goes from 0 to 6.
            device.drawQuad(*bullets, placed(kBullet, (i * 31) % 480, y, (i % 7) * 10.0f - 30),
                            Rgba{});
        }
        // Scale 2 makes the 240 x 60 piece 480 x 120, the full screen width; its upper 30 points
        // lie above the top edge.
        device.drawQuad(*sheet, placed(kHud, 240, 770, 0, 2), Rgba{});
        for (int i = 0; i < 7; ++i) {
            device.drawQuad(*sheet, placed(kGlyph, 20 + i * 11, 770, 0), Rgba{});
        }
        device.drawQuad(*sheet, placed(kHud, 400, 60, 0, 0.5f), Rgba{});
        screen->endFrame();
        ++frame;
    }
    report(state, *screen);
}

void registerAll() {
    struct Variant {
        const char* name;
        bool gpu;
        RenderDevice::Path path;
    } variants[] = {
        {"software/copies", false, RenderDevice::Path::Copies},
        {"software/geometry", false, RenderDevice::Path::Geometry},
        {"gpu/geometry", true, RenderDevice::Path::Geometry},
    };
    for (const Variant& v : variants) {
        benchmark::RegisterBenchmark((std::string("MovingSprites/") + v.name).c_str(),
                                     movingSprites, v.gpu, v.path)
            ->Arg(500)
            ->Arg(2000)
            ->Unit(benchmark::kMillisecond);
        // No Arg here: the battle frame has a fixed number of pictures and does not read
        // state.range().
        benchmark::RegisterBenchmark((std::string("BattleFrame/") + v.name).c_str(), battleFrame,
                                     v.gpu, v.path)
            ->Unit(benchmark::kMillisecond);
    }
}

// The comma expression runs registerAll() while globals are initialised, which puts the benchmarks
// on the library's list before main() starts.
const bool registered = (registerAll(), true);

}  // namespace
