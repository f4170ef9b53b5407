#pragma once

#include <memory>
#include <string>

#include "engine/math/exact_fit.h"
#include "engine/render/frame_image.h"
#include "engine/render/render_device.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// The design size is the director's.
struct ScreenOptions {
    // No window and no GPU: SDL's software renderer draws into an off-screen surface of the
    // design size.
    bool headless = false;
    // Window size in pixels; 0 picks the design size scaled to the display's usable height
    // (headless: the design size itself).
    int windowWidth = 0;
    int windowHeight = 0;
    std::string title{};  // the window's title
    // Use SDL's software renderer for the window too.
    bool softwareRenderer = false;
    // Wait for the display's refresh when showing a frame (benchmarks turn it off).
    bool vsync = true;
};

// Where frames are drawn: a resizable window with its renderer, or the off-screen surface of
// headless runs. The director's design area is stretched to the whole output (exact fit), and
// every frame is kept until the next one starts, so the last one can be read back or saved.
class Screen {
public:
    // Null (and a log line) when no window or renderer can be made, e.g. without a display.
    static std::unique_ptr<Screen> open(const ScreenOptions& options);
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    RenderDevice& device() { return *device_; }
    bool headless() const { return window_ == nullptr; }
    bool softwareRenderer() const { return software_; }
    const std::string& rendererName() const { return rendererName_; }
    SDL_Window* window() const { return window_; }

    // Starts a frame (following any change of the window's size or the design size) and clears
    // it.
    void beginFrame(Rgba clearColour = Rgba{0, 0, 0, 255});
    // Hands over the frame and, with a window, shows it.
    void endFrame();

    // The last frame drawn (empty before the first).
    FrameImage capture();
    bool saveScreenshot(const std::string& path);

private:
    Screen() = default;
    // Each false (after a log line) when it cannot be made.
    bool openSurface(const ScreenOptions& options);
    bool openWindow(const ScreenOptions& options);
    void attachDevice();
    bool ensureFrameTarget(int width, int height);

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* frameTarget_ = nullptr;
    int targetWidth_ = 0;
    int targetHeight_ = 0;
    bool targetFailed_ = false;  // the last size asked for could not be made
    bool software_ = false;
    bool videoStarted_ = false;
    bool framesDrawn_ = false;
    std::string rendererName_;
    std::unique_ptr<RenderDevice> device_;
};

}  // namespace engine
