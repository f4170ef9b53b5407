#pragma once

namespace engine::sample {

// A 5 x 7 pixel font for the sample scene's code-drawn font pages: each row is five bits, the
// leftmost pixel in the highest bit. Null for characters it lacks.
const unsigned char* pixelGlyph(char character);

}  // namespace engine::sample
