#include "engine/render/screen.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/log.h"
#include "engine/render/default_window.h"
#include "engine/render/sdl_drawing.h"
#include "engine/render/window_renderer.h"
#include "engine/scene/director.h"

namespace engine {
namespace {

// The design size in whole pixels, at least one each way.
PixelSize designPixels() {
    Size design = Director::shared().winSize();
    return {std::max(1, static_cast<int>(std::lround(design.width))),
            std::max(1, static_cast<int>(std::lround(design.height)))};
}

// Reads the design size anew on each call, so a changed design size takes effect with the next
// frame.
ExactFit fitTo(int width, int height) {
    Size design = Director::shared().winSize();
    return ExactFit(design.width, design.height, width, height);
}

// Gives 0 by 0 when the bounds of the first display cannot be read.
PixelSize usableDisplaySize() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return {0, 0};
    }
    return {usable.w, usable.h};
}

}  // namespace

std::unique_ptr<Screen> Screen::open(const ScreenOptions& options) {
    std::unique_ptr<Screen> screen(new Screen());
    // Ask for batching explicitly: SDL then queues our draws and hands them over together.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    bool opened = options.headless ? screen->openSurface(options) : screen->openWindow(options);
    // The half-opened screen is destroyed on return, and its destructor releases whatever had been
    // made by then.
    if (!opened) {
        return nullptr;
    }
    screen->attachDevice();
    return screen;
}

bool Screen::openSurface(const ScreenOptions& options) {
    PixelSize design = designPixels();
    // Width and height fall back to the design size separately, unlike for a window, where one
    // missing value replaces both.
    int width = options.windowWidth > 0 ? options.windowWidth : design.width;
    int height = options.windowHeight > 0 ? options.windowHeight : design.height;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // Either step can fail, and both leave renderer_ null, so the one check below covers them.
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer_) {
        ENGINE_LOGE("screen", "cannot make the off-screen renderer: %s", SDL_GetError());
        return false;
    }
    software_ = true;
    return true;
}

bool Screen::openWindow(const ScreenOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        ENGINE_LOGE("screen", "no display: %s", SDL_GetError());
        return false;
    }
    videoStarted_ = true;
    PixelSize size{options.windowWidth, options.windowHeight};
    const bool defaultSize = size.width <= 0 || size.height <= 0;
    if (defaultSize) {
        // A first guess without the window manager's frame, which is known once it is shown.
        size = defaultWindowSize(Director::shared().winSize(), usableDisplaySize(), {});
    }
    window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         size.width, size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        ENGINE_LOGE("screen", "cannot open a window: %s", SDL_GetError());
        return false;
    }
    bool software = true;
    if (options.softwareRenderer) {
        rendererReason_ = "asked for";
    } else {
        const WindowRendererChoice choice = chooseWindowRenderer();
        software = choice.software;
        rendererReason_ = choice.reason;
    }
    if (software) {
        // SDL would otherwise show the software renderer's frames through a hidden GL texture,
        // loading the whole GL stack to copy a picture to the window.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    Uint32 flags = SDL_RENDERER_TARGETTEXTURE;
    if (options.vsync) {
        flags |= SDL_RENDERER_PRESENTVSYNC;
    }
    flags |= software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    renderer_ = SDL_CreateRenderer(window_, -1, flags);
    if (!renderer_ && !software) {
        ENGINE_LOGW("screen", "no accelerated renderer (%s); drawing in software", SDL_GetError());
        rendererReason_ = "no accelerated renderer";
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ =
            SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!renderer_) {
        ENGINE_LOGE("screen", "cannot make a renderer: %s", SDL_GetError());
        return false;
    }
    if (defaultSize) {
        // After the renderer, which may have made the window anew for its own drawing.
        fitToUsableArea(window_, Director::shared().winSize());
    }
    return true;
}

void Screen::attachDevice() {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    rendererName_ = info.name ? info.name : "unknown";
    software_ =
        software_ || (info.flags & SDL_RENDERER_SOFTWARE) != 0 || rendererName_ == "software";
    const bool vsync = window_ && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    device_ = makeRenderDevice(
        renderer_, software_ ? RenderDevice::Path::Copies : RenderDevice::Path::Geometry);
    setLoadingRenderer(renderer_);  // pictures loaded from now on go straight to this one
    const Size design = Director::shared().winSize();
    keepOpaquePicturesLargerThan(PixelSize{static_cast<int>(std::lround(design.width)),
                                           static_cast<int>(std::lround(design.height))});
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) == 0) {
        device_->setFit(fitTo(width, height));
    }
    ENGINE_LOGI("screen", "%s renderer %s%s%s%s%s", headless() ? "off-screen" : "window",
                rendererName_.c_str(), vsync ? " with vsync" : "",
                rendererReason_.empty() ? "" : " (", rendererReason_.c_str(),
                rendererReason_.empty() ? "" : ")");
}

