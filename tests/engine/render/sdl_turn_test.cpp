// The engine works out SDL's stretched, turned and mirrored copies itself (to draw only the part
// in sight, and to make copies without SDL's temporary pictures of the whole): its pixels must
// be the ones SDL draws, for exact quarter turns and for the angles a picture's corners give in
// floating point, mirrored or not, at any stretch and size.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/sdl_turn_plan.h"

namespace {

constexpr int kOutput = 200;  // room for every case, turned, at (kAt, kAt)
constexpr int kAt = 60;

struct Drawn {
    std::vector<std::uint32_t> pixels;  // kOutput x kOutput
};

// What SDL's software renderer copies (no blending) of `rect` of `source` to (kAt, kAt).
Drawn drawnBySdl(SDL_Surface* source, const SDL_Rect& rect, float width, float height, double angle,
                 bool mirrored) {
    SDL_Surface* output =
        SDL_CreateRGBSurfaceWithFormat(0, kOutput, kOutput, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(output);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, source);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    const SDL_FRect target{static_cast<float>(kAt), static_cast<float>(kAt), width, height};
    SDL_RenderCopyExF(renderer, texture, &rect, &target, angle, nullptr,
                      mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    SDL_RenderFlush(renderer);
    Drawn drawn;
    drawn.pixels.assign(static_cast<const std::uint32_t*>(output->pixels),
                        static_cast<const std::uint32_t*>(output->pixels) + kOutput * kOutput);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(output);
    return drawn;
}

// The same from the engine's sampler over the rectangle's own pixels.
Drawn drawnByEngine(SDL_Surface* source, const SDL_Rect& rect, float width, float height,
                    double angle, bool mirrored) {
    std::vector<std::uint32_t> own(static_cast<size_t>(rect.w) * rect.h);
    for (int y = 0; y < rect.h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(source->pixels) + (rect.y + y) * source->pitch);
        for (int x = 0; x < rect.w; ++x) {
            own[static_cast<size_t>(y) * rect.w + x] = row[rect.x + x];
        }
    }
    const engine::SdlTurn turn = engine::sdlTurn(width, height, angle, mirrored);
    const engine::SdlTurnSampler sampler(turn, own.data(), rect.w, rect.h);
    Drawn drawn;
    drawn.pixels.assign(kOutput * kOutput, 0);
    std::vector<std::uint32_t> row(static_cast<size_t>(turn.boxWidth));
    for (int y = 0; y < turn.boxHeight; ++y) {
        sampler.row(y, 0, turn.boxWidth, row.data());
        for (int x = 0; x < turn.boxWidth; ++x) {
            const int outX = kAt + turn.left + x, outY = kAt + turn.top + y;
            if (outX >= 0 && outY >= 0 && outX < kOutput && outY < kOutput) {
                drawn.pixels[static_cast<size_t>(outY) * kOutput + outX] = row[x];
            }
        }
    }
    return drawn;
}

}  // namespace

TEST(SdlTurn, TheEngineWorksOutTheSamePixelsAsSdl) {
    // A sheet of distinct opaque pixels, so that any pixel taken from the wrong place shows.
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(sheet, nullptr);
    for (int y = 0; y < 48; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(sheet->pixels) +
                                                     y * sheet->pitch);
        for (int x = 0; x < 64; ++x) {
            row[x] = 0xff000000u | static_cast<std::uint32_t>(y << 8 | x << 1) | 0x10000u * (x ^ y);
        }
    }
    const SDL_Rect rects[] = {{0, 0, 64, 48}, {5, 3, 23, 17}, {40, 20, 9, 26}};
    // Exact turns, and the angles float corners give (90.000003, 180.000005, -179.999991...).
    const double angles[] = {0,          90,          180,          270,         -90,
                             90.0000025, 180.0000050, -179.9999913, -90.0000025, 269.9999975};
    const float sizes[][2] = {{1, 1}, {1.5f, 1.5f}, {2.97f, 2.97f}, {0.5f, 0.75f}, {1.28f, 1.28f}};
    for (const SDL_Rect& rect : rects) {
        for (double angle : angles) {
            for (bool mirrored : {false, true}) {
                for (const auto& size : sizes) {
                    const float width = rect.w * size[0] + 0.3f, height = rect.h * size[1] + 0.6f;
                    const Drawn bySdl = drawnBySdl(sheet, rect, width, height, angle, mirrored);
                    const Drawn byEngine =
                        drawnByEngine(sheet, rect, width, height, angle, mirrored);
                    int different = 0;
                    for (size_t i = 0; i < bySdl.pixels.size(); ++i) {
                        different += bySdl.pixels[i] != byEngine.pixels[i];
                    }
                    EXPECT_EQ(different, 0)
                        << "rect " << rect.x << "," << rect.y << " " << rect.w << "x" << rect.h
                        << " angle " << angle << (mirrored ? " mirrored" : "") << " size " << width
                        << "x" << height;
                }
            }
        }
    }
    SDL_FreeSurface(sheet);
}
