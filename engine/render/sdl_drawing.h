#pragma once

// The SDL side of textures and of the render device, for the engine's own drawing code. No
// public engine header includes this, so the game never sees an SDL name.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/picture_memory.h"
#include "engine/render/render_device.h"
#include "engine/render/texture.h"
#include "engine/render/turned_copies.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

struct Texture::Pixels {
    // `file`: where the picture can be decoded again; empty for one made in memory.
    Pixels(DecodedPicture picture, std::string file)
        : decoded(std::move(picture)), sourceFile(std::move(file)) {}
    ~Pixels();
    Pixels(const Pixels&) = delete;
    Pixels& operator=(const Pixels&) = delete;

    // Nothing decoded while an upload alone holds a picture read from a file: the renderer keeps
    // its own copy, so keeping ours would hold every sheet twice. Decoded again when an upload
    // has to be made anew (another renderer, or this one gone).
    DecodedPicture decoded;
    std::string sourceFile;
    bool sourceLost = false;  // decoding it again failed (logged once); not tried again
    // Every pixel fully opaque: decoded from a picture without transparency (a JPEG, say).
    bool opaque = false;
    SDL_Renderer* uploadOwner = nullptr;
    SDL_Texture* upload = nullptr;
    std::uint64_t uploadSerial = 0;  // a new number for every upload made
};

struct RenderDevice::Output {
    SDL_Renderer* renderer;
    // Made for SDL's software renderer only; gone before the renderer is.
    std::unique_ptr<TurnedCopies> turnedCopies;
    // The pixels SDL's software renderer draws into (the screen's surface, or the window's),
    // set by the screen each frame; null where they are not known. Ready copies are blended
    // straight into them where the device can blend exactly as SDL would.
    SDL_Surface* pixels = nullptr;
};

// Tells the device, before a frame, which pixels its software renderer draws into (null: not
// known, or not drawn in software).
void setOutputPixels(RenderDevice& device, SDL_Surface* pixels);

// Takes ownership of the surface (any format; converted), a picture made in memory, whose
// pixels stay for the texture's life. Null for a null surface, or (with a log line) when it
// cannot be converted.
std::unique_ptr<Texture> textureFromSurface(SDL_Surface* surface, const std::string& name);

// The upload of the picture for the renderer, made on first use (a picture read from a file
// then lets go of its decoded pixels, unless pixelsDrawnFrom() gives them); null (logged) if it
// fails.
SDL_Texture* deviceTexture(const Texture& texture, SDL_Renderer* renderer);

// The decoded pixels (ARGB8888) of a picture that the render device draws from itself on the
// renderer: an opaque one larger than the screen on SDL's software renderer (see
// keepOpaquePicturesLargerThan()), decoded again if they were let go. Null for any other
// picture, and when they cannot be had. Such a picture is not uploaded as it loads: only a
// draw that SDL must make itself asks deviceTexture() for an upload.
const SDL_Surface* pixelsDrawnFrom(const Texture& texture, SDL_Renderer* renderer);

// Whether SDL samples the picture's upload for the renderer at the nearest pixel, or would
// sample one made now so (SDL takes a new upload's sampling from its render scale quality hint).
bool samplesNearest(const Texture& texture, SDL_Renderer* renderer);

// Whether the renderer is SDL's software renderer (which draws into pixels in memory).
bool isSoftwareRenderer(SDL_Renderer* renderer);

// Drops every upload made for a renderer that is about to be destroyed.
void forgetRenderer(SDL_Renderer* renderer);

// Opaque pictures larger than this (in pixels, either way) keep their decoded pixels on SDL's
// software renderer, and are uploaded to it only when SDL must draw them itself: such a
// picture (a scrolling background) crosses the output's edge when drawn, and the render device
// draws its part in sight from them, which reading them back from an upload would cost a
// frame's time for. Set by the screen (the design size); none is kept while unset.
void keepOpaquePicturesLargerThan(PixelSize size);

// The renderer that pictures read from files go to as soon as they are decoded (the open
// screen's), so that their decoded pixels can go at once; null while there is none, and a
// picture then keeps its pixels until it is first drawn. Drawing thread only.
void setLoadingRenderer(SDL_Renderer* renderer);
SDL_Renderer* loadingRenderer();
// Uploads the picture to the loading renderer, if there is one and the render device does not
// draw it from its pixels there (see pixelsDrawnFrom()); a failure is logged, and the picture
// keeps its pixels for a later try.
void uploadToLoadingRenderer(const Texture& texture);

// A render device that draws with the renderer.
std::unique_ptr<RenderDevice> makeRenderDevice(SDL_Renderer* renderer, RenderDevice::Path path);

}  // namespace engine
