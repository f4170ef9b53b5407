#include "engine/render/render_device.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/sdl_blend.h"
#include "engine/render/sdl_drawing.h"
#include "engine/render/sdl_turn_plan.h"

namespace engine {
namespace {

// A corner in output pixels, where y grows downwards, unlike in design points.
struct PixelPoint {
    float x, y;
};

// The tolerance grows with b: 0.001 around 0, but 1.0 at b = 999. A NaN on either side compares as
// different.
bool nearlyEqual(float a, float b) {
    return std::fabs(a - b) <= 1e-3f * (1.0f + std::fabs(b));
}

// SDL reads outside the texture for a corner or texture coordinate that is NaN (its range
// checks let NaN through), so geometry that is not finite is not handed over at all.
bool allFinite(const float* values, int count) {
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(values[i])) {
            return false;
        }
    }
    return true;
}

bool finite(const Quad& quad) {
    return allFinite(quad.x, 4) && allFinite(quad.y, 4) && allFinite(quad.u, 4) &&
           allFinite(quad.v, 4);
}

bool finite(const MeshPoint* points, int count) {
    for (int i = 0; i < count; ++i) {
        const float values[] = {points[i].x, points[i].y, points[i].u, points[i].v};
        if (!allFinite(values, 4)) {
            return false;
        }
    }
    return true;
}

// SDL's software blend of a fully opaque, untinted pixel is that pixel, plain or stretched (it
// samples a stretch the same way either way), so such a picture can be copied rather than
// blended, several times faster, with the same result. Not for turned or mirrored copies,
// which SDL draws differently when not blending.
bool copiedAsIs(const Texture& texture, Rgba colour) {
    return texture.pixels().opaque && colour.r == 255 && colour.g == 255 && colour.b == 255 &&
           colour.a == 255;
}

// SDL_RenderCopy of opaque ARGB pixels (`pitch` a row) in blend mode NONE, unstretched, to
// (x, y) on `target`, which they must lie inside: the pixels as they are onto an output with
// alpha; onto one without (RGB888) SDL's blitter keeps the colour and writes 0 in the unused top
// byte.
void copyLikeSdl(const std::uint32_t* source, int pitch, int width, int height, SDL_Surface* target,
                 int x, int y) {
    const bool outputAlpha = target->format->format == SDL_PIXELFORMAT_ARGB8888;
    for (int row = 0; row < height; ++row) {
        const std::uint32_t* from = source + static_cast<size_t>(row) * pitch;
        auto* to = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) +
                                                    static_cast<size_t>(y + row) * target->pitch) +
                   x;
        if (outputAlpha) {
            std::memcpy(to, from, static_cast<size_t>(width) * sizeof(std::uint32_t));
        } else {
            for (int column = 0; column < width; ++column) {
                to[column] = from[column] & 0x00ffffffu;
            }
        }
    }
}

}  // namespace

void setOutputPixels(RenderDevice& device, SDL_Surface* pixels) {
    RenderDevice::Output& output = device.output();
    output.pixels = device.blendsItselfWhereItCan() && canBlendLikeSdl(pixels) ? pixels : nullptr;
    if (output.turnedCopies) {
        output.turnedCopies->keepPixels(output.pixels != nullptr);
    }
}

std::unique_ptr<RenderDevice> makeRenderDevice(SDL_Renderer* renderer, RenderDevice::Path path) {
    return std::make_unique<RenderDevice>(
        std::make_unique<RenderDevice::Output>(RenderDevice::Output{renderer, nullptr}), path);
}

RenderDevice::RenderDevice(std::unique_ptr<Output> output, Path path)
    : output_(std::move(output)), path_(path) {
    software_ = isSoftwareRenderer(output_->renderer);
    if (software_) {
        output_->turnedCopies = std::make_unique<TurnedCopies>(output_->renderer);
    }
    vertices_.reserve(4096);
    indices_.reserve(6144);
}

// Defined here, where Output is a complete type, because unique_ptr needs that to delete it.
RenderDevice::~RenderDevice() = default;

void RenderDevice::setPath(Path path) {
    // Geometry collected under the old path is sent before the switch, and the next draw opens a
    // new batch.
    flush();
    batchOpen_ = false;
    path_ = path;
}

void RenderDevice::beginFrame(Rgba clearColour) {
    vertices_.clear();
    indices_.clear();
    batchOpen_ = false;
    batchTexture_ = nullptr;
    stats_ = {};
    if (output_->turnedCopies) {
        output_->turnedCopies->beginFrame();
    }
    ++frame_;
    constexpr long kUntrimmedFrames = 120;  // kept that long after their last draw
    std::erase_if(untrimmed_, [&](const auto& entry) {
        return entry.second.lastUsed < frame_ - kUntrimmedFrames;
    });
    clips_.clear();
    SDL_RenderSetClipRect(output_->renderer, nullptr);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(output_->renderer, &viewport);  // unclipped: the whole output
    outputBox_ = PixelBox{0, 0, viewport.w, viewport.h};
    SDL_SetRenderDrawBlendMode(output_->renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(output_->renderer, clearColour.r, clearColour.g, clearColour.b,
                           clearColour.a);
    SDL_RenderClear(output_->renderer);
    SDL_SetRenderDrawBlendMode(output_->renderer, SDL_BLENDMODE_BLEND);
}

void RenderDevice::endFrame() {
    flush();
    batchOpen_ = false;
    // The pointer is dropped so that the next frame cannot mistake a new texture at the same
    // address for the old one.
    batchTexture_ = nullptr;
}

// A null texture stands for plain fills, which is why batchOpen_ is needed to tell such a batch
// from none at all. Drawing A, A, a fill and A again opens three batches.
void RenderDevice::switchTo(const Texture* texture) {
    if (batchOpen_ && batchTexture_ == texture) {
        return;
    }
    // Must run before batchTexture_ changes, since flush draws the collected vertices with that
    // texture.
    flush();
    batchTexture_ = texture;
    batchOpen_ = true;
    ++stats_.submissions;
}

// Takes texture coordinates already divided by the texture size. The colour is stored in each
// vertex, so differently tinted pictures can share a batch.
void RenderDevice::pushVertex(float designX, float designY, float u, float v, Rgba colour) {
    vertices_.push_back(Vertex{fit_.toPixelX(designX), fit_.toPixelY(designY), colour.r, colour.g,
                               colour.b, colour.a, u, v});
}

template <class PointAt>
bool RenderDevice::mayLand(int count, PointAt at) const {
    const Point first = at(0);
    float left = fit_.toPixelX(first.x), right = left;
    float top = fit_.toPixelY(first.y), bottom = top;
    for (int i = 1; i < count; ++i) {
        const Point point = at(i);
        const float x = fit_.toPixelX(point.x);
        const float y = fit_.toPixelY(point.y);
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
    }
    // SDL rounds a picture's corners to whole pixels in its own ways (truncation, the turned
    // picture's placement): a margin of two pixels covers them all.
    constexpr float kMargin = 2.0f;
    const PixelBox box = visibleBox();
    return right + kMargin > static_cast<float>(box.x) &&
           left - kMargin < static_cast<float>(box.x + box.width) &&
           bottom + kMargin > static_cast<float>(box.y) &&
           top - kMargin < static_cast<float>(box.y + box.height);
}

void RenderDevice::drawQuad(const Texture& texture, const Quad& quad, Rgba colour) {
    if (colour.a == 0 || !finite(quad)) {
        return;
    }
    ++stats_.quads;
    if (clipToOutput_ && !mayLand(4, [&](int i) { return Point{quad.x[i], quad.y[i]}; })) {
        return;
    }
    handOver(texture, quad, colour);
}

void RenderDevice::handOver(const Texture& texture, const Quad& quad, Rgba colour) {
    if (path_ == Path::Copies && copyRectangle(texture, quad, colour)) {
        return;
    }
    switchTo(&texture);
    int base = static_cast<int>(vertices_.size());
    float width = static_cast<float>(texture.width());
    float height = static_cast<float>(texture.height());
    for (int corner = 0; corner < 4; ++corner) {
        pushVertex(quad.x[corner], quad.y[corner], quad.u[corner] / width, quad.v[corner] / height,
                   colour);
    }
    for (int index : {0, 1, 2, 0, 2, 3}) {
        indices_.push_back(base + index);
    }
}

void RenderDevice::drawTrimmedQuad(const Texture& texture, const Quad& untrimmed,
                                   const Quad& stored, const StoredPart& part, Rgba colour) {
    if (path_ != Path::Copies || !software_ || !finite(untrimmed)) {
        drawQuad(texture, stored, colour);
        return;
    }
    if (colour.a == 0 || !finite(stored)) {
        return;
    }
    // Nothing lands but what the stored part covers.
    if (clipToOutput_ && !mayLand(4, [&](int i) { return Point{stored.x[i], stored.y[i]}; })) {
        ++stats_.quads;
        return;
    }
    if (copyRectangle(texture, untrimmed, colour, &part) ||
        drawUntrimmed(texture, untrimmed, part, colour)) {
        ++stats_.quads;
    } else {
        drawQuad(texture, stored, colour);  // no untrimmed picture: as near as can be
    }
}

bool RenderDevice::drawUntrimmed(const Texture& texture, const Quad& quad, const StoredPart& part,
                                 Rgba colour) {
    const Texture* whole = untrimmedPicture(texture, part);
    if (!whole) {
        return false;
    }
    Quad inWhole = quad;
    for (int corner = 0; corner < 4; ++corner) {
        inWhole.u[corner] -= static_cast<float>(part.x - part.left);
        inWhole.v[corner] -= static_cast<float>(part.y - part.top);
    }
    ++stats_.untrimmedPictures;
    handOver(*whole, inWhole, colour);
    return true;
}

const Texture* RenderDevice::untrimmedPicture(const Texture& texture, const StoredPart& part) {
    if (path_ != Path::Copies || !software_ || part.fullWidth <= 0 || part.fullHeight <= 0) {
        return nullptr;
    }
    SDL_Texture* upload = deviceTexture(texture, output_->renderer);
    if (!upload) {
        return nullptr;
    }
    const std::uint64_t serial = texture.pixels().uploadSerial;
    auto number = [](int value) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(value));
    };
    const std::array<std::uint64_t, 9> key{serial,
                                           number(part.x),
                                           number(part.y),
                                           number(part.width),
                                           number(part.height),
                                           number(part.left),
                                           number(part.top),
                                           number(part.fullWidth),
                                           number(part.fullHeight)};
    auto found = untrimmed_.find(key);
    if (found == untrimmed_.end()) {
        const SDL_Rect whole{part.x - part.left, part.y - part.top, part.fullWidth,
                             part.fullHeight};
        const SDL_Rect stored{part.x, part.y, part.width, part.height};
        flush();  // reading the stored part back draws elsewhere
        const std::vector<std::uint32_t>* pixels =
            output_->turnedCopies->sourcePixels(upload, serial, whole, &stored);
        applyClip();
        if (!pixels) {
            return nullptr;
        }
        std::unique_ptr<Texture> picture =
            Texture::fromPixels(part.fullWidth, part.fullHeight, pixels->data(), texture.name());
        if (!picture) {
            return nullptr;
        }
        found = untrimmed_.emplace(key, Untrimmed{std::move(picture), 0}).first;
    }
    found->second.lastUsed = frame_;
    return found->second.picture.get();
}

bool RenderDevice::copyRectangle(const Texture& texture, const Quad& quad, Rgba colour,
                                 const StoredPart* part) {
    // The texture part must be an upright rectangle, bottom row below the top row.
    if (!nearlyEqual(quad.u[0], quad.u[3]) || !nearlyEqual(quad.u[1], quad.u[2]) ||
        !nearlyEqual(quad.v[0], quad.v[1]) || !nearlyEqual(quad.v[2], quad.v[3]) ||
        quad.u[1] <= quad.u[0] || quad.v[0] <= quad.v[3]) {
        return false;
    }
    PixelPoint p[4];
    for (int corner = 0; corner < 4; ++corner) {
        p[corner] = {fit_.toPixelX(quad.x[corner]), fit_.toPixelY(quad.y[corner])};
    }
    PixelPoint along{p[1].x - p[0].x, p[1].y - p[0].y};
    PixelPoint up{p[3].x - p[0].x, p[3].y - p[0].y};
    float alongLength = std::hypot(along.x, along.y);
    float upLength = std::hypot(up.x, up.y);
    if (alongLength < 1e-4f || upLength < 1e-4f) {
        return true;  // a picture without area: nothing to hand over
    }
    // It must be a rectangle on screen too: opposite corners match and the sides are square.
    float dot = along.x * up.x + along.y * up.y;
    if (std::fabs(dot) > 1e-3f * alongLength * upLength ||
        std::fabs(p[0].x + along.x + up.x - p[2].x) > 0.01f ||
        std::fabs(p[0].y + along.y + up.y - p[2].y) > 0.01f) {
        return false;
    }
    SDL_Rect source{static_cast<int>(std::lround(quad.u[3])),
                    static_cast<int>(std::lround(quad.v[3])),
                    static_cast<int>(std::lround(quad.u[1] - quad.u[0])),
                    static_cast<int>(std::lround(quad.v[0] - quad.v[3]))};
    if (source.w <= 0 || source.h <= 0) {
        return true;
    }
    float centreX = (p[0].x + p[2].x) * 0.5f;
    float centreY = (p[0].y + p[2].y) * 0.5f;
    SDL_FRect target{centreX - alongLength * 0.5f, centreY - upLength * 0.5f, alongLength,
                     upLength};
    double angle = std::atan2(along.y, along.x) * 180.0 / M_PI;
    // Upright on screen the picture's up side points to smaller y; the other way it is mirrored.
    bool mirrored = along.x * up.y - along.y * up.x > 0;
    const float targetBox[4] = {target.x, target.y, target.w, target.h};
    if (clipToOutput_ && !part &&
        drawFromDecoded(texture, PixelBox{source.x, source.y, source.w, source.h}, targetBox, angle,
                        mirrored, colour)) {
        ++stats_.rendererCalls;
        return true;
    }
    SDL_Texture* upload = deviceTexture(texture, output_->renderer);
    if (!upload) {
        return true;  // logged by the texture; drop the picture
    }
    flush();  // geometry collected earlier in this batch goes first
    switchTo(&texture);
    SDL_SetTextureColorMod(upload, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(upload, colour.a);
    SDL_SetTextureBlendMode(upload, SDL_BLENDMODE_BLEND);
    const PixelBox storedBox = part ? PixelBox{part->x, part->y, part->width, part->height}
                                    : PixelBox{source.x, source.y, source.w, source.h};
    if (clipToOutput_ &&
        drawTurnedCopy(texture, PixelBox{source.x, source.y, source.w, source.h}, targetBox, angle,
                       mirrored, colour, part ? &storedBox : nullptr)) {
        ++stats_.rendererCalls;
        return true;
    }
    if (!mirrored && std::fabs(angle) < 1e-4) {
        // SDL's software renderer truncates the target to whole pixels; where that leaves the
        // picture unstretched it is a plain blit, and the part on the output is all it needs.
        PixelBox from{source.x, source.y, source.w, source.h};
        PixelBox to{static_cast<int>(target.x), static_cast<int>(target.y),
                    static_cast<int>(target.w), static_cast<int>(target.h)};
        const bool unstretched = to.width == from.width && to.height == from.height;
        // A copy at whole pixels, cut to the visible box where clipping is on.
        auto copyPlain = [&](PixelBox from, PixelBox to) {
            if (!clipToOutput_ || cutToVisible(from, to)) {
                const SDL_Rect cutSource{from.x, from.y, from.width, from.height};
                const SDL_Rect cutTarget{to.x, to.y, to.width, to.height};
                SDL_RenderCopy(output_->renderer, upload, &cutSource, &cutTarget);
                ++stats_.rendererCalls;
            }
            return true;
        };
        if (part && unstretched) {
            // Pixel for pixel, a trimmed picture is its stored part where that lies in it.
            return !cutTo(storedBox, to, from) || copyPlain(from, to);
        }
        if (part) {
            return drawUntrimmed(texture, quad, *part, colour);
        }
        if (software_ && copiedAsIs(texture, colour)) {
            SDL_SetTextureBlendMode(upload, SDL_BLENDMODE_NONE);
        }
        if (clipToOutput_ && software_ && unstretched) {
            return copyPlain(from, to);
        }
        SDL_RenderCopyF(output_->renderer, upload, &source, &target);
    } else if (part) {
        return drawUntrimmed(texture, quad, *part, colour);
    } else {
        SDL_RenderCopyExF(output_->renderer, upload, &source, &target, angle, nullptr,
                          mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    }
    ++stats_.rendererCalls;
    return true;
}

void RenderDevice::fillQuad(const float x[4], const float y[4], Rgba colour) {
    if (colour.a == 0 || !allFinite(x, 4) || !allFinite(y, 4)) {
        return;
    }
    ++stats_.quads;
    if (clipToOutput_ && !mayLand(4, [&](int i) { return Point{x[i], y[i]}; })) {
        return;
    }
    bool upright = nearlyEqual(x[0], x[3]) && nearlyEqual(x[1], x[2]) && nearlyEqual(y[0], y[1]) &&
                   nearlyEqual(y[2], y[3]);
    switchTo(nullptr);
    if (path_ == Path::Copies && upright) {
        float left = fit_.toPixelX(std::fmin(x[0], x[1]));
        float right = fit_.toPixelX(std::fmax(x[0], x[1]));
        float top = fit_.toPixelY(std::fmax(y[0], y[3]));
        float bottom = fit_.toPixelY(std::fmin(y[0], y[3]));
        SDL_FRect rect{left, top, right - left, bottom - top};
        SDL_SetRenderDrawColor(output_->renderer, colour.r, colour.g, colour.b, colour.a);
        SDL_RenderFillRectF(output_->renderer, &rect);
        ++stats_.rendererCalls;
        return;
    }
    int base = static_cast<int>(vertices_.size());
    for (int corner = 0; corner < 4; ++corner) {
        pushVertex(x[corner], y[corner], 0, 0, colour);
    }
    for (int index : {0, 1, 2, 0, 2, 3}) {
        indices_.push_back(base + index);
    }
}

void RenderDevice::drawMesh(const Texture* texture, const MeshPoint* points, int pointCount,
                            const int* indices, int indexCount, Rgba colour) {
    if (colour.a == 0 || pointCount <= 0 || indexCount <= 0 || !finite(points, pointCount)) {
        return;
    }
    ++stats_.quads;
    auto pointAt = [&](int i) { return Point{points[i].x, points[i].y}; };
    if (clipToOutput_ && !mayLand(pointCount, pointAt)) {
        return;
    }
    switchTo(texture);
    int base = static_cast<int>(vertices_.size());
    float width = texture ? static_cast<float>(texture->width()) : 1.0f;
    float height = texture ? static_cast<float>(texture->height()) : 1.0f;
    for (int i = 0; i < pointCount; ++i) {
        pushVertex(points[i].x, points[i].y, points[i].u / width, points[i].v / height, colour);
    }
    for (int i = 0; i < indexCount; ++i) {
        if (indices[i] >= 0 && indices[i] < pointCount) {
            indices_.push_back(base + indices[i]);
        }
    }
}

// Rounds outwards, so pixel edges 10.2 to 19.5 become 10 to 20, then cuts the box to the enclosing
// clip.
bool RenderDevice::pushClip(const Rect& designBox) {
    // Every pixel the box touches, so that a clip on fractional points cuts nothing inside.
    int left = static_cast<int>(std::floor(fit_.toPixelX(designBox.minX())));
    int top = static_cast<int>(std::floor(fit_.toPixelY(designBox.maxY())));
    int right = static_cast<int>(std::ceil(fit_.toPixelX(designBox.maxX())));
    int bottom = static_cast<int>(std::ceil(fit_.toPixelY(designBox.minY())));
    // Checking the innermost clip is enough, as it was itself cut to those around it when pushed.
    if (!clips_.empty()) {
        const PixelBox& outer = clips_.back();
        left = std::max(left, outer.x);
        top = std::max(top, outer.y);
        right = std::min(right, outer.x + outer.width);
        bottom = std::min(bottom, outer.y + outer.height);
    }
    // Nothing has been changed yet at this point. A caller that pops after a false result would
    // remove an outer clip instead.
    if (right <= left || bottom <= top) {
        return false;
    }
    flush();  // what came before is drawn under the clip it was given
    clips_.push_back(PixelBox{left, top, right - left, bottom - top});
    applyClip();
    return true;
}

void RenderDevice::popClip() {
    if (clips_.empty()) {
        return;
    }
    // The collected geometry belongs to the clip about to go, so it is drawn before the clip is
    // removed.
    flush();
    clips_.pop_back();
    applyClip();
}

void RenderDevice::applyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(output_->renderer, nullptr);
        return;
    }
    const PixelBox& box = clips_.back();
    SDL_Rect rect{box.x, box.y, box.width, box.height};
    SDL_RenderSetClipRect(output_->renderer, &rect);
}

