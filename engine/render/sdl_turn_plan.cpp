#include "engine/render/sdl_turn_plan.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kPi = 3.14159265358979323846;

// SDL's turn of a point about the centre, in its order of operations.
void turnPoint(double x, double y, double sine, double cosine, double centreX, double centreY,
               double& turnedX, double& turnedY) {
    x -= centreX;
    y -= centreY;
    turnedX = cosine * x - sine * y + centreX;
    turnedY = sine * x + cosine * y + centreY;
}

// The pixels (start + x * step) >> 16 for x from 0 to count - 1, as two numbers that are equal
// for two starts exactly when the pixels are. Near a quarter turn the step is a whole number of
// pixels give or take one 65536th, and a row's pixels then follow from its first pixel and the
// one column (if any) where the leftover fraction carries over. Other steps, and sampling that
// also reads the fraction (smooth), keep the start itself.
void appendPixelRun(std::vector<int>& plan, int start, int step, int count, bool smooth) {
    const int fraction = start & 0xffff;
    const int stepFraction = step & 0xffff;
    if (smooth || (stepFraction != 0 && stepFraction != 1 && stepFraction != 0xffff)) {
        plan.insert(plan.end(), {start, 0});
        return;
    }
    int carryColumn = count;  // none within the row
    if (stepFraction == 1) {
        carryColumn = std::min(count, 0x10000 - fraction);  // the fraction reaches a whole pixel
    } else if (stepFraction == 0xffff) {
        carryColumn = std::min(count, fraction + 1);  // the fraction drops below zero
    }
    plan.insert(plan.end(), {start >> 16, carryColumn});
}

}  // namespace

SdlTurn sdlTurn(float width, float height, double angle, bool mirrored) {
    SdlTurn turn;
    // The renderer takes the target's size in whole pixels (truncated), the centre as given.
    turn.width = static_cast<int>(width);
    turn.height = static_cast<int>(height);
    turn.flipY = mirrored;
    turn.boxWidth = turn.width;
    turn.boxHeight = turn.height;
    // Neither turned nor mirrored (angle a whole number of turns) is the renderer's plain copy.
    if (!mirrored && static_cast<int>(angle / 360) == angle / 360) {
        return turn;
    }
    const double centreX = width / 2.0f;
    const double centreY = height / 2.0f;

    // The turned picture's box: the four corner pixels' centres turned, rounded outwards.
    const double radians = angle * (kPi / 180.0);
    const double sine = std::sin(radians);
    const double cosine = std::cos(radians);
    double xs[4], ys[4];
    turnPoint(0.5, 0.5, sine, cosine, centreX, centreY, xs[0], ys[0]);
    turnPoint(turn.width - 0.5, 0.5, sine, cosine, centreX, centreY, xs[1], ys[1]);
    turnPoint(0.5, turn.height - 0.5, sine, cosine, centreX, centreY, xs[2], ys[2]);
    turnPoint(turn.width - 0.5, turn.height - 0.5, sine, cosine, centreX, centreY, xs[3], ys[3]);
    turn.left =
        static_cast<int>(std::floor(std::min(std::min(xs[0], xs[1]), std::min(xs[2], xs[3]))));
    const int right =
        static_cast<int>(std::ceil(std::max(std::max(xs[0], xs[1]), std::max(xs[2], xs[3]))));
    turn.top =
        static_cast<int>(std::floor(std::min(std::min(ys[0], ys[1]), std::min(ys[2], ys[3]))));
    const int bottom =
        static_cast<int>(std::ceil(std::max(std::max(ys[0], ys[1]), std::max(ys[2], ys[3]))));
    turn.boxWidth = right - turn.left;
    turn.boxHeight = bottom - turn.top;

    // An exact quarter turn is a plain transposition of whole pixels, of the picture's own size.
    int quarter = static_cast<int>(angle / 90);
    if (quarter == angle / 90) {
        turn.kind = SdlTurn::Kind::QuarterTurn;
        turn.quarter = (quarter % 4 + 4) % 4;
        turn.boxWidth = turn.quarter & 1 ? turn.height : turn.width;
        turn.boxHeight = turn.quarter & 1 ? turn.width : turn.height;
        return turn;
    }

    // Any other angle steps through the picture in 16.16 fixed point from each row's start.
    turn.kind = SdlTurn::Kind::AnyTurn;
    turn.fixedSine = static_cast<int>(-sine * 65536.0);  // clockwise: the sine reversed
    turn.fixedCosine = static_cast<int>(cosine * 65536.0);
    const int fixedCentreX = static_cast<int>(centreX * 65536.0);
    const int fixedCentreY = static_cast<int>(centreY * 65536.0);
    constexpr int kFixedHalf = 1 << 15;
    turn.rowStarts.reserve(static_cast<size_t>(std::max(turn.boxHeight, 0)));
    for (int row = 0; row < turn.boxHeight; ++row) {
        const double sourceX = turn.left + 0 + 0.5 - centreX;
        const double sourceY = turn.top + row + 0.5 - centreY;
        turn.rowStarts.emplace_back(
            static_cast<int>((turn.fixedCosine * sourceX - turn.fixedSine * sourceY) +
                             fixedCentreX - kFixedHalf),
            static_cast<int>((turn.fixedSine * sourceX + turn.fixedCosine * sourceY) +
                             fixedCentreY - kFixedHalf));
    }
    return turn;
}

