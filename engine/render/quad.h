#pragma once

namespace engine {

// Four corners of a picture on screen, in design points (y up), with their texture coordinates
// in texture pixels (from the top left). Corner order: bottom left, bottom right, top right,
// top left of the picture.
struct Quad {
    float x[4] = {};
    float y[4] = {};
    float u[4] = {};
    float v[4] = {};
};

// A corner of a triangle mesh (progress timers, partial pictures): position in design points,
// texture coordinates in texture pixels.
struct MeshPoint {
    float x = 0, y = 0;
    float u = 0, v = 0;
};

// A picture stored trimmed (its empty edges cut away), upright and at whole pixels: the stored
// part's rectangle in the texture, and its place in the untrimmed picture.
struct StoredPart {
    int x = 0, y = 0, width = 0, height = 0;  // in the texture, from its top left
    int left = 0, top = 0;                    // in the untrimmed picture, from its top left
    int fullWidth = 0, fullHeight = 0;        // the untrimmed picture
};

}  // namespace engine