bool RenderDevice::drawTurnedCopy(const Texture& texture, const PixelBox& source,
                                  const float target[4], double angle, bool mirrored, Rgba colour,
                                  const PixelBox* stored) {
    TurnedCopies* copies = output_->turnedCopies.get();
    const long quarter = std::lround(angle / 90.0);
    if (!copies || std::fabs(angle - static_cast<double>(quarter) * 90.0) > 1e-3) {
        return false;
    }
    PixelBox to{static_cast<int>(target[0]), static_cast<int>(target[1]),
                static_cast<int>(target[2]), static_cast<int>(target[3])};
    // How SDL blends the picture: a stretch straight onto the output blends through its
    // stretching routine, anything else (a turn, or a stretch into a temporary picture) as a
    // plain copy of what it made.
    bool blendAsStretch = false;
    if (!mirrored && angle == 0) {
        // A plain copy: SDL stretches it straight onto the output unless it crosses the
        // output's edge, where it stretches the whole into a temporary picture first.
        const bool stretched = to.width != source.width || to.height != source.height;
        const bool inside = to.x >= outputBox_.x && to.y >= outputBox_.y &&
                            to.x + to.width <= outputBox_.x + outputBox_.width &&
                            to.y + to.height <= outputBox_.y + outputBox_.height;
        if (!stretched) {
            return false;
        }
        if (inside) {
            // Straight onto the output a copy can stand in only where the device blends it
            // itself (SDL's plain blend rounds otherwise than its stretch), and only wholly in
            // sight (a clip would make SDL sample the picture otherwise). A picture copied as
            // it is (see copiedAsIs) stretches fast enough as it is.
            const PixelBox visible = visibleBox();
            const bool inSight = to.x >= visible.x && to.y >= visible.y &&
                                 to.x + to.width <= visible.x + visible.width &&
                                 to.y + to.height <= visible.y + visible.height;
            if (!blendsItself() || !inSight || copiedAsIs(texture, colour)) {
                return false;
            }
            blendAsStretch = true;
        } else if (copiedAsIs(texture, colour) && drawSampled(texture, source, to, target, angle,
                                                              mirrored, colour, false, stored)) {
            // An opaque picture crossing the edge (a background, taller than the output) is
            // only copied pixel for pixel: the part in sight costs less than a copy of the whole
            // kept for it, which a background scrolling by fractions of a pixel changes often.
            return true;
        }
    }
    SDL_Texture* upload = deviceTexture(texture, output_->renderer);  // the caller's, made
    const SDL_Rect rect{source.x, source.y, source.width, source.height};
    const SDL_Rect storedRect =
        stored ? SDL_Rect{stored->x, stored->y, stored->width, stored->height} : rect;
    TurnedCopies::Copy* copy =
        copies->find(upload, texture.pixels().uploadSerial, rect, target[2], target[3], angle,
                     mirrored, stored ? &storedRect : nullptr);
    applyClip();  // making a copy draws elsewhere and resets the clip
    SDL_Surface* pixels = blendsItself() ? output_->pixels : nullptr;
    if (!copy) {
        // Without a copy yet (a picture new in this frame, or one of many): the part in sight
        // worked out from the source rectangle, where the device blends itself.
        return drawSampled(texture, source, to, target, angle, mirrored, colour, blendAsStretch,
                           stored);
    }
    PixelBox from{0, 0, copy->width, copy->height};
    PixelBox placed{to.x + copy->offsetX, to.y + copy->offsetY, copy->width, copy->height};
    if (copy->width > 0 && cutToVisible(from, placed)) {
        if (pixels && !copy->pixels.empty()) {
            SDL_RenderFlush(output_->renderer);  // what SDL holds back lands first
            blendLikeSdl(copy->pixels.data() + static_cast<size_t>(from.y) * copy->width + from.x,
                         copy->width, from.width, from.height, pixels, placed.x, placed.y,
                         SDL_Color{colour.r, colour.g, colour.b, colour.a}, blendAsStretch);
        } else if (blendAsStretch) {
            return false;  // the output changed under it: SDL draws it this time
        } else if (SDL_Texture* ready = copies->uploadOf(*copy)) {
            SDL_SetTextureColorMod(ready, colour.r, colour.g, colour.b);
            SDL_SetTextureAlphaMod(ready, colour.a);
            const SDL_Rect cutSource{from.x, from.y, from.width, from.height};
            const SDL_Rect cutTarget{placed.x, placed.y, placed.width, placed.height};
            SDL_RenderCopy(output_->renderer, ready, &cutSource, &cutTarget);
        }
    }
    ++stats_.readyCopies;
    return true;
}

