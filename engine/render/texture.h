#pragma once

#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// A decoded picture. The pixels stay in memory (32 bits a pixel, straight alpha: never
// premultiplied, blended with the usual source-over), so sizes and pixels are known without
// any renderer; each renderer that draws the picture gets its own upload on first use.
class Texture {
public:
    // Decodes a PNG or JPEG file; null (and one log line) when it cannot be read.
    static std::unique_ptr<Texture> fromFile(const std::string& fullPath);
    // Only the decoding of fromFile(), safe on any thread: the surface (null, with the reason
    // in `error`, when the file cannot be read). Make the texture with fromSurface().
    static SDL_Surface* decodeFile(const std::string& fullPath, std::string* error);
    // Takes ownership of the surface (any format; converted). Null for a null surface.
    static std::unique_ptr<Texture> fromSurface(SDL_Surface* surface, const std::string& name);
    // Pixels in 0xAARRGGBB order, row by row from the top.
    static std::unique_ptr<Texture> fromPixels(int width, int height, const unsigned* argb,
                                               const std::string& name);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    SDL_Surface* surface() const { return surface_; }

    // The upload of this picture for the renderer, made on first use; null if it fails.
    SDL_Texture* deviceTexture(SDL_Renderer* renderer) const;

    // Drops every upload made for a renderer that is about to be destroyed.
    static void forgetRenderer(SDL_Renderer* renderer);

private:
    Texture(SDL_Surface* surface, std::string name);
    void dropUpload() const;

    SDL_Surface* surface_ = nullptr;
    std::string name_;
    int width_ = 0;
    int height_ = 0;
    mutable SDL_Renderer* uploadOwner_ = nullptr;
    mutable SDL_Texture* upload_ = nullptr;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine
