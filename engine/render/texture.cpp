#include "engine/render/texture.h"

#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

#include <unordered_set>

#include "engine/platform/log.h"
#include "engine/render/png_file.h"
#include "engine/render/sdl_drawing.h"

namespace engine {
namespace {

// The pictures that have an upload, so that a renderer going away can take its uploads with
// it. Uploads are made and dropped on the drawing thread only, so decoding elsewhere never
// touches this. Never destroyed: textures held by other statics are released at exit after
// any static set would be.
std::unordered_set<Texture::Pixels*>& uploadedPictures() {
    static auto* pictures = new std::unordered_set<Texture::Pixels*>();
    return *pictures;
}

SDL_Renderer* currentLoadingRenderer = nullptr;
PixelSize keptOpaqueAbove{0, 0};  // none kept while 0 x 0

bool keepsOpaquePixels(const Texture& texture, SDL_Renderer* renderer) {
    if (!texture.pixels().opaque || keptOpaqueAbove.width <= 0 ||
        (texture.width() <= keptOpaqueAbove.width && texture.height() <= keptOpaqueAbove.height)) {
        return false;
    }
    return isSoftwareRenderer(renderer);
}

void dropUpload(Texture::Pixels& pixels) {
    if (pixels.upload) {
        SDL_DestroyTexture(pixels.upload);
        uploadedPictures().erase(&pixels);
    }
    pixels.upload = nullptr;
    pixels.uploadOwner = nullptr;
}

void freeDecoded(DecodedPicture& picture) {
    SDL_FreeSurface(picture.surface);  // before the memory its pixels may lie on
    picture.surface = nullptr;
    picture.memory.reset();
}

// A PNG file goes straight onto memory of its own (so that letting it go after its upload
// gives the memory back), anything else through SDL_image. Nothing decoded, with the reason in
// `error`, when the file cannot be read.
DecodedPicture decodePicture(const std::string& fullPath, std::string* error) {
    if (isPngFile(fullPath)) {
        return decodePngFile(fullPath, error);
    }
    DecodedPicture picture;
    picture.surface = IMG_Load(fullPath.c_str());
    if (!picture.surface && error) {
        *error = IMG_GetError();  // SDL keeps its error text per thread
    }
    return picture;
}

// 32-bit pictures with alpha stay as decoded (converting a large sheet costs more than its
// upload); anything else becomes ARGB. False (logged, nothing left decoded) when it cannot
// convert.
bool readyForDrawing(DecodedPicture& picture, const std::string& name) {
    Uint32 format = picture.surface->format->format;
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_ABGR8888) {
        SDL_Surface* converted =
            SDL_ConvertSurfaceFormat(picture.surface, SDL_PIXELFORMAT_ARGB8888, 0);
        freeDecoded(picture);
        picture.surface = converted;
    }
    if (!picture.surface) {
        ENGINE_LOGW("texture", "cannot convert picture %s: %s", name.c_str(), SDL_GetError());
        return false;
    }
    SDL_SetSurfaceBlendMode(picture.surface, SDL_BLENDMODE_BLEND);
    return true;
}

// Whether a decoded picture has no way to be transparent: no alpha channel, no palette (whose
// colours may carry alpha) and no colour key.
bool withoutTransparency(SDL_Surface* surface) {
    const Uint32 format = surface->format->format;
    return !SDL_ISPIXELFORMAT_ALPHA(format) && !SDL_ISPIXELFORMAT_INDEXED(format) &&
           !SDL_HasColorKey(surface);
}

std::unique_ptr<Texture> makeTexture(DecodedPicture picture, const std::string& name,
                                     std::string sourceFile) {
    if (!picture.surface) {
        return nullptr;
    }
    const bool opaque = withoutTransparency(picture.surface);
    if (!readyForDrawing(picture, name)) {
        return nullptr;
    }
    auto pixels = std::make_unique<Texture::Pixels>(std::move(picture), std::move(sourceFile));
    pixels->opaque = opaque;
    return std::make_unique<Texture>(std::move(pixels), name);
}

// Decodes a picture whose pixels were let go after its upload. A file that can no longer be
// read, or that now holds a picture of another size, is logged once and not tried again.
bool restorePixels(const Texture& texture) {
    Texture::Pixels& pixels = texture.pixels();
    if (pixels.decoded.surface) {
        return true;
    }
    if (pixels.sourceLost) {
        return false;
    }
    std::string error;
    DecodedPicture picture = decodePicture(pixels.sourceFile, &error);
    if (!picture.surface) {
        ENGINE_LOGW("texture", "cannot read picture %s again: %s", pixels.sourceFile.c_str(),
                    error.c_str());
    } else if (readyForDrawing(picture, texture.name()) &&
               (picture.surface->w != texture.width() || picture.surface->h != texture.height())) {
        ENGINE_LOGW("texture", "picture %s is no longer %d x %d; not drawn",
                    pixels.sourceFile.c_str(), texture.width(), texture.height());
        freeDecoded(picture);
    }
    pixels.sourceLost = picture.surface == nullptr;
    pixels.decoded = std::move(picture);
    return !pixels.sourceLost;
}

}  // namespace

Texture::Pixels::~Pixels() {
    dropUpload(*this);
    freeDecoded(decoded);
}

