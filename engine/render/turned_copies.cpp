#include "engine/render/turned_copies.h"

#include "engine/render/sdl_turn_plan.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace engine {
namespace {

// More than this many pixels kept is let go rather than kept: a few full-screen pictures.
constexpr std::int64_t kMostKeptPixels = 4 * 1024 * 1024;
// A third of the picture: making a copy costs a few draws of it, and with more than this a
// frame that meets several new pictures (a cloud row coming round) is slower than drawing them
// all through SDL would be.
constexpr std::int64_t kMostMadePixelsAFrame = 128 * 1024;
// Source rectangles read back are kept for a second after their last use (reading one back
// costs about as much as drawing it: a background stretched only in some frames, or an
// animation coming round again, would otherwise be read back again and again), up to this
// many pixels, the least recently used let go first: a few of the largest frames (the
// backgrounds, the largest, are drawn from their own pixels and never read back), which a
// battle's busiest frames need no more of.
constexpr long kSourceFrames = 60;
constexpr std::int64_t kMostSourcePixels = 256 * 1024;
// Copies being made at once, in pixels (one larger than this is made alone).
constexpr std::int64_t kMostPendingPixels = 512 * 1024;

// The renderer's target, draw colour and blend mode, put back on destruction.
class RendererState {
public:
    explicit RendererState(SDL_Renderer* renderer)
        : renderer_(renderer), target_(SDL_GetRenderTarget(renderer)) {
        SDL_GetRenderDrawColor(renderer, &r_, &g_, &b_, &a_);
        SDL_GetRenderDrawBlendMode(renderer, &blend_);
    }
    ~RendererState() {
        SDL_SetRenderTarget(renderer_, target_);
        SDL_SetRenderDrawColor(renderer_, r_, g_, b_, a_);
        SDL_SetRenderDrawBlendMode(renderer_, blend_);
    }
    RendererState(const RendererState&) = delete;
    RendererState& operator=(const RendererState&) = delete;

private:
    SDL_Renderer* renderer_;
    SDL_Texture* target_;
    Uint8 r_ = 0, g_ = 0, b_ = 0, a_ = 0;
    SDL_BlendMode blend_ = SDL_BLENDMODE_NONE;
};

// The upload set to copy as it is (no blending, no tint) while this lives; the caller's
// settings put back after.
class PlainCopyOf {
public:
    explicit PlainCopyOf(SDL_Texture* texture) : texture_(texture) {
        SDL_GetTextureBlendMode(texture, &blend_);
        SDL_GetTextureColorMod(texture, &r_, &g_, &b_);
        SDL_GetTextureAlphaMod(texture, &a_);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    ~PlainCopyOf() {
        SDL_SetTextureBlendMode(texture_, blend_);
        SDL_SetTextureColorMod(texture_, r_, g_, b_);
        SDL_SetTextureAlphaMod(texture_, a_);
    }
    PlainCopyOf(const PlainCopyOf&) = delete;
    PlainCopyOf& operator=(const PlainCopyOf&) = delete;

private:
    SDL_Texture* texture_;
    SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
    Uint8 r_ = 255, g_ = 255, b_ = 255, a_ = 255;
};

// A picture to draw into, as the renderer's target: cleared to transparent when asked, else
// left as made (to be drawn over whole).
SDL_Texture* newTarget(SDL_Renderer* renderer, int width, int height, bool cleared) {
    SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_TARGET, width, height);
    if (target && SDL_SetRenderTarget(renderer, target) == 0) {
        if (cleared) {
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
            SDL_RenderClear(renderer);
        }
        return target;
    }
    if (target) {
        SDL_DestroyTexture(target);
    }
    return nullptr;
}

SDL_Texture* clearedTarget(SDL_Renderer* renderer, int width, int height) {
    return newTarget(renderer, width, height, true);
}

std::vector<Uint32> readTarget(SDL_Renderer* renderer, int width, int height) {
    std::vector<Uint32> pixels(static_cast<size_t>(width) * height);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                             width * 4) != 0) {
        pixels.clear();
    }
    return pixels;
}

// A picture with room for the target turned a quarter turn (or not), four pixels to spare all
// round, and where the target's top left goes in it (whole pixels, the target centred).
struct Probe {
    int width, height, left, top;
};

Probe probeFor(float width, float height, double angle) {
    const int pixelWidth = static_cast<int>(width);
    const int pixelHeight = static_cast<int>(height);
    const bool sideways = std::fabs(std::remainder(angle, 180.0)) > 45.0;
    const int probeWidth = (sideways ? pixelHeight : pixelWidth) + 8;
    const int probeHeight = (sideways ? pixelWidth : pixelHeight) + 8;
    return {probeWidth, probeHeight, (probeWidth - pixelWidth) / 2,
            (probeHeight - pixelHeight) / 2};
}

