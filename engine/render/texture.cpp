#include "engine/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <unordered_set>

#include "engine/platform/log.h"

namespace engine {
namespace {

// Every live texture, so that a renderer going away can take its uploads with it. Never
// destroyed: textures held by other statics are released at exit after any static set would be.
std::unordered_set<const Texture*>& liveTextures() {
    static auto* textures = new std::unordered_set<const Texture*>();
    return *textures;
}

// 32-bit pictures with alpha stay as decoded (converting a large sheet costs more than its
// upload); anything else becomes ARGB.
SDL_Surface* toArgb(SDL_Surface* surface) {
    Uint32 format = surface->format->format;
    if (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_ABGR8888) {
        return surface;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    return converted;
}

}  // namespace

Texture::Texture(SDL_Surface* surface, std::string name)
    : surface_(surface), name_(std::move(name)), width_(surface->w), height_(surface->h) {
    SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_BLEND);
    liveTextures().insert(this);
}

Texture::~Texture() {
    liveTextures().erase(this);
    dropUpload();
    SDL_FreeSurface(surface_);
}

SDL_Surface* Texture::decodeFile(const std::string& fullPath, std::string* error) {
    SDL_Surface* surface = IMG_Load(fullPath.c_str());
    if (!surface && error) {
        *error = IMG_GetError();  // SDL keeps its error text per thread
    }
    return surface;
}

std::unique_ptr<Texture> Texture::fromFile(const std::string& fullPath) {
    std::string error;
    SDL_Surface* surface = decodeFile(fullPath, &error);
    if (!surface) {
        ENGINE_LOGW("texture", "cannot read picture %s: %s", fullPath.c_str(), error.c_str());
        return nullptr;
    }
    return fromSurface(surface, fullPath);
}

std::unique_ptr<Texture> Texture::fromSurface(SDL_Surface* surface, const std::string& name) {
    if (!surface) {
        return nullptr;
    }
    surface = toArgb(surface);
    if (!surface) {
        ENGINE_LOGW("texture", "cannot convert picture %s: %s", name.c_str(), SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<Texture>(new Texture(surface, name));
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
    return fromSurface(surface, name);
}

SDL_Texture* Texture::deviceTexture(SDL_Renderer* renderer) const {
    if (upload_ && uploadOwner_ == renderer) {
        return upload_;
    }
    dropUpload();
    upload_ = SDL_CreateTextureFromSurface(renderer, surface_);
    if (!upload_) {
        ENGINE_LOGW("texture", "cannot upload picture %s: %s", name_.c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(upload_, SDL_BLENDMODE_BLEND);
    uploadOwner_ = renderer;
    return upload_;
}

void Texture::dropUpload() const {
    if (upload_) {
        SDL_DestroyTexture(upload_);
    }
    upload_ = nullptr;
    uploadOwner_ = nullptr;
}

void Texture::forgetRenderer(SDL_Renderer* renderer) {
    for (const Texture* texture : liveTextures()) {
        if (texture->uploadOwner_ == renderer) {
            texture->dropUpload();
        }
    }
}

}  // namespace engine
