#pragma once

#include <cmath>

namespace engine {

// Design-space geometry: points and sizes in design points, origin at the bottom left, y up.

struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    constexpr Point(float xValue, float yValue) : x(xValue), y(yValue) {}

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(float factor) const { return {x * factor, y * factor}; }
    Point& operator+=(Point other) { return *this = *this + other; }
    bool operator==(const Point&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    float distanceTo(Point other) const { return (*this - other).length(); }
    // The unit vector in this direction; the zero vector stays zero.
    Point normalized() const;
    // Turned about the origin by `radians`, counter-clockwise positive (the mathematical sense;
    // node rotations are clockwise degrees, so follow a node with rotatedBy(-degrees * pi/180)).
    Point rotatedBy(float radians) const;
};

inline Point operator*(float factor, Point point) {
    return point * factor;
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    bool operator==(const Size&) const = default;
};

// An axis-aligned rectangle: its lower-left corner and its size.
struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height)
        : origin(x, y), size(width, height) {}
    constexpr Rect(Point corner, Size extent) : origin(corner), size(extent) {}

    float minX() const { return origin.x; }
    float minY() const { return origin.y; }
    float maxX() const { return origin.x + size.width; }
    float maxY() const { return origin.y + size.height; }
    float midX() const { return origin.x + size.width * 0.5f; }
    float midY() const { return origin.y + size.height * 0.5f; }
    Point centre() const { return {midX(), midY()}; }
    bool isEmpty() const { return !(size.width > 0 && size.height > 0); }
    bool operator==(const Rect&) const = default;

    // Closed edges: a point on the border is inside.
    bool contains(Point point) const;
    // Rectangles whose edges touch overlap; an empty (zero-area) rectangle overlaps nothing.
    bool intersects(const Rect& other) const;
};

// 2 x 3 affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static AffineTransform identity() { return {}; }

    Point apply(Point point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }
    // Applies `inner` first, then this: (this * inner)(p) = this(inner(p)).
    AffineTransform operator*(const AffineTransform& inner) const;
    // The inverse map; the identity when this map is singular (a node scaled to 0).
    AffineTransform inverted() const;
    // The axis-aligned box of the rectangle's four mapped corners.
    Rect applyToRect(const Rect& rect) const;
    bool operator==(const AffineTransform&) const = default;
};

struct Rgb {
    unsigned char r = 255, g = 255, b = 255;
    bool operator==(const Rgb&) const = default;
};

struct Rgba {
    unsigned char r = 255, g = 255, b = 255, a = 255;
    Rgb rgb() const { return {r, g, b}; }
    bool operator==(const Rgba&) const = default;
};

constexpr float kPi = 3.14159265358979323846f;
inline float degreesToRadians(float degrees) {
    return degrees * (kPi / 180.0f);
}

}  // namespace engine