// Draws the rectangle of `source` as the caller's draw would (same size, angle and flip) into a
// cleared probe, and reads the probe back; empty when it cannot.
std::vector<Uint32> drawnOnProbe(SDL_Renderer* renderer, SDL_Texture* source, const SDL_Rect* rect,
                                 const Probe& probe, float width, float height, double angle,
                                 bool mirrored) {
    SDL_Texture* target = clearedTarget(renderer, probe.width, probe.height);
    if (!target) {
        return {};
    }
    const SDL_FRect at{static_cast<float>(probe.left), static_cast<float>(probe.top), width,
                       height};
    SDL_RenderCopyExF(renderer, source, rect, &at, angle, nullptr,
                      mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    std::vector<Uint32> pixels = readTarget(renderer, probe.width, probe.height);
    SDL_DestroyTexture(target);
    return pixels;
}

// The box of the probe's pixels that are not wholly transparent (empty when none is): outside
// it a copy would blend nothing.
SDL_Rect coveredBox(const std::vector<Uint32>& pixels, const Probe& probe) {
    int left = probe.width, top = probe.height, right = -1, bottom = -1;
    for (int y = 0; y < probe.height; ++y) {
        const Uint32* row = pixels.data() + static_cast<size_t>(y) * probe.width;
        for (int x = 0; x < probe.width; ++x) {
            if (row[x] >> 24) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return SDL_Rect{0, 0, 0, 0};
    }
    return SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

TurnedCopies::~TurnedCopies() {
    for (auto& [key, copy] : copies_) {
        if (copy.texture) {
            SDL_DestroyTexture(copy.texture);
        }
    }
}

TurnedCopies::Area TurnedCopies::areaOf(const SDL_Rect& rect, const SDL_Rect* stored) {
    const SDL_Rect& part = stored ? *stored : rect;
    return Area{rect.x, rect.y, rect.w, rect.h, part.x, part.y, part.w, part.h};
}

TurnedCopies::Copy* TurnedCopies::find(SDL_Texture* source, std::uint64_t serial,
                                       const SDL_Rect& rect, float width, float height,
                                       double angle, bool mirrored, const SDL_Rect* stored) {
    // Kept by what SDL makes of the draw rather than the numbers it came from: a picture moving
    // across the screen comes with a size, angle and centre that differ in their last bits
    // from frame to frame (upside down it is 180.000005 degrees in one and -179.999991 in the
    // next) and is drawn alike all the same.
    const bool nearest = nearestSampling(source);
    Key key{serial, areaOf(rect, stored), sdlTurnPlan(width, height, angle, mirrored, !nearest)};
    auto found = copies_.find(key);
    if (found == copies_.end() && keepPixels_ && nearest) {
        return madeRowByRow(key, source, serial, rect, stored, width, height, angle, mirrored);
    }
    if (found == copies_.end() && stored) {
        return nullptr;  // SDL would sample the whole rectangle, cut-away edges and all
    }
    if (found == copies_.end()) {
        if (!seenLastFrame(key)) {
            return nullptr;
        }
        const std::int64_t pixels = static_cast<std::int64_t>(width) * static_cast<int>(height);
        if (pixels <= 0 || keptPixels_ + pixels > kMostKeptPixels) {
            return nullptr;
        }
        // Making a copy costs a few draws of it: a frame makes one at least and more only within
        // a budget, so that a scene full of new pictures is not one long frame; the others
        // wait for the next frame.
        const bool large = pixels > kMostMadePixelsAFrame;
        if (large ? largeMadeThisFrame_ : madeThisFrame_ + pixels > kMostMadePixelsAFrame) {
            sightings_[key] = frame_;  // seen this frame: made in the next one
            return nullptr;
        }
        if (large) {
            largeMadeThisFrame_ = true;
        } else {
            madeThisFrame_ += pixels;
        }
        Copy copy;
        if (!make(source, rect, width, height, angle, mirrored, copy)) {
            return nullptr;
        }
        keptPixels_ += static_cast<std::int64_t>(copy.width) * copy.height;
        found = copies_.emplace(key, copy).first;
    }
    found->second.lastUsed = frame_;
    return &found->second;
}

bool TurnedCopies::seenLastFrame(const Key& key) {
    // A copy pays only for a picture drawn the same way again: one that changes every frame
    // (growing, shrinking) is drawn without one.
    auto [sighting, first] = sightings_.emplace(key, frame_);
    if (first || sighting->second < frame_ - 1) {
        sighting->second = frame_;
        return false;
    }
    sightings_.erase(sighting);
    return true;
}

TurnedCopies::Copy* TurnedCopies::madeRowByRow(const Key& key, SDL_Texture* source,
                                               std::uint64_t serial, const SDL_Rect& rect,
                                               const SDL_Rect* stored, float width, float height,
                                               double angle, bool mirrored) {
    auto pending = pending_.find(key);
    if (pending == pending_.end()) {
        if (!seenLastFrame(key)) {
            return nullptr;
        }
        SdlTurn turn = sdlTurn(width, height, angle, mirrored);
        const std::int64_t pixels = static_cast<std::int64_t>(turn.boxWidth) * turn.boxHeight;
        if (pixels <= 0 || keptPixels_ + pixels > kMostKeptPixels ||
            (pendingPixels_ > 0 && pendingPixels_ + pixels > kMostPendingPixels)) {
            return nullptr;
        }
        Pending started;
        started.drawn.reserve(static_cast<size_t>(pixels));  // rows take memory as they are made
        started.room = pixels;
        started.turn = std::move(turn);
        pendingPixels_ += pixels;
        pending = pending_.emplace(key, std::move(started)).first;
    }
    Pending& making = pending->second;
    making.lastUsed = frame_;
    // SDL's stretch and turn worked out from the source rectangle's pixels, a few rows a frame
    // within the frame's budget (the picture is drawn from its source meanwhile), so that a
    // scene full of new or large pictures is not one long frame.
    const std::vector<std::uint32_t>* pixels = sourcePixels(source, serial, rect, stored);
    if (!pixels) {
        dropPending(pending);
        return nullptr;
    }
    const SdlTurn& turn = making.turn;
    const SdlTurnSampler sampler(turn, pixels->data(), rect.w, rect.h);
    while (making.rowsDone < turn.boxHeight && madeThisFrame_ < kMostMadePixelsAFrame) {
        making.drawn.resize(static_cast<size_t>(making.rowsDone + 1) * turn.boxWidth);
        sampler.row(making.rowsDone, 0, turn.boxWidth,
                    making.drawn.data() + static_cast<size_t>(making.rowsDone) * turn.boxWidth);
        ++making.rowsDone;
        madeThisFrame_ += turn.boxWidth;
    }
    if (making.rowsDone < turn.boxHeight) {
        return nullptr;
    }
    Copy copy;
    const bool kept = keepCovered(std::move(making.drawn), turn.boxWidth, turn.boxHeight,
                                  -turn.left, -turn.top, copy);
    dropPending(pending);
    if (!kept) {
        return nullptr;
    }
    keptPixels_ += static_cast<std::int64_t>(copy.width) * copy.height;
    return &copies_.emplace(key, std::move(copy)).first->second;
}

void TurnedCopies::dropPending(std::map<Key, Pending>::iterator pending) {
    pendingPixels_ -= pending->second.room;
    pending_.erase(pending);
}

bool TurnedCopies::make(SDL_Texture* source, const SDL_Rect& rect, float width, float height,
                        double angle, bool mirrored, Copy& copy) {
    RendererState keep(renderer_);
    const Probe probe = probeFor(width, height, angle);
    // The picture drawn as the caller's draw would be, but copied as it is (no blending, no
    // tint): SDL's own stretch and turn, pixel for pixel, on a transparent probe.
    std::vector<Uint32> drawn;
    {
        const PlainCopyOf plain(source);
        drawn = drawnOnProbe(renderer_, source, &rect, probe, width, height, angle, mirrored);
    }
    if (drawn.empty()) {
        return false;
    }
    return keepCovered(std::move(drawn), probe.width, probe.height, probe.left, probe.top, copy);
}

bool TurnedCopies::keepCovered(std::vector<std::uint32_t> drawn, int width, int height, int left,
                               int top, Copy& copy) {
    const Probe probe{width, height, left, top};
    const SDL_Rect box = coveredBox(drawn, probe);
    copy = Copy{};
    copy.lastUsed = frame_;
    if (box.w == 0) {
        return true;  // nothing of it shows
    }
    copy.offsetX = box.x - probe.left;
    copy.offsetY = box.y - probe.top;
    copy.width = box.w;
    copy.height = box.h;
    // The covered rows moved to the front of the same pixels (each to at or before where it
    // was), which then shrink to them: one picture's memory, not two.
    for (int y = 0; y < box.h; ++y) {
        const Uint32* from = drawn.data() + static_cast<size_t>(box.y + y) * probe.width + box.x;
        std::copy(from, from + box.w, drawn.begin() + static_cast<std::ptrdiff_t>(y) * box.w);
    }
    drawn.resize(static_cast<size_t>(box.w) * box.h);
    drawn.shrink_to_fit();
    copy.pixels = std::move(drawn);
    if (!keepPixels_ && !uploadOf(copy)) {
        return false;
    }
    return true;
}

SDL_Texture* TurnedCopies::uploadOf(Copy& copy) {
    if (copy.texture || copy.pixels.empty()) {
        return copy.texture;
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, copy.width, copy.height);
    if (!texture || SDL_UpdateTexture(texture, nullptr, copy.pixels.data(), copy.width * 4) != 0) {
        if (texture) {
            SDL_DestroyTexture(texture);
        }
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    copy.texture = texture;
    if (!keepPixels_) {
        copy.pixels = {};  // the upload holds them now
    }
    return texture;
}

bool TurnedCopies::nearestSampling(SDL_Texture* source) {
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    return SDL_GetTextureScaleMode(source, &mode) == 0 && mode == SDL_ScaleModeNearest;
}

const std::vector<std::uint32_t>* TurnedCopies::sourcePixels(SDL_Texture* source,
                                                             std::uint64_t serial,
                                                             const SDL_Rect& rect,
                                                             const SDL_Rect* stored) {
    const SourceKey key{serial, areaOf(rect, stored)};
    auto found = sources_.find(key);
    if (found != sources_.end()) {
        found->second.lastUsed = frame_;
        return &found->second.pixels;
    }
    // Only the part that holds the picture is read; the rest stays transparent.
    SDL_Rect part = rect;
    if (stored && !SDL_IntersectRect(&rect, stored, &part)) {
        part = SDL_Rect{rect.x, rect.y, 0, 0};
    }
    std::vector<Uint32> pixels;
    if (part.w > 0 && part.h > 0) {
        // Read back as SDL holds them: the part copied as it is over the whole of a picture
        // of its size (so that picture need not be cleared first).
        RendererState keep(renderer_);
        const PlainCopyOf plain(source);
        if (SDL_Texture* target = newTarget(renderer_, part.w, part.h, false)) {
            if (SDL_RenderCopy(renderer_, source, &part, nullptr) == 0) {
                pixels = readTarget(renderer_, part.w, part.h);
            }
            SDL_DestroyTexture(target);
        }
        if (pixels.empty()) {
            return nullptr;
        }
    }
    if (part.w != rect.w || part.h != rect.h) {
        std::vector<Uint32> whole(static_cast<size_t>(rect.w) * rect.h, 0);
        for (int row = 0; row < part.h; ++row) {
            std::copy_n(pixels.data() + static_cast<size_t>(row) * part.w, part.w,
                        whole.data() + static_cast<size_t>(part.y - rect.y + row) * rect.w +
                            (part.x - rect.x));
        }
        pixels = std::move(whole);
    }
    if (pixels.empty()) {
        return nullptr;
    }
    sourcePixels_ += static_cast<std::int64_t>(pixels.size());
    while (sourcePixels_ > kMostSourcePixels && !sources_.empty()) {
        auto oldest = std::min_element(
            sources_.begin(), sources_.end(),
            [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
        sourcePixels_ -= static_cast<std::int64_t>(oldest->second.pixels.size());
        sources_.erase(oldest);
    }
    auto& kept = sources_[key];
    kept.pixels = std::move(pixels);
    kept.lastUsed = frame_;
    return &kept.pixels;
}

void TurnedCopies::beginFrame() {
    ++frame_;
    for (auto it = sources_.begin(); it != sources_.end();) {
        if (it->second.lastUsed < frame_ - kSourceFrames) {
            sourcePixels_ -= static_cast<std::int64_t>(it->second.pixels.size());
            it = sources_.erase(it);
        } else {
            ++it;
        }
    }
    madeThisFrame_ = 0;
    largeMadeThisFrame_ = false;
    for (auto it = pending_.begin(); it != pending_.end();) {
        auto next = std::next(it);
        if (it->second.lastUsed < frame_ - 2) {
            dropPending(it);
        }
        it = next;
    }
    for (auto it = sightings_.begin(); it != sightings_.end();) {
        it = it->second < frame_ - 1 ? sightings_.erase(it) : std::next(it);
    }
    for (auto it = copies_.begin(); it != copies_.end();) {
        if (it->second.lastUsed < frame_ - 2) {
            keptPixels_ -= static_cast<std::int64_t>(it->second.width) * it->second.height;
            if (it->second.texture) {
                SDL_DestroyTexture(it->second.texture);
            }
            it = copies_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
