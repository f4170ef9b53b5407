#pragma once

#include <memory>
#include <string>

namespace engine {

// A decoded picture (32 bits a pixel, straight alpha: never premultiplied, blended with the
// usual source-over). Its size is known without any renderer; the renderer that draws it gets
// its own upload on first use. A picture read from a file then lets go of its decoded pixels,
// so that each picture is held once, and is decoded again only if an upload must be made anew
// (another renderer, or the one that drew it gone). An opaque one larger than the screen (a
// background) keeps them on SDL's software renderer instead, where the render device draws it
// from them, and gets an upload there only when SDL must draw it itself. A picture made in
// memory keeps its pixels.
class Texture {
public:
    // The decoded pixels and the uploads made of them: defined by the engine's drawing code
    // (render/sdl_drawing.h), opaque everywhere else.
    struct Pixels;

    // Decodes a PNG or JPEG file; null (and one log line) when it cannot be read.
    static std::unique_ptr<Texture> fromFile(const std::string& fullPath);
    // The same without the log line, safe on any thread: null, with the reason in `error`,
    // when the file cannot be read.
    static std::unique_ptr<Texture> decodeFile(const std::string& fullPath, std::string* error);
    // Pixels in 0xAARRGGBB order, row by row from the top.
    static std::unique_ptr<Texture> fromPixels(int width, int height, const unsigned* argb,
                                               const std::string& name);

    Texture(std::unique_ptr<Pixels> pixels, std::string name);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    Pixels& pixels() const { return *pixels_; }
    // Whether the decoded pixels are held here (false while only an upload holds them).
    bool pixelsInMemory() const;
    // Whether a renderer holds an upload of it.
    bool uploaded() const;

private:
    std::unique_ptr<Pixels> pixels_;
    std::string name_;
    int width_ = 0;
    int height_ = 0;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine
