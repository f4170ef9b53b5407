#pragma once

// Stretched, turned and mirrored copies of texture rectangles for SDL's software renderer, made
// once and then drawn as plain copies. Each frame that renderer would otherwise stretch the
// whole rectangle into a temporary picture, turn that into another and blend the result, even
// where most of it lies off the output; a plain, unstretched copy can instead be cut to the
// part that lands. Where the device blends into the output itself, the engine works each copy
// out from the source rectangle's pixels as SDL would (sdl_turn_plan.h); elsewhere SDL makes it
// on a probe. Either way the pixels drawn are the ones SDL would draw. Engine drawing code only.

#include <SDL.h>

#include "engine/render/sdl_turn_plan.h"

#include <array>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace engine {

class TurnedCopies {
public:
    explicit TurnedCopies(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TurnedCopies();
    TurnedCopies(const TurnedCopies&) = delete;
    TurnedCopies& operator=(const TurnedCopies&) = delete;

    // What SDL_RenderCopyExF(source, rect, {x, y, width, height}, angle, centre, flip) draws, as a
    // picture to copy unstretched with its top left at (int x + offsetX, int y + offsetY); the
    // centre is the target's. Made the second frame in a row it is asked for (the renderer's
    // target, viewport and clip are changed meanwhile: the caller sets its clip again): null the
    // first time (a picture drawn differently every frame is not worth a copy), and when it
    // cannot be made or would be too large to keep. A copy without a texture shows nothing.
    struct Copy {
        // The copy's pixels (ARGB, `width` a row), kept where the device blends them itself
        // (see keepPixels()); otherwise, and on demand, an upload to draw with SDL.
        std::vector<std::uint32_t> pixels;
        SDL_Texture* texture = nullptr;
        int offsetX = 0, offsetY = 0;
        int width = 0, height = 0;
        long lastUsed = 0;
    };
    // `serial` names the source upload (an address may be reused by a later one). `stored`,
    // where given, is the part of `rect` that holds the picture (a trimmed picture drawn as
    // its untrimmed rectangle, which may reach onto other pictures or off the upload): every
    // pixel outside it counts as transparent. Such a copy is only made by the engine (see
    // keepPixels()): null while SDL makes them.
    Copy* find(SDL_Texture* source, std::uint64_t serial, const SDL_Rect& rect, float width,
               float height, double angle, bool mirrored, const SDL_Rect* stored = nullptr);
    // The copy as an upload for SDL, made from its pixels the first time it is asked for; null
    // when it cannot be made (or the copy shows nothing).
    SDL_Texture* uploadOf(Copy& copy);

    // On, copies made from now on keep their pixels instead of an upload, and are made from
    // the source rectangle's pixels by the engine (see sdl_turn_plan.h) rather than by SDL.
    void keepPixels(bool on) { keepPixels_ = on; }

    // The pixels of a rectangle of an upload (ARGB, rows from the top), read back once and kept
    // a while after their last use; null when they cannot be read. With `stored` (see find()),
    // only that part is read and the rest is transparent. The renderer's target, viewport and
    // clip are changed meanwhile: the caller sets its clip again.
    const std::vector<std::uint32_t>* sourcePixels(SDL_Texture* source, std::uint64_t serial,
                                                   const SDL_Rect& rect,
                                                   const SDL_Rect* stored = nullptr);
    // Whether SDL samples the upload at the nearest pixel (the only sampling worked out here).
    static bool nearestSampling(SDL_Texture* source);

    // Starts a frame: copies not drawn in the last two frames are let go.
    void beginFrame();

private:
    // A source rectangle and the part of it that holds the picture.
    using Area = std::array<int, 8>;
    static Area areaOf(const SDL_Rect& rect, const SDL_Rect* stored);
    // The source upload, its area and SDL's plan of the draw (see sdl_turn_plan.h).
    using Key = std::tuple<std::uint64_t, Area, std::vector<int>>;
    // SDL makes the copy on a probe, all at once.
    bool make(SDL_Texture* source, const SDL_Rect& rect, float width, float height, double angle,
              bool mirrored, Copy& copy);
    // The engine makes it from the source's pixels, a few rows a frame: the copy once it is
    // whole, null until then.
    Copy* madeRowByRow(const Key& key, SDL_Texture* source, std::uint64_t serial,
                       const SDL_Rect& rect, const SDL_Rect* stored, float width, float height,
                       double angle, bool mirrored);
    // Whether the picture was asked for in the last frame too (its sighting then ends); else
    // it is noted as asked for in this one.
    bool seenLastFrame(const Key& key);
    // Keeps the part of `drawn` (`width` x `height` pixels whose top left is at (-left, -top)
    // from the target's) that shows, as `copy`.
    bool keepCovered(std::vector<std::uint32_t> drawn, int width, int height, int left, int top,
                     Copy& copy);

    SDL_Renderer* renderer_;
    std::map<Key, Copy> copies_;
    std::map<Key, long> sightings_;  // asked for without a copy, by the last frame asked in
    using SourceKey = std::tuple<std::uint64_t, Area>;
    struct Source {
        std::vector<std::uint32_t> pixels;
        long lastUsed = 0;
    };
    std::map<SourceKey, Source> sources_;
    std::int64_t sourcePixels_ = 0;  // in sources_
    struct Pending {
        SdlTurn turn;
        std::vector<std::uint32_t> drawn;  // the whole box, rowsDone rows of it made
        int rowsDone = 0;
        std::int64_t room = 0;  // the pixels reserved for it
        long lastUsed = 0;
    };
    std::map<Key, Pending> pending_;  // copies being made
    std::int64_t pendingPixels_ = 0;  // the room they are made in
    void dropPending(std::map<Key, Pending>::iterator pending);
    std::int64_t keptPixels_ = 0;
    std::int64_t madeThisFrame_ = 0;   // pixels of the copies within the budget made this frame
    bool largeMadeThisFrame_ = false;  // a copy larger than the whole budget made this frame
    long frame_ = 0;
    bool keepPixels_ = false;
};

}  // namespace engine
