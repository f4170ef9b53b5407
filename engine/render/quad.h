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

}  // namespace engine