bool RenderDevice::drawFromDecoded(const Texture& texture, const PixelBox& source,
                                   const float target[4], double angle, bool mirrored,
                                   Rgba colour) {
    // The cases drawTurnedCopy() and the plain copy below it leave to the device, drawn from the
    // decoded pixels instead of an upload or a ready copy: a plain copy, a stretch crossing the
    // output's edge or wholly in sight, a quarter turn.
    const SDL_Surface* decoded = software_ ? pixelsDrawnFrom(texture, output_->renderer) : nullptr;
    const long quarter = std::lround(angle / 90.0);
    if (!decoded || !blendsItself() || !samplesNearest(texture, output_->renderer) ||
        std::fabs(angle - static_cast<double>(quarter) * 90.0) > 1e-3 || source.x < 0 ||
        source.y < 0 || source.x + source.width > decoded->w ||
        source.y + source.height > decoded->h) {
        return false;
    }
    PixelBox to{static_cast<int>(target[0]), static_cast<int>(target[1]),
                static_cast<int>(target[2]), static_cast<int>(target[3])};
    bool blendAsStretch = false;
    if (!mirrored && angle == 0) {
        if (to.width == source.width && to.height == source.height) {
            PixelBox from = source;
            if (cutToVisible(from, to)) {
                flush();  // geometry collected earlier goes first
                switchTo(&texture);
                SDL_RenderFlush(output_->renderer);  // and what SDL holds back
                const int pitch = decoded->pitch / 4;
                const auto* origin = static_cast<const std::uint32_t*>(decoded->pixels) +
                                     static_cast<size_t>(from.y) * pitch + from.x;
                if (copiedAsIs(texture, colour)) {
                    copyLikeSdl(origin, pitch, from.width, from.height, output_->pixels, to.x,
                                to.y);
                } else {
                    blendLikeSdl(origin, pitch, from.width, from.height, output_->pixels, to.x,
                                 to.y, SDL_Color{colour.r, colour.g, colour.b, colour.a});
                }
            }
            return true;
        }
        auto holds = [&to](const PixelBox& box) {
            return to.x >= box.x && to.y >= box.y && to.x + to.width <= box.x + box.width &&
                   to.y + to.height <= box.y + box.height;
        };
        if (holds(outputBox_)) {
            // SDL stretches it straight onto the output. Left to SDL where a clip cuts it (SDL
            // then samples it otherwise) or it is copied as it is (SDL's stretch without
            // blending, which the device does not work out).
            if (!holds(visibleBox()) || copiedAsIs(texture, colour)) {
                return false;
            }
            blendAsStretch = true;
        }
    }
    flush();
    switchTo(&texture);
    return drawSampled(texture, source, to, target, angle, mirrored, colour, blendAsStretch,
                       nullptr);
}

