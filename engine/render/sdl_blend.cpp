#include "engine/render/sdl_blend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// x / 255 rounded down, exact for 0 <= x <= 65534: every product of two channels.
inline std::uint32_t divide255(std::uint32_t x) {
    return (x + 1 + (x >> 8)) >> 8;
}

// SDL's blend of an untinted picture with per-pixel alpha (its MMX routine): a transparent
// pixel leaves the output alone, an opaque one replaces it, and anything between takes
// (s * a >> 8) + (d * (255 - a) >> 8) per channel, the alpha channel with s * 255.
inline std::uint32_t blendUntinted(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24;
    if (a == 0) {
        return d;
    }
    if (a == 255) {
        return s;
    }
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t sc = (s >> shift) & 0xff;
        const std::uint32_t dc = (d >> shift) & 0xff;
        const std::uint32_t weight = shift == 24 ? 255 : a;
        out |= (((sc * weight) >> 8) + ((dc * (255 - a)) >> 8)) << shift;
    }
    return out;
}

// SDL's blend of a tinted or faded picture (its generated routines): the tint and opacity
// multiply the source, the colour is multiplied by the resulting alpha, and
// d = s + (255 - a) * d / 255 per channel, every division rounding down. An output without
// alpha gets a top byte of 0.
inline std::uint32_t blendTinted(std::uint32_t s, std::uint32_t d, const std::uint32_t tint[4],
                                 bool outputAlpha) {
    std::uint32_t c[4];
    for (int i = 0; i < 4; ++i) {
        c[i] = divide255(((s >> (8 * i)) & 0xff) * tint[i]);  // B, G, R, A
    }
    const std::uint32_t a = c[3];
    std::uint32_t out = 0;
    for (int i = 0; i < 3; ++i) {
        out |= (divide255(c[i] * a) + divide255((255 - a) * ((d >> (8 * i)) & 0xff))) << (8 * i);
    }
    if (outputAlpha) {
        out |= (a + divide255((255 - a) * (d >> 24))) << 24;
    }
    return out;
}

#if defined(__SSE2__)
inline __m128i divide255(__m128i x) {
    const __m128i one = _mm_set1_epi16(1);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
}

// Each pixel's alpha (lane 3 of its four 16-bit lanes) in all four of its lanes.
inline __m128i alphaInEveryLane(__m128i pixels) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels, _MM_SHUFFLE(3, 3, 3, 3)),
                               _MM_SHUFFLE(3, 3, 3, 3));
}

// Two pixels (widened to 16-bit lanes) of blendUntinted().
inline __m128i blendUntinted(__m128i s, __m128i d) {
    const __m128i all = _mm_set1_epi16(255);
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i a = alphaInEveryLane(s);
    const __m128i weight =
        _mm_or_si128(_mm_andnot_si128(alphaLanes, a), _mm_and_si128(alphaLanes, all));
    const __m128i mixed =
        _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, weight), 8),
                      _mm_srli_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(all, a)), 8));
    const __m128i clear = _mm_cmpeq_epi16(a, _mm_setzero_si128());
    const __m128i opaque = _mm_cmpeq_epi16(a, all);
    __m128i out = _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, mixed));
    return _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, out));
}

// Two pixels of blendTinted(); `tint` holds B, G, R, A twice, `keepAlpha` the lanes kept.
inline __m128i blendTinted(__m128i s, __m128i d, __m128i tint, __m128i keepAlpha) {
    const __m128i all = _mm_set1_epi16(255);
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i tinted = divide255(_mm_mullo_epi16(s, tint));
    const __m128i a = alphaInEveryLane(tinted);
    // The colour lanes multiplied by alpha; the alpha lane by 255, which leaves it as it is.
    const __m128i weight =
        _mm_or_si128(_mm_andnot_si128(alphaLanes, a), _mm_and_si128(alphaLanes, all));
    const __m128i out = _mm_add_epi16(divide255(_mm_mullo_epi16(tinted, weight)),
                                      divide255(_mm_mullo_epi16(_mm_sub_epi16(all, a), d)));
    return _mm_and_si128(out, keepAlpha);
}
#endif

}  // namespace

bool canBlendLikeSdl(const SDL_Surface* target) {
#if defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__))
    // SDL picks its MMX routine for untinted pictures where the CPU has MMX (every x86-64 does).
    if (!target || !target->format || !SDL_HasMMX()) {
        return false;
    }
    const Uint32 format = target->format->format;
    return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
#else
    (void)target;
    return false;
#endif
}

void blendLikeSdl(const std::uint32_t* source, int pitch, int width, int height,
                  SDL_Surface* target, int x, int y, SDL_Color tint, bool asStretch) {
    // Untinted plain copies go through SDL's MMX routine, everything else its generated ones.
    const bool untinted =
        !asStretch && tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    const bool outputAlpha = target->format->format == SDL_PIXELFORMAT_ARGB8888;
    // SDL modulates only what differs from 255; a factor of 255 changes nothing anyway.
    const std::uint32_t factors[4] = {tint.b, tint.g, tint.r, tint.a};
    for (int row = 0; row < height; ++row) {
        const std::uint32_t* from = source + static_cast<size_t>(row) * pitch;
        auto* to = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) +
                                                    static_cast<size_t>(y + row) * target->pitch) +
                   x;
        int column = 0;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        const __m128i tintLanes =
            _mm_set_epi16(tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b);
        const __m128i keepAlpha =
            outputAlpha ? _mm_set1_epi16(-1) : _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
        for (; column + 4 <= width; column += 4) {
            const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + column));
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + column));
            __m128i low, high;
            if (untinted) {
                low = blendUntinted(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
                high = blendUntinted(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
            } else {
                low = blendTinted(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), tintLanes,
                                  keepAlpha);
                high = blendTinted(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero),
                                   tintLanes, keepAlpha);
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + column), _mm_packus_epi16(low, high));
        }
#endif
        for (; column < width; ++column) {
            to[column] = untinted ? blendUntinted(from[column], to[column])
                                  : blendTinted(from[column], to[column], factors, outputAlpha);
        }
    }
}

}  // namespace engine