Screen::~Screen() {
    device_.reset();  // its copies belong to the renderer
    if (renderer_) {
        forgetRenderer(renderer_);
        if (frameTarget_) {
            SDL_DestroyTexture(frameTarget_);
        }
        SDL_DestroyRenderer(renderer_);
    }
    if (surface_) {
        SDL_FreeSurface(surface_);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
    }
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

// Keeps one target texture at the output size and makes a new one when the size changes. It must
// be called while the window is the render target, as the old texture is destroyed here.
bool Screen::ensureFrameTarget(int width, int height) {
    // A size that failed once is not tried again every frame (nor logged again).
    if ((frameTarget_ || targetFailed_) && width == targetWidth_ && height == targetHeight_) {
        return frameTarget_ != nullptr;
    }
    if (frameTarget_) {
        SDL_DestroyTexture(frameTarget_);
    }
    frameTarget_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     width, height);
    // The size is stored on failure as well. If 800 by 600 fails, later frames of that size return
    // false at once, while a resize to 1024 by 768 tries again.
    targetWidth_ = width;
    targetHeight_ = height;
    targetFailed_ = frameTarget_ == nullptr;
    if (!frameTarget_) {
        ENGINE_LOGW("screen", "no frame target (%s); screenshots read the window", SDL_GetError());
    }
    return frameTarget_ != nullptr;
}

void Screen::beginFrame(Rgba clearColour) {
    int width = 0;
    int height = 0;
    if (window_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_GetRendererOutputSize(renderer_, &width, &height);
        // A GPU's back buffer is undefined once shown, so a GPU draws into a picture of its own
        // that screenshots read. SDL's software renderer draws into the window's own pixels,
        // which stay as drawn: a frame picture would only cost a copy of every pixel.
        if (!software_ && ensureFrameTarget(width, height)) {
            SDL_SetRenderTarget(renderer_, frameTarget_);
        }
    } else {
        width = surface_->w;
        height = surface_->h;
    }
    device_->setFit(fitTo(width, height));
    // SDL's software renderer draws into the screen's surface, or into the window's own.
    SDL_Surface* pixels = nullptr;
    if (software_) {
        pixels = window_ ? SDL_GetWindowSurface(window_) : surface_;
    }
    setOutputPixels(*device_, pixels);
    device_->beginFrame(clearColour);
}

void Screen::endFrame() {
    // The device must send its remaining batch while the frame target is still set, or those
    // pictures would miss it.
    device_->endFrame();
    framesDrawn_ = true;
    if (!window_) {
        // There is nothing to present off screen, but SDL may still hold queued draws; this
        // carries them out so that the surface contains the frame.
        SDL_RenderFlush(renderer_);
        return;
    }
    if (frameTarget_) {
        // The window has to be the target again, both for the copy and for presenting.
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, frameTarget_, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
}

// Reads the last frame back as ARGB pixels. The image is empty before the first frame has ended
// and when reading fails.
FrameImage Screen::capture() {
    FrameImage image;
    if (!framesDrawn_) {
        return image;
    }
    // Remembered so that a capture during a frame does not redirect the drawing that follows.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (window_ && frameTarget_) {
        SDL_SetRenderTarget(renderer_, frameTarget_);
    }
    int width = window_ ? (frameTarget_ ? targetWidth_ : 0) : surface_->w;
    int height = window_ ? (frameTarget_ ? targetHeight_ : 0) : surface_->h;
    if (window_ && !frameTarget_) {
        // Without a frame target the pixels come from the window itself, so its output size is
        // used.
        SDL_GetRendererOutputSize(renderer_, &width, &height);
    }
    image.width = width;
    image.height = height;
    image.argb.resize(static_cast<size_t>(width) * height);
    // The row length is in bytes at four per pixel, so a row of 1280 pixels takes 5120.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, image.argb.data(),
                             width * 4) != 0) {
        ENGINE_LOGW("screen", "cannot read the frame back: %s", SDL_GetError());
        image = {};
    }
    if (window_) {
        SDL_SetRenderTarget(renderer_, previous);
    }
    return image;
}

bool Screen::saveScreenshot(const std::string& path) {
    // Off-screen the frame already lies in memory as the PNG writer reads it: written from
    // there rather than from a copy (a screen's worth of memory the moment a shot is taken).
    if (!window_ && framesDrawn_ && surface_->format->format == SDL_PIXELFORMAT_ARGB8888 &&
        surface_->pitch == surface_->w * 4) {
        SDL_RenderFlush(renderer_);
        return savePixelsAsPng(path, static_cast<const std::uint32_t*>(surface_->pixels),
                               surface_->w, surface_->h);
    }
    return capture().savePng(path);
}

}  // namespace engine
