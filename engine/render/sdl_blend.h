#pragma once

// Blends a ready picture onto the output the way SDL's software renderer blends a plain
// (unstretched) copy, to the bit, but several pixels at a time: SDL blends a picture with a
// tint or opacity one pixel and one channel at a time. Engine drawing code only.

#include <SDL.h>

#include <cstdint>

namespace engine {

// Whether blendLikeSdl() draws onto `target` exactly as SDL would here: a 32-bit output with
// or without alpha, on a machine where SDL blends with the x86 routines matched below.
bool canBlendLikeSdl(const SDL_Surface* target);

// SDL_RenderCopy of `width` x `height` ARGB pixels (`pitch` pixels a row) in blend mode BLEND
// with colour and alpha modulation `tint`, unstretched, to (x, y) on `target`, which it must
// lie inside. `asStretch`: the pixels are SDL's own stretch of a picture, blended as SDL blends
// a stretch straight onto the output (which rounds otherwise than its plain copy, untinted
// too). Whatever SDL has queued must be drawn first (SDL_RenderFlush).
void blendLikeSdl(const std::uint32_t* source, int pitch, int width, int height,
                  SDL_Surface* target, int x, int y, SDL_Color tint, bool asStretch = false);

}  // namespace engine
