#include "engine/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <unordered_set>

#include "engine/platform/log.h"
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

void dropUpload(Texture::Pixels& pixels) {
    if (pixels.upload) {
        SDL_DestroyTexture(pixels.upload);
        uploadedPictures().erase(&pixels);
    }
    pixels.upload = nullptr;
    pixels.uploadOwner = nullptr;
}

// 32-bit pictures with alpha stay as decoded (converting a large sheet costs more than its
// upload); anything else becomes ARGB. Takes the surface; null (logged) when it cannot convert.
SDL_Surface* readyForDrawing(SDL_Surface* surface, const std::string& name) {
    Uint32 format = surface->format->format;
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_ABGR8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        surface = converted;
    }
    if (!surface) {
        ENGINE_LOGW("texture", "cannot convert picture %s: %s", name.c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
    return surface;
}

std::unique_ptr<Texture> makeTexture(SDL_Surface* surface, const std::string& name,
                                     std::string sourceFile) {
    surface = surface ? readyForDrawing(surface, name) : nullptr;
    if (!surface) {
        return nullptr;
    }
    return std::make_unique<Texture>(
        std::make_unique<Texture::Pixels>(surface, std::move(sourceFile)), name);
}

// Decodes a picture whose pixels were let go after its upload. A file that can no longer be
// read, or that now holds a picture of another size, is logged once and not tried again.
bool restorePixels(const Texture& texture) {
    Texture::Pixels& pixels = texture.pixels();
    if (pixels.surface) {
        return true;
    }
    if (pixels.sourceLost) {
        return false;
    }
    SDL_Surface* decoded = IMG_Load(pixels.sourceFile.c_str());
    if (!decoded) {
        ENGINE_LOGW("texture", "cannot read picture %s again: %s", pixels.sourceFile.c_str(),
                    IMG_GetError());
    } else if ((decoded = readyForDrawing(decoded, texture.name())) &&
               (decoded->w != texture.width() || decoded->h != texture.height())) {
        ENGINE_LOGW("texture", "picture %s is no longer %d x %d; not drawn",
                    pixels.sourceFile.c_str(), texture.width(), texture.height());
        SDL_FreeSurface(decoded);
        decoded = nullptr;
    }
    pixels.surface = decoded;
    pixels.sourceLost = decoded == nullptr;
    return decoded != nullptr;
}

}  // namespace

Texture::Pixels::~Pixels() {
    dropUpload(*this);
    SDL_FreeSurface(surface);
}

Texture::Texture(std::unique_ptr<Pixels> pixels, std::string name)
    : pixels_(std::move(pixels)),
      name_(std::move(name)),
      width_(pixels_->surface->w),
      height_(pixels_->surface->h) {}

Texture::~Texture() = default;

bool Texture::pixelsInMemory() const {
    return pixels_->surface != nullptr;
}

std::unique_ptr<Texture> Texture::decodeFile(const std::string& fullPath, std::string* error) {
    SDL_Surface* surface = IMG_Load(fullPath.c_str());
    if (!surface) {
        if (error) {
            *error = IMG_GetError();  // SDL keeps its error text per thread
        }
        return nullptr;
    }
    return makeTexture(surface, fullPath, fullPath);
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
    return makeTexture(surface, name, {});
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

SDL_Texture* deviceTexture(const Texture& texture, SDL_Renderer* renderer) {
    Texture::Pixels& pixels = texture.pixels();
    if (pixels.upload && pixels.uploadOwner == renderer) {
        return pixels.upload;
    }
    dropUpload(pixels);
    if (!restorePixels(texture)) {
        return nullptr;
    }
    pixels.upload = SDL_CreateTextureFromSurface(renderer, pixels.surface);
    if (!pixels.upload) {
        ENGINE_LOGW("texture", "cannot upload picture %s: %s", texture.name().c_str(),
                    SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(pixels.upload, SDL_BLENDMODE_BLEND);
    pixels.uploadOwner = renderer;
    uploadedPictures().insert(&pixels);
    if (!pixels.sourceFile.empty()) {
        SDL_FreeSurface(pixels.surface);  // the upload holds the picture now
        pixels.surface = nullptr;
    }
    return pixels.upload;
}

void forgetRenderer(SDL_Renderer* renderer) {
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

}  // namespace engine