bool RenderDevice::blendsItself() const {
    // Into the output's pixels while they are what the renderer draws into (no picture of its
    // own as its target) and the size it reports.
    const SDL_Surface* pixels = output_->pixels;
    return pixels && !SDL_GetRenderTarget(output_->renderer) && pixels->w == outputBox_.width &&
           pixels->h == outputBox_.height;
}

bool RenderDevice::drawSampled(const Texture& texture, const PixelBox& sourceBox,
                               const PixelBox& to, const float target[4], double angle,
                               bool mirrored, Rgba colour, bool blendAsStretch,
                               const PixelBox* stored) {
    if (!blendsItself() || !samplesNearest(texture, output_->renderer)) {
        return false;
    }
    SDL_Surface* pixels = output_->pixels;
    const SDL_Rect rect{sourceBox.x, sourceBox.y, sourceBox.width, sourceBox.height};
    // The source's pixels where the picture holds them (an opaque one does), else read back.
    const std::uint32_t* origin = nullptr;
    int pitch = rect.w;
    if (const SDL_Surface* decoded = texture.pixels().decoded.surface;
        !stored && decoded && decoded->format->format == SDL_PIXELFORMAT_ARGB8888 && rect.x >= 0 &&
        rect.y >= 0 && rect.x + rect.w <= decoded->w && rect.y + rect.h <= decoded->h) {
        pitch = decoded->pitch / 4;
        origin = static_cast<const std::uint32_t*>(decoded->pixels) +
                 static_cast<size_t>(rect.y) * pitch + rect.x;
    } else {
        SDL_Texture* upload = deviceTexture(texture, output_->renderer);
        const SDL_Rect storedRect =
            stored ? SDL_Rect{stored->x, stored->y, stored->width, stored->height} : rect;
        const std::vector<std::uint32_t>* source =
            upload ? output_->turnedCopies->sourcePixels(upload, texture.pixels().uploadSerial,
                                                         rect, stored ? &storedRect : nullptr)
                   : nullptr;
        applyClip();  // reading the source back draws elsewhere
        if (!source) {
            return false;
        }
        origin = source->data();
    }
    const SdlTurn turn = sdlTurn(target[2], target[3], angle, mirrored);
    PixelBox from{0, 0, turn.boxWidth, turn.boxHeight};
    PixelBox placed{to.x + turn.left, to.y + turn.top, turn.boxWidth, turn.boxHeight};
    if (turn.boxWidth <= 0 || turn.boxHeight <= 0 || !cutToVisible(from, placed)) {
        return true;
    }
    const SdlTurnSampler sampler(turn, origin, rect.w, rect.h, pitch);
    sampledRow_.resize(static_cast<size_t>(from.width));
    // An upright picture copied as it is (see copiedAsIs) SDL draws without blending.
    const bool asIs = !mirrored && angle == 0 && !blendAsStretch && copiedAsIs(texture, colour);
    SDL_RenderFlush(output_->renderer);  // what SDL holds back lands first
    for (int row = 0; row < from.height; ++row) {
        sampler.row(from.y + row, from.x, from.width, sampledRow_.data());
        if (asIs) {
            copyLikeSdl(sampledRow_.data(), from.width, from.width, 1, pixels, placed.x,
                        placed.y + row);
        } else {
            blendLikeSdl(sampledRow_.data(), from.width, from.width, 1, pixels, placed.x,
                         placed.y + row, SDL_Color{colour.r, colour.g, colour.b, colour.a},
                         blendAsStretch);
        }
    }
    ++stats_.sampledPictures;
    return true;
}