Texture::Texture(std::unique_ptr<Pixels> pixels, std::string name)
    : pixels_(std::move(pixels)),
      name_(std::move(name)),
      width_(pixels_->decoded.surface->w),
      height_(pixels_->decoded.surface->h) {}

Texture::~Texture() = default;

bool Texture::pixelsInMemory() const {
    return pixels_->decoded.surface != nullptr;
}

bool Texture::uploaded() const {
    return pixels_->upload != nullptr;
}

std::unique_ptr<Texture> Texture::decodeFile(const std::string& fullPath, std::string* error) {
    return makeTexture(decodePicture(fullPath, error), fullPath, fullPath);
}

std::unique_ptr<Texture> Texture::fromFile(const std::string& fullPath) {
    std::string error;
    std::unique_ptr<Texture> texture = decodeFile(fullPath, &error);
    if (!texture && !error.empty()) {
        ENGINE_LOGW("texture", "cannot read picture %s: %s", fullPath.c_str(), error.c_str());
    }
    return texture;
}

std::unique_ptr<Texture> textureFromSurface(SDL_Surface* surface, const std::string& name) {
    return makeTexture(DecodedPicture{surface, nullptr}, name, {});
}

std::unique_ptr<Texture> Texture::fromPixels(int width, int height, const unsigned* argb,
                                             const std::string& name) {
    if (width <= 0 || height <= 0 || !argb) {
        return nullptr;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        return nullptr;
    }
    for (int y = 0; y < height; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x) {
            row[x] = argb[y * width + x];
        }
    }
    return textureFromSurface(surface, name);
}

const SDL_Surface* pixelsDrawnFrom(const Texture& texture, SDL_Renderer* renderer) {
    if (!keepsOpaquePixels(texture, renderer) || !restorePixels(texture)) {
        return nullptr;
    }
    const SDL_Surface* decoded = texture.pixels().decoded.surface;
    return decoded->format->format == SDL_PIXELFORMAT_ARGB8888 ? decoded : nullptr;
}

bool samplesNearest(const Texture& texture, SDL_Renderer* renderer) {
    const Texture::Pixels& pixels = texture.pixels();
    if (pixels.upload && pixels.uploadOwner == renderer) {
        SDL_ScaleMode mode = SDL_ScaleModeNearest;
        return SDL_GetTextureScaleMode(pixels.upload, &mode) == 0 && mode == SDL_ScaleModeNearest;
    }
    // As SDL sets the sampling of an upload it makes: from the hint, by name or by number,
    // nearest while it is unset.
    const char* hint = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY);
    if (!hint || SDL_strcasecmp(hint, "nearest") == 0) {
        return true;
    }
    return SDL_strcasecmp(hint, "linear") != 0 && SDL_strcasecmp(hint, "best") != 0 &&
           SDL_atoi(hint) == SDL_ScaleModeNearest;
}

SDL_Texture* deviceTexture(const Texture& texture, SDL_Renderer* renderer) {
    Texture::Pixels& pixels = texture.pixels();
    if (pixels.upload && pixels.uploadOwner == renderer) {
        return pixels.upload;
    }
    dropUpload(pixels);
    if (!restorePixels(texture)) {
        return nullptr;
    }
    pixels.upload = SDL_CreateTextureFromSurface(renderer, pixels.decoded.surface);
    if (!pixels.upload) {
        ENGINE_LOGW("texture", "cannot upload picture %s: %s", texture.name().c_str(),
                    SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(pixels.upload, SDL_BLENDMODE_BLEND);
    static std::uint64_t uploadsMade = 0;  // drawing thread only
    pixels.uploadSerial = ++uploadsMade;
    pixels.uploadOwner = renderer;
    uploadedPictures().insert(&pixels);
    // The upload holds the picture now. An opaque one larger than the screen (a background)
    // keeps its pixels too: the software renderer's device draws it from them wherever it can.
    if (!pixels.sourceFile.empty() && !keepsOpaquePixels(texture, renderer)) {
        freeDecoded(pixels.decoded);
    }
    return pixels.upload;
}

void forgetRenderer(SDL_Renderer* renderer) {
    if (currentLoadingRenderer == renderer) {
        currentLoadingRenderer = nullptr;
    }
    std::vector<Texture::Pixels*> owned;
    for (Texture::Pixels* pixels : uploadedPictures()) {
        if (pixels->uploadOwner == renderer) {
            owned.push_back(pixels);
        }
    }
    for (Texture::Pixels* pixels : owned) {
        dropUpload(*pixels);  // changes the set, so not while walking it
    }
}

bool isSoftwareRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.name &&
           std::strcmp(info.name, "software") == 0;
}

void keepOpaquePicturesLargerThan(PixelSize size) {
    keptOpaqueAbove = size;
}

void setLoadingRenderer(SDL_Renderer* renderer) {
    currentLoadingRenderer = renderer;
}

SDL_Renderer* loadingRenderer() {
    return currentLoadingRenderer;
}

void uploadToLoadingRenderer(const Texture& texture) {
    if (currentLoadingRenderer && !keepsOpaquePixels(texture, currentLoadingRenderer)) {
        deviceTexture(texture, currentLoadingRenderer);
    }
}

}  // namespace engine
