/*
 * Turns rectangles and sprite frames given in a node's own space into device calls. Corner points
 * go through the world transform, are paired with texture positions where a picture is involved,
 * and are handed to the render device. Picture positions are fractions with y up, while texture
 * positions are pixels with y down; texturePoint converts between them. Corners run
 * counter-clockwise from the lower left, so positions and texture coordinates must keep that same
 * order.
 */
#include "engine/sprites/draw_context.h"

#include <vector>

#include "engine/render/texture.h"

namespace engine {
namespace {

// The picture's rectangle in node space: centred in the box, moved by the trim offset.
Rect pictureRect(const SpriteFrame& frame, Size box) {
    // The box moves the picture but never scales it: 60 wide with offset 5 in a box 100 wide
    // starts at (100 - 60) * 0.5 + 5 = 25.
    return Rect((box.width - frame.width) * 0.5f + frame.offsetX,
                (box.height - frame.height) * 0.5f + frame.offsetY, frame.width, frame.height);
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
    Rect picture = pictureRect(frame, box);
    const float s[4] = {left, right, right, left};
    const float t[4] = {bottom, bottom, top, top};
    Quad quad;
    // The same fractions place a corner in the node and in the texture, so a part is cropped, not
    // squeezed: top = 0.25 shows the lowest quarter where it would lie in the full picture.
    for (int corner = 0; corner < 4; ++corner) {
        Point at = world.apply({picture.minX() + s[corner] * picture.size.width,
                                picture.minY() + t[corner] * picture.size.height});
        Point uv = texturePoint(frame, s[corner], t[corner]);
        quad.x[corner] = at.x;
        quad.y[corner] = at.y;
        quad.u[corner] = uv.x;
        quad.v[corner] = uv.y;
    }
    device_.drawQuad(*frame.texture, quad, colour);
}

void DrawContext::drawFrameFan(const SpriteFrame& frame, const AffineTransform& world, Size box,
                               const Point* fractions, int count, Rgba colour) {
    if (!frame.texture || count < 3) {
        return;
    }
    Rect picture = pictureRect(frame, box);
    std::vector<MeshPoint> points(count);
    std::vector<int> indices;
    // A fan of n points makes n - 2 triangles that share point 0: five points give (0, 1, 2), (0,
    // 2, 3), (0, 3, 4). The last point is not joined back to point 1.
    indices.reserve((count - 2) * 3);
    for (int i = 0; i < count; ++i) {
        Point at = world.apply({picture.minX() + fractions[i].x * picture.size.width,
                                picture.minY() + fractions[i].y * picture.size.height});
        Point uv = texturePoint(frame, fractions[i].x, fractions[i].y);
        points[i] = MeshPoint{at.x, at.y, uv.x, uv.y};
        if (i >= 2) {
            indices.insert(indices.end(), {0, i - 1, i});
        }
    }
    device_.drawMesh(frame.texture.get(), points.data(), count, indices.data(),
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
