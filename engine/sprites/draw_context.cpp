#include "engine/sprites/draw_context.h"

#include <algorithm>
#include <vector>

#include "engine/render/texture.h"

namespace engine {
namespace {

// The stored picture's rectangle in node space: centred in the box, moved by the trim offset.
Rect pictureRect(const SpriteFrame& frame, Size box) {
    // The box moves the picture but never scales it: 60 wide with offset 5 in a box 100 wide
    // starts at (100 - 60) * 0.5 + 5 = 25.
    return Rect((box.width - frame.width) * 0.5f + frame.offsetX,
                (box.height - frame.height) * 0.5f + frame.offsetY, frame.width, frame.height);
}

bool trimmed(const SpriteFrame& frame) {
    return frame.width != frame.originalWidth || frame.height != frame.originalHeight ||
           frame.offsetX != 0 || frame.offsetY != 0;
}

bool whole(float value) {
    return value == static_cast<float>(static_cast<int>(value));
}

// Where a trimmed frame's stored part lies, for a frame stored upright at whole pixels inside
// its untrimmed picture; false for any other.
bool storedPartOf(const SpriteFrame& frame, StoredPart& part) {
    const float left = (frame.originalWidth - frame.width) * 0.5f + frame.offsetX;
    const float top = (frame.originalHeight - frame.height) * 0.5f - frame.offsetY;
    const float values[] = {
        frame.x, frame.y, frame.width, frame.height, frame.originalWidth, frame.originalHeight,
        left,    top};
    for (float value : values) {
        if (!whole(value) || value < 0 || value > 1e6f) {
            return false;
        }
    }
    if (frame.rotated || left + frame.width > frame.originalWidth ||
        top + frame.height > frame.originalHeight) {
        return false;
    }
    part = StoredPart{static_cast<int>(frame.x),
                      static_cast<int>(frame.y),
                      static_cast<int>(frame.width),
                      static_cast<int>(frame.height),
                      static_cast<int>(left),
                      static_cast<int>(top),
                      static_cast<int>(frame.originalWidth),
                      static_cast<int>(frame.originalHeight)};
    return true;
}

// The untrimmed picture's rectangle in node space: centred in the box.
Rect untrimmedRect(const SpriteFrame& frame, Size box) {
    return Rect((box.width - frame.originalWidth) * 0.5f,
                (box.height - frame.originalHeight) * 0.5f, frame.originalWidth,
                frame.originalHeight);
}

// Where a fraction of the untrimmed picture (from its lower left, y up) would lie in the
// texture: past the stored part, the untrimmed picture's place around it.
Point untrimmedTexturePoint(const StoredPart& part, float s, float t) {
    return {static_cast<float>(part.x - part.left) + s * static_cast<float>(part.fullWidth),
            static_cast<float>(part.y - part.top) + (1 - t) * static_cast<float>(part.fullHeight)};
}

// Callers give parts in fractions of the untrimmed picture, the one whose size they see; these
// turn such a fraction into a fraction of the stored part (0 to 1 inside it).
float storedFractionX(const SpriteFrame& frame, Size box, float fraction) {
    float untrimmedLeft = (box.width - frame.originalWidth) * 0.5f;
    float storedLeft = (box.width - frame.width) * 0.5f + frame.offsetX;
    return (untrimmedLeft + fraction * frame.originalWidth - storedLeft) / frame.width;
}

float storedFractionY(const SpriteFrame& frame, Size box, float fraction) {
    float untrimmedBottom = (box.height - frame.originalHeight) * 0.5f;
    float storedBottom = (box.height - frame.height) * 0.5f + frame.offsetY;
    return (untrimmedBottom + fraction * frame.originalHeight - storedBottom) / frame.height;
}

// The part of the polygon inside the unit square (Sutherland-Hodgman, one edge at a time).
std::vector<Point> clipToUnitSquare(std::vector<Point> polygon) {
    struct Edge {
        bool vertical;  // x = at, else y = at
        float at;
        bool keepBelow;
    };
    for (const Edge& edge :
         {Edge{true, 0, false}, Edge{true, 1, true}, Edge{false, 0, false}, Edge{false, 1, true}}) {
        auto inside = [&](Point p) {
            float v = edge.vertical ? p.x : p.y;
            return edge.keepBelow ? v <= edge.at : v >= edge.at;
        };
        std::vector<Point> kept;
        for (size_t i = 0; i < polygon.size(); ++i) {
            Point from = polygon[i];
            Point to = polygon[(i + 1) % polygon.size()];
            if (inside(from)) {
                kept.push_back(from);
            }
            if (inside(from) != inside(to)) {
                float a = edge.vertical ? from.x : from.y;
                float b = edge.vertical ? to.x : to.y;
                float t = (edge.at - a) / (b - a);
                kept.push_back({from.x + t * (to.x - from.x), from.y + t * (to.y - from.y)});
            }
        }
        polygon = std::move(kept);
        if (polygon.empty()) {
            break;
        }
    }
    return polygon;
}

// The part [left, right] x [bottom, top] (fractions, y up) of a picture's rectangle in node
// space through the transform, each corner with its texture point.
template <class TexturePointOf>
Quad placeQuad(const AffineTransform& world, const Rect& picture, float left, float bottom,
               float right, float top, TexturePointOf texturePointOf) {
    const float s[4] = {left, right, right, left};
    const float t[4] = {bottom, bottom, top, top};
    Quad quad;
    for (int corner = 0; corner < 4; ++corner) {
        Point at = world.apply({picture.minX() + s[corner] * picture.size.width,
                                picture.minY() + t[corner] * picture.size.height});
        Point uv = texturePointOf(s[corner], t[corner]);
        quad.x[corner] = at.x;
        quad.y[corner] = at.y;
        quad.u[corner] = uv.x;
        quad.v[corner] = uv.y;
    }
    return quad;
}

// The rectangle's corners through the transform, counter-clockwise from the lower left.
void placeCorners(const AffineTransform& world, const Rect& rect, float x[4], float y[4]) {
    const Point corners[4] = {{rect.minX(), rect.minY()},
                              {rect.maxX(), rect.minY()},
                              {rect.maxX(), rect.maxY()},
                              {rect.minX(), rect.maxY()}};
    for (int i = 0; i < 4; ++i) {
        Point at = world.apply(corners[i]);
        x[i] = at.x;
        y[i] = at.y;
    }
}

}  // namespace

Point DrawContext::texturePoint(const SpriteFrame& frame, float s, float t) {
    // Width and height are those of the upright picture, so a rotated frame covers height pixels
    // across and width down. At (10, 20) with size 30 x 40, the lower left (0, 0) maps to (10, 20)
    // and the upper left (0, 1) to (50, 20).
    if (frame.rotated) {
        // Stored turned a quarter clockwise: the picture's left edge is the texture's top.
        return {frame.x + t * frame.height, frame.y + s * frame.width};
    }
    return {frame.x + s * frame.width, frame.y + (1 - t) * frame.height};
}

void DrawContext::drawFramePart(const SpriteFrame& frame, const AffineTransform& world, Size box,
                                float left, float bottom, float right, float top, Rgba colour) {
    if (!frame.texture || right <= left || top <= bottom) {
        return;
    }
    StoredPart part;
    const bool exactlyTrimmed = trimmed(frame) && storedPartOf(frame, part);
    Quad untrimmed;
    if (exactlyTrimmed) {
        untrimmed = placeQuad(world, untrimmedRect(frame, box), left, bottom, right, top,
                              [&](float s, float t) { return untrimmedTexturePoint(part, s, t); });
    }
    if (trimmed(frame)) {
        // Only what lies on the stored part is drawn: the rest of the box is transparent.
        left = std::clamp(storedFractionX(frame, box, left), 0.0f, 1.0f);
        right = std::clamp(storedFractionX(frame, box, right), 0.0f, 1.0f);
        bottom = std::clamp(storedFractionY(frame, box, bottom), 0.0f, 1.0f);
        top = std::clamp(storedFractionY(frame, box, top), 0.0f, 1.0f);
        if (right <= left || top <= bottom) {
            return;
        }
    }
    const Quad stored = placeQuad(world, pictureRect(frame, box), left, bottom, right, top,
                                  [&](float s, float t) { return texturePoint(frame, s, t); });
    if (exactlyTrimmed) {
        device_.drawTrimmedQuad(*frame.texture, untrimmed, stored, part, colour);
    } else {
        device_.drawQuad(*frame.texture, stored, colour);
    }
}

void DrawContext::drawFrameFan(const SpriteFrame& frame, const AffineTransform& world, Size box,
                               const Point* fractions, int count, Rgba colour) {
    if (!frame.texture || count < 3) {
        return;
    }
    // Where the device draws trimmed pictures exactly, the fan goes over the untrimmed picture.
    const Texture* texture = frame.texture.get();
    bool untrimmed = false;
    StoredPart part;
    if (trimmed(frame) && storedPartOf(frame, part)) {
        if (const Texture* whole = device_.untrimmedPicture(*frame.texture, part)) {
            texture = whole;
            untrimmed = true;
        }
    }
    const Rect picture = untrimmed ? untrimmedRect(frame, box) : pictureRect(frame, box);
    std::vector<MeshPoint> points;
    std::vector<int> indices;
    auto addPoint = [&](Point fraction) {
        Point at = world.apply({picture.minX() + fraction.x * picture.size.width,
                                picture.minY() + fraction.y * picture.size.height});
        Point uv = untrimmed ? Point{fraction.x * picture.size.width,
                                     (1 - fraction.y) * picture.size.height}
                             : texturePoint(frame, fraction.x, fraction.y);
        points.push_back(MeshPoint{at.x, at.y, uv.x, uv.y});
    };
    if (untrimmed || !trimmed(frame)) {
        for (int i = 0; i < count; ++i) {
            addPoint(fractions[i]);
            if (i >= 2) {
                indices.insert(indices.end(), {0, i - 1, i});
            }
        }
    } else {
        // Each triangle of the fan, cut to the stored part, is a convex fan of its own.
        auto stored = [&](Point p) {
            return Point{storedFractionX(frame, box, p.x), storedFractionY(frame, box, p.y)};
        };
        for (int i = 2; i < count; ++i) {
            std::vector<Point> piece = clipToUnitSquare(
                {stored(fractions[0]), stored(fractions[i - 1]), stored(fractions[i])});
            int first = static_cast<int>(points.size());
            for (size_t k = 0; k < piece.size(); ++k) {
                addPoint(piece[k]);
                if (k >= 2) {
                    int last = first + static_cast<int>(k);
                    indices.insert(indices.end(), {first, last - 1, last});
                }
            }
        }
    }
    if (indices.empty()) {
        return;
    }
    device_.drawMesh(texture, points.data(), static_cast<int>(points.size()), indices.data(),
                     static_cast<int>(indices.size()), colour);
}

void DrawContext::fillRect(const AffineTransform& world, const Rect& rect, Rgba colour) {
    float x[4], y[4];
    placeCorners(world, rect, x, y);
    device_.fillQuad(x, y, colour);
}

void DrawContext::drawTextureRect(const Texture& texture, const AffineTransform& world,
                                  const Rect& where, float textureX, float textureY,
                                  float textureWidth, float textureHeight, Rgba colour) {
    Quad quad;
    placeCorners(world, where, quad.x, quad.y);
    const float u[4] = {textureX, textureX + textureWidth, textureX + textureWidth, textureX};
    // The first two corners are the lower ones, so they take the larger v.
    const float v[4] = {textureY + textureHeight, textureY + textureHeight, textureY, textureY};
    for (int i = 0; i < 4; ++i) {
        quad.u[i] = u[i];
        quad.v[i] = v[i];
    }
    device_.drawQuad(texture, quad, colour);
}

}  // namespace engine