std::vector<int> sdlTurnPlan(float width, float height, double angle, bool mirrored, bool smooth) {
    const SdlTurn turn = sdlTurn(width, height, angle, mirrored);
    std::vector<int> plan{turn.width, turn.height, mirrored ? 1 : 0, smooth ? 1 : 0};
    switch (turn.kind) {
        case SdlTurn::Kind::Stretch:
            plan.push_back(-2);
            return plan;
        case SdlTurn::Kind::QuarterTurn:
            plan.insert(plan.end(),
                        {turn.left, turn.top, turn.boxWidth, turn.boxHeight, turn.quarter});
            return plan;
        case SdlTurn::Kind::AnyTurn:
            break;
    }
    plan.insert(plan.end(), {turn.left, turn.top, turn.boxWidth, turn.boxHeight, -1, turn.fixedSine,
                             turn.fixedCosine});
    plan.reserve(plan.size() + 4 * turn.rowStarts.size());
    for (const auto& [startX, startY] : turn.rowStarts) {
        appendPixelRun(plan, startX, turn.fixedCosine, turn.boxWidth, smooth);
        appendPixelRun(plan, startY, turn.fixedSine, turn.boxWidth, smooth);
    }
    return plan;
}

namespace {

// SDL's nearest-pixel stretch of `from` pixels to `to`: the source pixel each one shows.
std::vector<int> stretchSteps(int from, int to) {
    std::vector<int> steps(static_cast<size_t>(std::max(to, 0)));
    if (to <= 0) {
        return steps;
    }
    const std::uint32_t step = static_cast<std::uint32_t>((from << 16) / to);
    std::uint32_t position = step / 2;
    for (int& source : steps) {
        source = static_cast<int>(position >> 16);
        position += step;
    }
    return steps;
}

}  // namespace

SdlTurnSampler::SdlTurnSampler(const SdlTurn& turn, const std::uint32_t* source, int sourceWidth,
                               int sourceHeight, int pitch)
    : turn_(turn),
      source_(source),
      pitch_(pitch > 0 ? pitch : sourceWidth),
      sourceColumn_(stretchSteps(sourceWidth, turn.width)),
      sourceRow_(stretchSteps(sourceHeight, turn.height)) {
    if (turn.kind != SdlTurn::Kind::QuarterTurn) {
        return;
    }
    // SDL walks the stretched picture from one of its corners, a pixel (or a row) a step, and
    // mirrors by walking the other way; as (column, row) steps:
    const int across = 1;  // one pixel along a row
    const int down = turn.flipY ? -1 : 1;
    const int w = turn.width, h = turn.height;
    int signX = 1, signY = 1;
    // (column, row) of a step along the box's row, and of the step to the next box row.
    int stepC = 0, stepR = 0, nextC = 0, nextR = 0;
    switch (turn.quarter) {
        case 0:
            stepC = across, stepR = 0;
            nextC = -w * stepC, nextR = down - w * stepR;
            break;
        case 1:
            stepC = 0, stepR = -down;
            nextC = across - h * stepC, nextR = -h * stepR;
            signY = -1;
            break;
        case 2:
            stepC = -across, stepR = 0;
            nextC = -w * stepC, nextR = -w * stepR - down;
            signX = signY = -1;
            break;
        default:
            stepC = 0, stepR = down;
            nextC = -h * stepC - across, nextR = -h * stepR;
            signX = -1;
            break;
    }
    if (turn.flipY) {
        signY = -signY;
    }
    startColumn_ = signX < 0 ? w - 1 : 0;
    startRow_ = signY < 0 ? h - 1 : 0;
    stepColumn_ = stepC, stepRow_ = stepR;
    // After a whole box row the walk has also taken boxWidth steps along it.
    nextRowColumn_ = turn.boxWidth * stepC + nextC;
    nextRowRow_ = turn.boxWidth * stepR + nextR;
}

void SdlTurnSampler::row(int y, int x, int count, std::uint32_t* out) const {
    switch (turn_.kind) {
        case SdlTurn::Kind::Stretch: {
            const std::uint32_t* sourceRow = source_ + static_cast<size_t>(sourceRow_[y]) * pitch_;
            for (int i = 0; i < count; ++i) {
                out[i] = sourceRow[sourceColumn_[x + i]];
            }
            return;
        }
        case SdlTurn::Kind::QuarterTurn: {
            int column = startColumn_ + y * nextRowColumn_ + x * stepColumn_;
            int row = startRow_ + y * nextRowRow_ + x * stepRow_;
            for (int i = 0; i < count; ++i, column += stepColumn_, row += stepRow_) {
                out[i] = stretched(column, row);
            }
            return;
        }
        case SdlTurn::Kind::AnyTurn: {
            const auto [startX, startY] = turn_.rowStarts[static_cast<size_t>(y)];
            int across = startX + x * turn_.fixedCosine;
            int down = startY + x * turn_.fixedSine;
            for (int i = 0; i < count; ++i, across += turn_.fixedCosine, down += turn_.fixedSine) {
                int column = across >> 16;
                int row = down >> 16;
                if (static_cast<unsigned>(column) < static_cast<unsigned>(turn_.width) &&
                    static_cast<unsigned>(row) < static_cast<unsigned>(turn_.height)) {
                    if (turn_.flipY) {
                        row = turn_.height - 1 - row;
                    }
                    out[i] = stretched(column, row);
                } else {
                    out[i] = 0;
                }
            }
            return;
        }
    }
}

}  // namespace engine
