#pragma once

// What SDL's software renderer works out for a stretched, turned or mirrored copy before it
// touches a pixel. Its copy is a function of these numbers alone (with the source rectangle
// and the texture's pixels), so two draws with equal plans give the same picture, placed the
// same relative to the whole-pixel corner of the target, even where the floating-point sizes,
// angle and centre they came from differ in their last bits (as a picture moving across the
// screen makes them, frame by frame). Engine drawing code only.

#include <vector>

namespace engine {

// The plan of SDL_RenderCopyExF(texture, source, {x, y, width, height}, angle, centre = null,
// flip) on the software renderer with a render scale of 1; `smooth` is a texture scaled with
// other than nearest-pixel sampling. A copy that is neither turned nor mirrored is a plain
// stretch, planned by its whole-pixel size alone.
std::vector<int> sdlTurnPlan(float width, float height, double angle, bool mirrored, bool smooth);

}  // namespace engine
