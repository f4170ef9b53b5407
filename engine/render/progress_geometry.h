#pragma once

#include <vector>

#include "engine/math/geometry.h"

namespace engine {

// The visible part of a bar-type progress picture, as fractions of the picture (0 to 1, origin
// at the lower left, y up). Along each axis the visible length is (1 - rate) + percentage/100 x
// rate, placed around the midpoint and pushed back inside the picture.
struct UnitRect {
    float left = 0, bottom = 0, right = 1, top = 1;
    bool empty() const { return right <= left || top <= bottom; }
};
UnitRect progressBarPart(float percentage, float midpointX, float midpointY, float rateX,
                         float rateY);

// The visible part of a radial progress picture: a polygon (fractions of the picture, y up)
// swept clockwise from twelve o'clock around the midpoint, as a fan whose first point is the
// midpoint. Empty at 0 %; the whole picture at 100 %.
std::vector<Point> progressRadialFan(float percentage, float midpointX, float midpointY);

}  // namespace engine
