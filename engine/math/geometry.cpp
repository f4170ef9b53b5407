/*
 * Computes the longer operations of the point, rectangle and affine map types. Each result depends
 * on the operands alone, with no shared state. Maps compose right to left, and applyToRect sends
 * corners through apply before boxing them.
 */
#include "engine/math/geometry.h"

#include <algorithm>

namespace engine {

Point Point::normalized() const {
    float len = length();
    // The test keeps a zero vector from dividing 0 by 0, which would give NaN.
    return len > 0 ? Point{x / len, y / len} : Point{};
}

Point Point::rotatedBy(float radians) const {
    float cosine = std::cos(radians);
    float sine = std::sin(radians);
    return {x * cosine - y * sine, x * sine + y * cosine};
}

bool Rect::contains(Point point) const {
    return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
}

bool Rect::intersects(const Rect& other) const {
    // Needed first, because the comparison below would let a zero-width rectangle lying inside
    // another one pass.
    if (isEmpty() || other.isEmpty()) {
        return false;
    }
    return !(maxX() < other.minX() || other.maxX() < minX() || maxY() < other.minY() ||
             other.maxY() < minY());
}

AffineTransform AffineTransform::operator*(const AffineTransform& inner) const {
    return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
            a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
}

AffineTransform AffineTransform::inverted() const {
    float determinant = a * d - b * c;
    if (determinant == 0 || !std::isfinite(determinant)) {
        return identity();
    }
    float inverse = 1.0f / determinant;
    // The last two terms undo the translation: with a = d = 2, b = c = 0 and tx = 6, the
    // determinant is 4 and the new tx is -12 / 4 = -3.
    return {d * inverse,
            -b * inverse,
            -c * inverse,
            a * inverse,
            (c * ty - d * tx) * inverse,
            (b * tx - a * ty) * inverse};
}

Rect AffineTransform::applyToRect(const Rect& rect) const {
    // Under rotation or a negative scale any corner can become the extreme one, so all four are
    // mapped.
    Point corners[4] = {apply({rect.minX(), rect.minY()}), apply({rect.maxX(), rect.minY()}),
                        apply({rect.minX(), rect.maxY()}), apply({rect.maxX(), rect.maxY()})};
    float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
    for (const Point& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
    }
    return {left, bottom, right - left, top - bottom};
}

}  // namespace engine
