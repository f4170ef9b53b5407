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

std::vector<int> sdlTurnPlan(float width, float height, double angle, bool mirrored, bool smooth) {
    // The renderer takes the target's size in whole pixels (truncated), the centre as given.
    const int pixelWidth = static_cast<int>(width);
    const int pixelHeight = static_cast<int>(height);
    std::vector<int> plan{pixelWidth, pixelHeight, mirrored ? 1 : 0, smooth ? 1 : 0};
    // Neither turned nor mirrored (angle a whole number of turns) is the renderer's plain copy.
    if (!mirrored && static_cast<int>(angle / 360) == angle / 360) {
        plan.push_back(-2);
        return plan;
    }
    const double centreX = width / 2.0f;
    const double centreY = height / 2.0f;

    // The turned picture's box: the four corner pixels' centres turned, rounded outwards.
    const double radians = angle * (kPi / 180.0);
    const double sine = std::sin(radians);
    const double cosine = std::cos(radians);
    double xs[4], ys[4];
    turnPoint(0.5, 0.5, sine, cosine, centreX, centreY, xs[0], ys[0]);
    turnPoint(pixelWidth - 0.5, 0.5, sine, cosine, centreX, centreY, xs[1], ys[1]);
    turnPoint(0.5, pixelHeight - 0.5, sine, cosine, centreX, centreY, xs[2], ys[2]);
    turnPoint(pixelWidth - 0.5, pixelHeight - 0.5, sine, cosine, centreX, centreY, xs[3], ys[3]);
    const int left =
        static_cast<int>(std::floor(std::min(std::min(xs[0], xs[1]), std::min(xs[2], xs[3]))));
    const int right =
        static_cast<int>(std::ceil(std::max(std::max(xs[0], xs[1]), std::max(xs[2], xs[3]))));
    const int top =
        static_cast<int>(std::floor(std::min(std::min(ys[0], ys[1]), std::min(ys[2], ys[3]))));
    const int bottom =
        static_cast<int>(std::ceil(std::max(std::max(ys[0], ys[1]), std::max(ys[2], ys[3]))));
    int boxWidth = right - left;
    int boxHeight = bottom - top;
    plan.insert(plan.end(), {left, top});

    // An exact quarter turn is a plain transposition of whole pixels, of the picture's own size.
    int quarter = static_cast<int>(angle / 90);
    if (quarter == angle / 90) {
        quarter = (quarter % 4 + 4) % 4;
        if (quarter & 1) {
            boxWidth = pixelHeight;
            boxHeight = pixelWidth;
        } else {
            boxWidth = pixelWidth;
            boxHeight = pixelHeight;
        }
        plan.insert(plan.end(), {boxWidth, boxHeight, quarter});
        return plan;
    }

    // Any other angle steps through the source in 16.16 fixed point from each row's start:
    // the pixel read at column x of a row is (start + x * step) >> 16, across and down.
    const int fixedSine = static_cast<int>(-sine * 65536.0);  // clockwise: the sine reversed
    const int fixedCosine = static_cast<int>(cosine * 65536.0);
    const int fixedCentreX = static_cast<int>(centreX * 65536.0);
    const int fixedCentreY = static_cast<int>(centreY * 65536.0);
    constexpr int kFixedHalf = 1 << 15;
    plan.insert(plan.end(), {boxWidth, boxHeight, -1, fixedSine, fixedCosine});
    plan.reserve(plan.size() + 4 * static_cast<size_t>(std::max(boxHeight, 0)));
    for (int row = 0; row < boxHeight; ++row) {
        const double sourceX = left + 0 + 0.5 - centreX;
        const double sourceY = top + row + 0.5 - centreY;
        const int startX = static_cast<int>((fixedCosine * sourceX - fixedSine * sourceY) +
                                            fixedCentreX - kFixedHalf);
        const int startY = static_cast<int>((fixedSine * sourceX + fixedCosine * sourceY) +
                                            fixedCentreY - kFixedHalf);
        appendPixelRun(plan, startX, fixedCosine, boxWidth, smooth);
        appendPixelRun(plan, startY, fixedSine, boxWidth, smooth);
    }
    return plan;
}

}  // namespace engine
