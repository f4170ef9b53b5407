// The engine's own blend of a ready picture must match SDL's software blend to the bit: for
// every tint and opacity, onto outputs with and without alpha, for pictures of any width (the
// engine blends several pixels at a time and the rest one by one).

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/render/sdl_blend.h"

namespace {

struct Surfaces {
    SDL_Surface* source = nullptr;
    SDL_Surface* bySdl = nullptr;
    SDL_Surface* byEngine = nullptr;
    ~Surfaces() {
        SDL_FreeSurface(source);
        SDL_FreeSurface(bySdl);
        SDL_FreeSurface(byEngine);
    }
};

class Random {
public:
    std::uint32_t next() { return state_ = state_ * 1664525u + 1013904223u; }
    // Alpha and channel values crowd at the ends, where the rounding rules differ.
    std::uint32_t pixel() {
        const std::uint32_t kinds[] = {0x00, 0xff, 0x01, 0xfe, next() >> 24};
        const std::uint32_t alpha = kinds[(next() >> 8) % 5];
        return (alpha << 24) | (next() >> 8);
    }

private:
    std::uint32_t state_ = 2027;
};

std::uint32_t* row(SDL_Surface* surface, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                            y * surface->pitch);
}

void fill(SDL_Surface* surface, Random& random) {
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            row(surface, y)[x] = random.pixel();
        }
    }
}

// Two outputs of one size: the second starts as a copy of the first.
void fillAlike(SDL_Surface* first, SDL_Surface* second, Random& random) {
    fill(first, random);
    for (int y = 0; y < first->h; ++y) {
        std::copy(row(first, y), row(first, y) + first->w, row(second, y));
    }
}

int differing(SDL_Surface* a, SDL_Surface* b) {
    int count = 0;
    for (int y = 0; y < a->h; ++y) {
        for (int x = 0; x < a->w; ++x) {
            count += row(a, y)[x] != row(b, y)[x];
        }
    }
    return count;
}

}  // namespace

TEST(SdlBlend, MatchesSdlForEveryTintOntoEitherOutput) {
    ASSERT_TRUE(engine::canBlendLikeSdl(nullptr) == false);
    const SDL_Color tints[] = {{255, 255, 255, 255}, {255, 255, 255, 170}, {255, 255, 255, 1},
                               {255, 255, 255, 0},   {200, 100, 50, 255},  {0, 255, 128, 254},
                               {17, 34, 51, 68},     {255, 0, 255, 128}};
    const int widths[] = {1, 3, 4, 5, 7, 8, 61};
    Random random;
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        for (const SDL_Color& tint : tints) {
            for (int width : widths) {
                const int height = 37;
                Surfaces s;
                s.source =
                    SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
                s.bySdl = SDL_CreateRGBSurfaceWithFormat(0, 80, 50, 32, format);
                s.byEngine = SDL_CreateRGBSurfaceWithFormat(0, 80, 50, 32, format);
                ASSERT_TRUE(s.source && s.bySdl && s.byEngine);
                if (!engine::canBlendLikeSdl(s.bySdl)) {
                    GTEST_SKIP() << "SDL blends with other routines on this machine";
                }
                fill(s.source, random);
                fillAlike(s.bySdl, s.byEngine, random);
                SDL_SetSurfaceBlendMode(s.source, SDL_BLENDMODE_BLEND);
                SDL_SetSurfaceColorMod(s.source, tint.r, tint.g, tint.b);
                SDL_SetSurfaceAlphaMod(s.source, tint.a);
                SDL_Rect at{9, 6, width, height};
                ASSERT_EQ(SDL_BlitSurface(s.source, nullptr, s.bySdl, &at), 0);
                engine::blendLikeSdl(static_cast<const std::uint32_t*>(s.source->pixels),
                                     s.source->pitch / 4, width, height, s.byEngine, 9, 6, tint);
                EXPECT_EQ(differing(s.bySdl, s.byEngine), 0)
                    << (format == SDL_PIXELFORMAT_RGB888 ? "RGB888" : "ARGB8888") << " tint "
                    << int(tint.r) << "," << int(tint.g) << "," << int(tint.b) << "," << int(tint.a)
                    << " width " << width;
            }
        }
    }
}

// A picture SDL stretches straight onto the output is blended by its stretching routine, which
// rounds otherwise than its plain copy even untinted: SDL's own stretch of it (as a ready copy
// holds it) blended as a stretch must land as SDL's stretched blend does.
TEST(SdlBlend, AStretchBlendsAsSdlBlendsAStretch) {
    const SDL_Color tints[] = {{255, 255, 255, 255}, {255, 255, 255, 170}, {90, 200, 255, 255}};
    Random random;
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        for (const SDL_Color& tint : tints) {
            Surfaces s;
            s.source = SDL_CreateRGBSurfaceWithFormat(0, 23, 17, 32, SDL_PIXELFORMAT_ARGB8888);
            SDL_Surface* stretch =
                SDL_CreateRGBSurfaceWithFormat(0, 37, 30, 32, SDL_PIXELFORMAT_ARGB8888);
            s.bySdl = SDL_CreateRGBSurfaceWithFormat(0, 60, 50, 32, format);
            s.byEngine = SDL_CreateRGBSurfaceWithFormat(0, 60, 50, 32, format);
            ASSERT_TRUE(s.source && stretch && s.bySdl && s.byEngine);
            if (!engine::canBlendLikeSdl(s.bySdl)) {
                SDL_FreeSurface(stretch);
                GTEST_SKIP() << "SDL blends with other routines on this machine";
            }
            fill(s.source, random);
            fillAlike(s.bySdl, s.byEngine, random);
            SDL_SetSurfaceBlendMode(s.source, SDL_BLENDMODE_NONE);
            ASSERT_EQ(SDL_BlitScaled(s.source, nullptr, stretch, nullptr), 0);
            SDL_SetSurfaceBlendMode(s.source, SDL_BLENDMODE_BLEND);
            SDL_SetSurfaceColorMod(s.source, tint.r, tint.g, tint.b);
            SDL_SetSurfaceAlphaMod(s.source, tint.a);
            SDL_Rect at{11, 8, 37, 30};
            ASSERT_EQ(SDL_BlitScaled(s.source, nullptr, s.bySdl, &at), 0);
            engine::blendLikeSdl(static_cast<const std::uint32_t*>(stretch->pixels),
                                 stretch->pitch / 4, 37, 30, s.byEngine, 11, 8, tint, true);
            SDL_FreeSurface(stretch);
            EXPECT_EQ(differing(s.bySdl, s.byEngine), 0)
                << (format == SDL_PIXELFORMAT_RGB888 ? "RGB888" : "ARGB8888") << " tint "
                << int(tint.r) << "," << int(tint.g) << "," << int(tint.b) << "," << int(tint.a);
        }
    }
}
