#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/exact_fit.h"
#include "engine/math/geometry.h"
#include "engine/render/quad.h"

namespace engine {

class Texture;

// What one frame cost the renderer: `submissions` counts batches handed to the renderer (one
// per run of pictures from the same texture, and one per run of plain fills); `rendererCalls`
// counts the calls into SDL that carried them (the same on the geometry path, one per picture
// on the copy path).
struct RenderStats {
    int submissions = 0;
    int rendererCalls = 0;
    int quads = 0;
};

// Collects pictures and fills in draw order and hands them to SDL in batches: consecutive
// pictures from the same texture go together, so the number of submissions follows texture
// changes, not picture counts. Positions arrive in design points and are mapped to the output
// with exact fit. Made by the screen (the renderer it draws with stays inside the engine).
class RenderDevice {
public:
    // Geometry: each batch is one SDL_RenderGeometry call (best where a GPU draws).
    // Copies: each picture that is a (turned, stretched or mirrored) rectangle of the texture is
    // one SDL_RenderCopyEx, anything else goes as geometry; faster on SDL's software renderer.
    enum class Path { Geometry, Copies };

    // What the device draws into: defined by the engine's drawing code (render/sdl_drawing.h).
    struct Output;

    RenderDevice(std::unique_ptr<Output> output, Path path);
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    Path path() const { return path_; }
    void setPath(Path path);
    void setFit(const ExactFit& fit) { fit_ = fit; }

    // Starts a frame: clears the output and the counters.
    void beginFrame(Rgba clearColour);
    // Hands over what is still collected; the frame's counters are then final.
    void endFrame();

    // A picture, fill or mesh with a coordinate that is not finite (NaN or an infinity) draws
    // nothing.
    void drawQuad(const Texture& texture, const Quad& quad, Rgba colour);
    void fillQuad(const float x[4], const float y[4], Rgba colour);
    // A triangle mesh of one texture (or a plain fill when `texture` is null).
    void drawMesh(const Texture* texture, const MeshPoint* points, int pointCount,
                  const int* indices, int indexCount, Rgba colour);

    // Draws only inside a rectangle of design points (the pixels it touches, within any clip
    // already set) until the matching popClip(). False, with nothing to pop, when no pixel of
    // it is left: what it would hold need not be drawn. A frame starts unclipped.
    bool pushClip(const Rect& designBox);
    void popClip();

    void flush();
    const RenderStats& stats() const { return stats_; }

private:
    void switchTo(const Texture* texture);
    void pushVertex(float designX, float designY, float u, float v, Rgba colour);
    bool copyRectangle(const Texture& texture, const Quad& quad, Rgba colour);
    void applyClip();

    std::unique_ptr<Output> output_;
    Path path_;
    ExactFit fit_;
    const Texture* batchTexture_ = nullptr;
    bool batchOpen_ = false;
    struct Vertex {
        float x, y;
        std::uint8_t r, g, b, a;
        float u, v;
    };
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    struct PixelBox {
        int x, y, width, height;
    };
    std::vector<PixelBox> clips_;  // innermost last
    RenderStats stats_;
};

}  // namespace engine
