#pragma once

#include <array>
#include <cstdint>
#include <map>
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
    // Pictures drawn from a stretched, turned or mirrored copy made in an earlier frame.
    int readyCopies = 0;
    // Stretched, turned or mirrored pictures without a copy, worked out pixel by pixel.
    int sampledPictures = 0;
    // Trimmed pictures drawn from their untrimmed picture (where SDL stretches or turns them).
    int untrimmedPictures = 0;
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
    // A picture stored trimmed: `untrimmed` is its quad as the untrimmed picture (texture
    // coordinates reaching past the stored part, onto other pictures or off the texture),
    // `stored` the quad of the stored part alone. On SDL's software renderer it draws exactly
    // the pixels the untrimmed picture would (SDL samples a stretched or turned rectangle from
    // its own corner, so the stored part alone would land a pixel or two off); elsewhere it
    // draws the stored quad.
    void drawTrimmedQuad(const Texture& texture, const Quad& untrimmed, const Quad& stored,
                         const StoredPart& part, Rgba colour);
    // The trimmed picture put back into its untrimmed size, a picture of its own, where the
    // device draws trimmed pictures exactly (see drawTrimmedQuad); null elsewhere, or when it
    // cannot be made. Kept while it is drawn, and a little longer.
    const Texture* untrimmedPicture(const Texture& texture, const StoredPart& part);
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

    // On (the default), a picture, fill or mesh wholly outside the output (and any clip) is not
    // handed to SDL, and a copy that is not stretched hands over only the part that lands on
    // the output. The pixels are the same either way; off is the plain hand-over, kept to show
    // that they are.
    void setClipToOutput(bool on) { clipToOutput_ = on; }
    // On (the default), on SDL's software renderer the device blends ready pictures into the
    // output itself, as SDL would, where it can; off, SDL blends everything it is handed (as on
    // machines where the device cannot). The pixels are the same either way.
    void setBlendsItselfWhereItCan(bool on) { blendsItselfWhereItCan_ = on; }
    bool blendsItselfWhereItCan() const { return blendsItselfWhereItCan_; }

    // What the device draws into, for the engine's drawing code (render/sdl_drawing.h).
    Output& output() { return *output_; }

private:
    void switchTo(const Texture* texture);
    void pushVertex(float designX, float designY, float u, float v, Rgba colour);
    // A counted picture that may land: copied where it can be, else collected as geometry.
    void handOver(const Texture& texture, const Quad& quad, Rgba colour);
    // `part`: the quad is a trimmed picture's untrimmed one (see drawTrimmedQuad); false, with
    // nothing drawn, where it cannot be drawn exactly that way.
    bool copyRectangle(const Texture& texture, const Quad& quad, Rgba colour,
                       const StoredPart* part = nullptr);
    // A trimmed picture's untrimmed quad drawn from its untrimmed picture; false when there is
    // none.
    bool drawUntrimmed(const Texture& texture, const Quad& quad, const StoredPart& part,
                       Rgba colour);
    void applyClip();
    struct PixelBox {
        int x, y, width, height;
    };
    // Where drawing can land: the output, within the innermost clip.
    PixelBox visibleBox() const;
    // Whether any pixel of the bounding box of `count` points (at least one; `at(i)` gives the
    // i-th in design space) can land in the visible box.
    template <class PointAt>
    bool mayLand(int count, PointAt at) const;
    // On SDL's software renderer, a turned, mirrored, or stretched copy crossing the output's
    // edge, drawn as a ready copy cut to the visible box; false when it is left to SDL.
    // `target` is x, y, width, height in pixels before SDL's rounding. `stored`, where given,
    // is the part of the source that holds the picture (the rest is transparent).
    bool drawTurnedCopy(const Texture& texture, const PixelBox& source, const float target[4],
                        double angle, bool mirrored, Rgba colour, const PixelBox* stored);
    // A picture the device draws from its decoded pixels (see pixelsDrawnFrom() in
    // render/sdl_drawing.h), drawn straight from them, as SDL would draw it, without an upload;
    // false, with nothing drawn, where SDL must draw it. The arguments are drawTurnedCopy()'s.
    bool drawFromDecoded(const Texture& texture, const PixelBox& source, const float target[4],
                         double angle, bool mirrored, Rgba colour);
    // Whether the device blends into the output's pixels itself this frame.
    bool blendsItself() const;
    // The part in sight of a stretched, turned or mirrored copy (`to` the target in whole
    // pixels) worked out by the device from the source rectangle and blended into the output's
    // pixels, as SDL would draw it; false, with nothing drawn, where it cannot.
    bool drawSampled(const Texture& texture, const PixelBox& source, const PixelBox& to,
                     const float target[4], double angle, bool mirrored, Rgba colour,
                     bool blendAsStretch, const PixelBox* stored);
    // A plain, unstretched copy cut to the visible box; false when nothing of it is left.
    bool cutToVisible(PixelBox& source, PixelBox& target) const;
    // The same for any box: `target` cut to the part inside `box`, `source` cut alike (an
    // unstretched copy's other side); false when nothing of it is left.
    static bool cutTo(const PixelBox& box, PixelBox& source, PixelBox& target);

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
    std::vector<PixelBox> clips_;  // innermost last
    std::vector<std::uint32_t> sampledRow_;
    PixelBox outputBox_{0, 0, 0, 0};
    bool software_ = false;  // SDL's software renderer, which draws copies at whole pixels
    bool clipToOutput_ = true;
    bool blendsItselfWhereItCan_ = true;
    RenderStats stats_;
    // Untrimmed pictures, by the upload and stored part they were made from.
    struct Untrimmed {
        std::unique_ptr<Texture> picture;
        long lastUsed = 0;
    };
    std::map<std::array<std::uint64_t, 9>, Untrimmed> untrimmed_;
    long frame_ = 0;
};

}  // namespace engine