RenderDevice::PixelBox RenderDevice::visibleBox() const {
    if (clips_.empty()) {
        return outputBox_;
    }
    const PixelBox& clip = clips_.back();
    const int left = std::max(clip.x, outputBox_.x);
    const int top = std::max(clip.y, outputBox_.y);
    const int right = std::min(clip.x + clip.width, outputBox_.x + outputBox_.width);
    const int bottom = std::min(clip.y + clip.height, outputBox_.y + outputBox_.height);
    return PixelBox{left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

bool RenderDevice::cutToVisible(PixelBox& source, PixelBox& target) const {
    return cutTo(visibleBox(), source, target);
}

bool RenderDevice::cutTo(const PixelBox& box, PixelBox& source, PixelBox& target) {
    const int cutLeft = std::max(0, box.x - target.x);
    const int cutTop = std::max(0, box.y - target.y);
    const int cutRight = std::max(0, target.x + target.width - (box.x + box.width));
    const int cutBottom = std::max(0, target.y + target.height - (box.y + box.height));
    const int width = target.width - cutLeft - cutRight;
    const int height = target.height - cutTop - cutBottom;
    if (width <= 0 || height <= 0) {
        return false;
    }
    source = PixelBox{source.x + cutLeft, source.y + cutTop, width, height};
    target = PixelBox{target.x + cutLeft, target.y + cutTop, width, height};
    return true;
}

void RenderDevice::flush() {
    if (indices_.empty()) {
        vertices_.clear();
        return;
    }
    SDL_Texture* upload =
        batchTexture_ ? deviceTexture(*batchTexture_, output_->renderer) : nullptr;
    if (!batchTexture_ || upload) {
        if (upload) {
            // Vertex colours carry the tint; the texture's own modulation must stay neutral.
            SDL_SetTextureColorMod(upload, 255, 255, 255);
            SDL_SetTextureAlphaMod(upload, 255);
            SDL_SetTextureBlendMode(upload, SDL_BLENDMODE_BLEND);
        }
        const Vertex& first = vertices_.front();
        int stride = static_cast<int>(sizeof(Vertex));
        SDL_RenderGeometryRaw(output_->renderer, upload, &first.x, stride,
                              reinterpret_cast<const SDL_Color*>(&first.r), stride,
                              upload ? &first.u : nullptr, stride,
                              static_cast<int>(vertices_.size()), indices_.data(),
                              static_cast<int>(indices_.size()), sizeof(int));
        ++stats_.rendererCalls;
    }
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
