#pragma once

// What SDL's software renderer works out for a stretched, turned or mirrored copy before it
// touches a pixel, and the pixels that follow from it. Its copy is a function of these numbers
// alone (with the source rectangle and the texture's pixels), so two draws with equal plans give
// the same picture, placed the same relative to the whole-pixel corner of the target, even where
// the floating-point sizes, angle and centre they came from differ in their last bits (as a
// picture moving across the screen makes them, frame by frame). Engine drawing code only.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// SDL_RenderCopyExF(texture, source, {x, y, width, height}, angle, centre = null, flip) on the
// software renderer with a render scale of 1 and nearest-pixel sampling: the source rectangle
// stretched to the target's whole-pixel size, then turned (and mirrored) into a box placed at
// (int x + left, int y + top).
struct SdlTurn {
    enum class Kind { Stretch, QuarterTurn, AnyTurn };
    Kind kind = Kind::Stretch;
    int width = 0, height = 0;  // the stretched picture: the target's size in whole pixels
    bool flipY = false;         // mirrored top to bottom
    int left = 0, top = 0, boxWidth = 0, boxHeight = 0;
    int quarter = 0;  // QuarterTurn: clockwise quarter turns, 0 to 3
    // AnyTurn: the box's pixel (x, y) shows the stretched picture's pixel
    // ((start.first + x * cosine) >> 16, (start.second + x * sine) >> 16), start = rowStarts[y],
    // where that lies inside it (before mirroring), and nothing elsewhere.
    int fixedSine = 0, fixedCosine = 0;
    std::vector<std::pair<int, int>> rowStarts;
};

SdlTurn sdlTurn(float width, float height, double angle, bool mirrored);

// The plan of such a draw: equal for two draws exactly when SDL draws them alike (the key to
// keep a copy under). `smooth` is a texture scaled with other than nearest-pixel sampling.
std::vector<int> sdlTurnPlan(float width, float height, double angle, bool mirrored, bool smooth);

// The pixels of the stretched and turned box, from the source rectangle's own pixels
// (`sourceWidth` x `sourceHeight`, ARGB, rows from the top, `pitch` pixels apart or, when 0,
// side by side): row `y` of the box from column `x`, `count` of them, into `out` (0,
// transparent, where the turned picture does not reach).
class SdlTurnSampler {
public:
    SdlTurnSampler(const SdlTurn& turn, const std::uint32_t* source, int sourceWidth,
                   int sourceHeight, int pitch = 0);
    void row(int y, int x, int count, std::uint32_t* out) const;

private:
    // The stretched picture's pixel (column, row).
    std::uint32_t stretched(int column, int row) const {
        return source_[static_cast<std::size_t>(sourceRow_[row]) * pitch_ + sourceColumn_[column]];
    }

    const SdlTurn& turn_;
    const std::uint32_t* source_;
    int pitch_;
    std::vector<int> sourceColumn_, sourceRow_;  // the source pixel each stretched one shows
    // QuarterTurn: the stretched pixel of the box's (0, 0), and the steps along a box row and
    // from one box row to the next, as (column, row).
    int startColumn_ = 0, startRow_ = 0;
    int stepColumn_ = 0, stepRow_ = 0, nextRowColumn_ = 0, nextRowRow_ = 0;
};

}  // namespace engine
