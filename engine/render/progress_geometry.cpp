/*
 * Works out which part of a picture a progress indicator shows, in a unit square with y up: a
 * rectangle for bars, a triangle fan for radial ones. Midpoints and rates are clamped to [0, 1]
 * first, which keeps the results inside the square.
 */
#include "engine/render/progress_geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float clampUnit(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// The interval of length `length` centred at `midpoint`, moved to lie inside [0, 1].
void placeAround(float midpoint, float length, float& low, float& high) {
    // Midpoint 0 and length 0.4 give -0.2 to 0.2, shifted to 0 to 0.4, so the length survives at
    // the borders.
    low = midpoint - length * 0.5f;
    high = midpoint + length * 0.5f;
    if (low < 0) {
        high -= low;
        low = 0;
    }
    if (high > 1) {
        low -= high - 1;
        high = 1;
    }
    low = clampUnit(low);
}

// The angle of a direction, clockwise from up, in [0, 2 pi).
float clockwiseFromUp(float dx, float dy) {
    // Passing dx first makes atan2 measure from up towards the right: (1, 0) gives pi/2, and (-1,
    // 0) gives -pi/2, wrapped to 3 pi/2.
    float angle = std::atan2(dx, dy);
    return angle < 0 ? angle + 2.0f * static_cast<float>(M_PI) : angle;
}

// Where the ray from the midpoint at `angle` (clockwise from up) leaves the unit square.
Point edgeHit(float mx, float my, float angle) {
    float dx = std::sin(angle);
    float dy = std::cos(angle);
    // The nearest edge ahead wins. Components close to zero are skipped to avoid dividing by them;
    // sine and cosine are never both that small, so the large start value is replaced.
    float t = 1e9f;
    if (dx > 1e-6f)
        t = std::min(t, (1 - mx) / dx);
    if (dx < -1e-6f)
        t = std::min(t, -mx / dx);
    if (dy > 1e-6f)
        t = std::min(t, (1 - my) / dy);
    if (dy < -1e-6f)
        t = std::min(t, -my / dy);
    return {clampUnit(mx + dx * t), clampUnit(my + dy * t)};
}

}  // namespace

UnitRect progressBarPart(float percentage, float midpointX, float midpointY, float rateX,
                         float rateY) {
    // Clamping would let NaN through, so it is caught first.
    if (std::isnan(percentage)) {
        percentage = 0;
    }
    float fraction = std::clamp(percentage, 0.0f, 100.0f) / 100.0f;
    float rx = clampUnit(rateX);
    float ry = clampUnit(rateY);
    UnitRect part;
    // Rate 1 lets the axis grow with progress, rate 0 keeps it full: 25 percent from midpoint 0
    // gives 0 to 0.25 or 0 to 1.
    placeAround(clampUnit(midpointX), (1 - rx) + fraction * rx, part.left, part.right);
    placeAround(clampUnit(midpointY), (1 - ry) + fraction * ry, part.bottom, part.top);
    return part;
}

std::vector<Point> progressRadialFan(float percentage, float midpointX, float midpointY) {
    std::vector<Point> fan;
    if (std::isnan(percentage) || percentage <= 0) {
        return fan;
    }
    float mx = clampUnit(midpointX);
    float my = clampUnit(midpointY);
    float sweep = std::min(percentage, 100.0f) / 100.0f * 2.0f * static_cast<float>(M_PI);
    fan.push_back({mx, my});
    fan.push_back(edgeHit(mx, my, 0));
    // The corners met on the way, in clockwise order.
    const Point corners[4] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
    std::vector<std::pair<float, Point>> passed;
    for (const Point& corner : corners) {
        float angle = clockwiseFromUp(corner.x - mx, corner.y - my);
        // The bounds are strict because the first and last edge points already cover angle 0 and
        // the sweep. From the centre at 50 percent the corners passed are (1, 1) and (1, 0),
        // between edge points (0.5, 1) and (0.5, 0).
        if (angle > 0 && angle < sweep) {
            passed.push_back({angle, corner});
        }
    }
    std::sort(passed.begin(), passed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [angle, corner] : passed) {
        fan.push_back(corner);
    }
    fan.push_back(edgeHit(mx, my, sweep));
    return fan;
}

}  // namespace engine
