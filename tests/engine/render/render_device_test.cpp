#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "asset_folder.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_drawing.h"
#include "engine/render/texture.h"

using engine::Quad;
using engine::RenderDevice;
using engine::Rgba;

namespace {

constexpr std::uint32_t kRed = 0xffff0000, kGreen = 0xff00ff00, kBlue = 0xff0000ff,
                        kWhite = 0xffffffff;

// 32 x 32: red top left, green top right, blue bottom left, white bottom right, so that any
// turn or mirror shows.
std::unique_ptr<engine::Texture> quadrants() {
    std::vector<unsigned> pixels(32 * 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            pixels[y * 32 + x] = y < 16 ? (x < 16 ? kRed : kGreen) : (x < 16 ? kBlue : kWhite);
        }
    }
    return engine::Texture::fromPixels(32, 32, pixels.data(), "quadrants");
}

// The whole texture on a rectangle centred at (cx, cy), `angle` degrees clockwise.
Quad rectangle(float cx, float cy, float w, float h, float angle, float tw = 32, float th = 32) {
    Quad quad;
    // The corners run from bottom left to bottom right, top right and top left, with y upwards.
    const float corners[4][2] = {
        {-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
    // Texture rows count from the top, so the bottom corners take v = th and the top ones 0; equal
    // signs would show the picture upside down.
    const float uv[4][2] = {{0, th}, {tw, th}, {tw, 0}, {0, 0}};
    // With y upwards a positive angle turns anticlockwise, hence the minus. At 90 degrees the top
    // left corner (-w/2, h/2) lands at (h/2, w/2), the top right.
    float radians = -angle * static_cast<float>(M_PI) / 180.0f;
    for (int i = 0; i < 4; ++i) {
        quad.x[i] = cx + corners[i][0] * std::cos(radians) - corners[i][1] * std::sin(radians);
        quad.y[i] = cy + corners[i][0] * std::sin(radians) + corners[i][1] * std::cos(radians);
        quad.u[i] = uv[i][0];
        quad.v[i] = uv[i][1];
    }
    return quad;
}

std::uint32_t argbOf(Rgba c) {
    // Alpha is widened before the shift because a channel promoted to int would overflow at 128 <<
    // 24. The other channels are shifted by at most 16 and fit.
    return (std::uint32_t(c.a) << 24) | (c.r << 16) | (c.g << 8) | c.b;
}

class RenderDeviceTest : public ::testing::TestWithParam<RenderDevice::Path> {
protected:
    void SetUp() override {
        screen = engine::Screen::open({.headless = true});
        ASSERT_TRUE(screen);
        screen->device().setPath(GetParam());
        texture = quadrants();
    }
    // The design point (x, y) in the 480 x 800 frame.
    std::uint32_t designPixel(const engine::FrameImage& image, float x, float y) {
        // The row is flipped: design y 126 is read from image row 674.
        return argbOf(image.at(static_cast<int>(x), static_cast<int>(800 - y)));
    }
    std::unique_ptr<engine::Screen> screen;
    std::unique_ptr<engine::Texture> texture;
};

}  // namespace

TEST_P(RenderDeviceTest, UprightPictureLandsWithItsTopUp) {
    screen->beginFrame();
    // The picture covers 100 to 132 on both axes. Samples 10 points from its centre lie well
    // inside one quadrant, and 96 and 136 lie just outside the picture.
    screen->device().drawQuad(*texture, rectangle(116, 116, 32, 32, 0), Rgba{});
    screen->endFrame();
    auto image = screen->capture();
    ASSERT_EQ(image.width, 480);
    ASSERT_EQ(image.height, 800);
    EXPECT_EQ(designPixel(image, 106, 126), kRed);  // top left of the picture, up on screen
    EXPECT_EQ(designPixel(image, 126, 126), kGreen);
    EXPECT_EQ(designPixel(image, 106, 106), kBlue);
    EXPECT_EQ(designPixel(image, 126, 106), kWhite);
    EXPECT_EQ(designPixel(image, 96, 116), 0xff000000u);  // outside stays clear
    EXPECT_EQ(designPixel(image, 136, 116), 0xff000000u);
}

TEST_P(RenderDeviceTest, ClipsNestAndEndWithTheirPop) {
    const float wholeX[4] = {0, 480, 480, 0};
    const float wholeY[4] = {0, 0, 800, 800};
    RenderDevice& device = screen->device();
    screen->beginFrame();
    ASSERT_TRUE(device.pushClip(engine::Rect{100, 100, 200, 200}));
    ASSERT_TRUE(device.pushClip(engine::Rect{250, 250, 200, 200}));  // the overlap: 250 to 300
    device.fillQuad(wholeX, wholeY, Rgba{255, 0, 0, 255});
    // A refused clip must leave the stack as it was, so the popClip that follows ends the 250 to
    // 300 clip and the green fill is held by the first clip alone.
    EXPECT_FALSE(device.pushClip(engine::Rect{0, 0, 50, 50}));  // outside both: nothing to pop
    device.popClip();
    device.fillQuad(wholeX, wholeY, Rgba{0, 255, 0, 128});
    device.popClip();
    screen->endFrame();
    auto image = screen->capture();
    auto red = [&](float x, float y) { return (designPixel(image, x, y) >> 16) & 0xff; };
    auto green = [&](float x, float y) { return (designPixel(image, x, y) >> 8) & 0xff; };
    // Green at alpha 128 leaves 255 * 127 / 255 = 127 of the red and adds 128 of its own; the
    // tolerance allows for rounding.
    EXPECT_NEAR(red(275, 275), 128, 4);  // red, then half green over it
    EXPECT_NEAR(green(275, 275), 128, 4);
    EXPECT_EQ(red(150, 150), 0u);  // the outer clip only: half green
    EXPECT_NEAR(green(150, 150), 128, 4);
    EXPECT_EQ(designPixel(image, 350, 350), 0xff000000u);  // outside the outer one
    EXPECT_EQ(designPixel(image, 50, 50), 0xff000000u);

    screen->beginFrame();  // a new frame starts unclipped
    device.fillQuad(wholeX, wholeY, Rgba{0, 0, 255, 255});
    screen->endFrame();
    EXPECT_EQ(designPixel(screen->capture(), 50, 50), kBlue);
}

TEST(RenderDeviceCopies, TurnsClockwiseAndStretches) {
    auto screen = engine::Screen::open({.headless = true});
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->device().path(), RenderDevice::Path::Copies);  // the software default
    auto texture = quadrants();
    screen->beginFrame();
    // A quarter turn clockwise: the red top left goes to the top right.
    screen->device().drawQuad(*texture, rectangle(200, 400, 64, 32, 90), Rgba{});
    screen->endFrame();
    auto image = screen->capture();
    auto designPixel = [](const engine::FrameImage& image, float x, float y) {
        return argbOf(image.at(static_cast<int>(x), static_cast<int>(800 - y)));
    };
    // 64 wide becomes 64 tall after the turn.
    EXPECT_EQ(designPixel(image, 208, 420), kRed);
    EXPECT_EQ(designPixel(image, 208, 380), kGreen);
    EXPECT_EQ(designPixel(image, 192, 420), kBlue);
    EXPECT_EQ(designPixel(image, 192, 380), kWhite);
    // After the turn the picture covers x 184 to 216 and y 368 to 432, so both samples are
    // outside. Without the turn it would reach from x 168 to 232 and cover the second one.
    EXPECT_EQ(designPixel(image, 200, 437), 0xff000000u);
    EXPECT_EQ(designPixel(image, 220, 400), 0xff000000u);
}

// A picture turned by quarter turns that crosses the output's edge is drawn from a copy turned
// once, cut to the part that lands. Moving, its corners change in their last bits, and upside
// down it is 180 or -180 degrees from one frame to the next: it must still find its copy, and
// look as SDL draws it whole.
TEST(RenderDeviceCopies, TurnedPictureCrossingTheEdgeDrawsFromOneCopyAsSdlWould) {
    auto screen = engine::Screen::open({.headless = true});
    ASSERT_TRUE(screen);
    auto texture = quadrants();
    struct Case {
        float angle, twin;
    };
    const Case turns[] = {{90, -270}, {180, -180}, {270, -90}};
    const float centres[][2] = {{10, 400}, {240, 5}, {470, 795}};  // left, bottom, top right
    const Rgba seeThrough{255, 255, 255, 170};
    for (const Case& turn : turns) {
        for (bool mirrored : {false, true}) {
            for (float stretch : {1.0f, 2.97f}) {
                for (const auto& centre : centres) {
                    // `nudge` moves the picture a few millionths of a point, as scrolling does
                    // to the last bits of its corners.
                    auto draw = [&](float angle, float nudge) {
                        screen->beginFrame(Rgba{0, 60, 90, 255});
                        Quad quad = rectangle(centre[0] + nudge, centre[1] + 1.7f * nudge,
                                              96 * stretch, 60 * stretch, angle);
                        if (mirrored) {  // the bottom edge on top
                            std::swap(quad.x[0], quad.x[3]), std::swap(quad.y[0], quad.y[3]);
                            std::swap(quad.x[1], quad.x[2]), std::swap(quad.y[1], quad.y[2]);
                        }
                        screen->device().drawQuad(*texture, quad, seeThrough);
                        screen->endFrame();
                    };
                    const std::string where =
                        "angle " + std::to_string(turn.angle) + (mirrored ? " mirrored" : "") +
                        " stretch " + std::to_string(stretch) + " at " + std::to_string(centre[0]) +
                        "," + std::to_string(centre[1]);
                    // Still: the copy is found under either name of the turn. Moving: it is
                    // found where SDL's picture is the same, and made anew where it is not.
                    for (float nudge : {0.0f, 3e-5f}) {
                        screen->device().setClipToOutput(true);
                        for (int frame = 0; frame < 4; ++frame) {
                            draw(frame % 2 ? turn.angle : turn.twin, frame * nudge);
                        }
                        if (nudge == 0) {
                            EXPECT_EQ(screen->device().stats().readyCopies, 1) << where;
                        }
                        const engine::FrameImage cut = screen->capture();
                        screen->device().setClipToOutput(false);
                        draw(turn.angle, 3 * nudge);
                        const engine::FrameImage whole = screen->capture();
                        int different = 0;
                        for (size_t i = 0; i < whole.argb.size(); ++i) {
                            different += cut.argb[i] != whole.argb[i];
                        }
                        EXPECT_EQ(different, 0) << where << (nudge ? " moving" : " still");
                    }
                }
            }
        }
    }
}

// A picture without transparency (a JPEG background, say) drawn untinted is copied rather than
// blended: it must land exactly as the same pixels blended do, plain and stretched, inside the
// output and across its edges, at the design size and stretched to a larger window.
TEST(RenderDeviceCopies, OpaquePictureCopiedLandsAsBlended) {
    std::vector<unsigned> noise(480 * 800), colours(96 * 60);
    std::uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (unsigned& pixel : noise) {
        pixel = next();  // any alpha: the output below is not all opaque either
    }
    for (unsigned& pixel : colours) {
        pixel = 0xff000000u | (next() >> 8);
    }
    auto background = engine::Texture::fromPixels(480, 800, noise.data(), "noise");
    auto blended = engine::Texture::fromPixels(96, 60, colours.data(), "blended");
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 96, 60, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(rgb, nullptr);
    for (int y = 0; y < 60; ++y) {
        auto* row = static_cast<std::uint8_t*>(rgb->pixels) + y * rgb->pitch;
        for (int x = 0; x < 96; ++x) {
            const unsigned pixel = colours[y * 96 + x];
            row[3 * x] = pixel >> 16, row[3 * x + 1] = pixel >> 8, row[3 * x + 2] = pixel;
        }
    }
    auto copied = engine::textureFromSurface(rgb, "copied");
    ASSERT_TRUE(copied && copied->pixels().opaque);
    ASSERT_FALSE(blended->pixels().opaque);
    struct Case {
        float x, y, width, height;
    };
    const Case cases[] = {{240, 400, 96, 60},   {20, 400, 96, 60},    {240, 790, 96, 60},
                          {240, 400, 144, 90},  {470, 10, 144, 90},   {300, 300, 123, 77},
                          {-10, 820, 300, 200}, {240, 400, 480, 800}, {240, 420, 530, 880}};
    for (engine::PixelSize output : {engine::PixelSize{480, 800}, engine::PixelSize{614, 1024}}) {
        auto screen = engine::Screen::open(
            {.headless = true, .windowWidth = output.width, .windowHeight = output.height});
        ASSERT_TRUE(screen);
        for (const Case& at : cases) {
            engine::FrameImage images[2];
            for (int opaque = 0; opaque < 2; ++opaque) {
                screen->beginFrame(Rgba{10, 20, 30, 40});
                screen->device().drawQuad(*background, rectangle(240, 400, 480, 800, 0, 480, 800),
                                          Rgba{});
                screen->device().drawQuad(opaque ? *copied : *blended,
                                          rectangle(at.x, at.y, at.width, at.height, 0, 96, 60),
                                          Rgba{});
                screen->endFrame();
                images[opaque] = screen->capture();
            }
            int different = 0;
            for (size_t i = 0; i < images[0].argb.size(); ++i) {
                different += images[0].argb[i] != images[1].argb[i];
            }
            EXPECT_EQ(different, 0) << output.width << " wide, at " << at.x << "," << at.y << " "
                                    << at.width << " x " << at.height;
        }
    }
}

namespace {

// SDL's software renderer drawing into a surface of its own format, with a device over it, so
// that a frame is read as the renderer left it: the unused top byte of an RGB888 output (a
// window's, on most displays) included.
class SoftwareOutput {
public:
    SoftwareOutput(engine::PixelSize size, Uint32 format) : size_(size) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, format);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (renderer_) {
            device_ = engine::makeRenderDevice(renderer_, RenderDevice::Path::Copies);
            device_->setFit(engine::ExactFit(480, 800, size.width, size.height));
        }
        engine::keepOpaquePicturesLargerThan({480, 800});  // as a screen of the design size does
    }
    ~SoftwareOutput() {
        device_.reset();
        if (renderer_) {
            engine::forgetRenderer(renderer_);
            SDL_DestroyRenderer(renderer_);
        }
        SDL_FreeSurface(surface_);
    }
    bool ready() const { return device_ != nullptr; }
    RenderDevice& device() { return *device_; }

    template <class Draw>
    std::vector<std::uint32_t> frame(Draw draw) {
        engine::setOutputPixels(*device_, surface_);
        device_->beginFrame(Rgba{10, 20, 30, 40});
        draw(*device_);
        device_->endFrame();
        SDL_RenderFlush(renderer_);
        std::vector<std::uint32_t> pixels(static_cast<size_t>(size_.width) * size_.height);
        for (int y = 0; y < size_.height; ++y) {
            std::memcpy(pixels.data() + static_cast<size_t>(y) * size_.width,
                        static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch,
                        static_cast<size_t>(size_.width) * 4);
        }
        return pixels;
    }

private:
    engine::PixelSize size_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<RenderDevice> device_;
};

// A picture without transparency larger than the screen (a background), noise so that any
// pixel out of place shows.
std::unique_ptr<engine::Texture> opaqueNoise(int width, int height, const std::string& name) {
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    std::uint32_t seed = 777;
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<std::uint8_t*>(rgb->pixels) + y * rgb->pitch;
        for (int i = 0; i < 3 * width; ++i) {
            seed = seed * 1664525u + 1013904223u;
            row[i] = static_cast<std::uint8_t>(seed >> 24);
        }
    }
    return engine::textureFromSurface(rgb, name);
}

struct BackgroundCase {
    const char* name;
    float x, y, width, height, angle;
    Rgba colour;
    bool clipped = false;
};

// Draws the case over a half-transparent fill (so that a blend shows what it lands on).
void drawBackgroundCase(RenderDevice& device, const engine::Texture& texture,
                        const BackgroundCase& at) {
    const float wholeX[4] = {0, 480, 480, 0}, wholeY[4] = {0, 0, 800, 800};
    device.fillQuad(wholeX, wholeY, Rgba{200, 100, 50, 160});
    const bool clipped = at.clipped && device.pushClip(engine::Rect{55.5f, 120, 301, 517.25f});
    device.drawQuad(texture, rectangle(at.x, at.y, at.width, at.height, at.angle, 480, 1024),
                    at.colour);
    if (clipped) {
        device.popClip();
    }
}

int differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    int count = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        count += a[i] != b[i];
    }
    return count;
}

const engine::PixelSize kOutputSizes[] = {{480, 800}, {614, 1024}};
const Uint32 kOutputFormats[] = {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888};

}  // namespace

// The software renderer's device draws a background from its decoded pixels, and makes no
// upload of it: unstretched (at the design size) or stretched, crossing the edges as it
// scrolls, tinted and faded, in a clip, turned by quarter turns and shrunk into sight. Each
// frame must be, to the bit, what SDL draws from an upload when handed the whole picture.
TEST(RenderDeviceCopies, BackgroundDrawnFromItsPixelsLandsAsSdlDrawsItWithoutAnUpload) {
    const Rgba white{}, tinted{200, 150, 255, 255}, faded{255, 255, 255, 128},
        both{90, 255, 200, 200};
    const BackgroundCase cases[] = {
        {"scrolling across the top and bottom", 240, 437.25f, 480, 1024, 0, white},
        {"off the left and the bottom", 100.5f, 300, 480, 1024, 0, white},
        {"tinted", 240, 520, 480, 1024, 0, tinted},
        {"faded", 240, 290.75f, 480, 1024, 0, faded},
        {"tinted and faded, off the right", 400, 400, 480, 1024, 0, both},
        {"in a clip", 240, 433, 480, 1024, 0, white, true},
        {"faded in a clip", 200, 433, 480, 1024, 0, faded, true},
        {"a quarter turn", 240, 400, 480, 1024, 90, white},
        {"upside down, tinted", 250, 380, 480, 1024, 180, tinted},
        {"tinted, shrunk into sight", 240, 400, 240, 512, 0, tinted},
    };
    auto drawnByTheDevice = opaqueNoise(480, 1024, "drawn by the device");
    auto drawnBySdl = opaqueNoise(480, 1024, "drawn by SDL");
    ASSERT_TRUE(drawnByTheDevice && drawnByTheDevice->pixels().opaque);
    for (Uint32 format : kOutputFormats) {
        for (engine::PixelSize size : kOutputSizes) {
            SoftwareOutput output(size, format);
            ASSERT_TRUE(output.ready());
            const std::string where = std::string(SDL_GetPixelFormatName(format)) + " " +
                                      std::to_string(size.width) + " wide, ";
            for (const BackgroundCase& at : cases) {
                output.device().setClipToOutput(true);
                const auto drawn = output.frame([&](RenderDevice& device) {
                    drawBackgroundCase(device, *drawnByTheDevice, at);
                });
                EXPECT_FALSE(drawnByTheDevice->uploaded()) << where << at.name;
                EXPECT_EQ(output.device().stats().readyCopies, 0) << where << at.name;
                output.device().setClipToOutput(false);
                const auto bySdl = output.frame(
                    [&](RenderDevice& device) { drawBackgroundCase(device, *drawnBySdl, at); });
                EXPECT_EQ(differing(drawn, bySdl), 0) << where << at.name;
            }
            EXPECT_TRUE(drawnBySdl->uploaded());
        }
    }
}

// Where SDL must draw a background itself, the upload is made then, and the picture drawn as
// from any other.
TEST(RenderDeviceCopies, BackgroundIsUploadedWhenSdlMustDrawIt) {
    const struct {
        const char* name;
        void (*draw)(RenderDevice&, const engine::Texture&);
    } cases[] = {
        {"copied as it is, shrunk into sight",
         [](RenderDevice& device, const engine::Texture& texture) {
             device.drawQuad(texture, rectangle(240, 400, 240, 512, 0, 480, 1024), Rgba{});
         }},
        {"turned a little",
         [](RenderDevice& device, const engine::Texture& texture) {
             device.drawQuad(texture, rectangle(240, 400, 480, 1024, 30, 480, 1024), Rgba{});
         }},
        {"shrunk into a clip",
         [](RenderDevice& device, const engine::Texture& texture) {
             if (device.pushClip(engine::Rect{100, 100, 200, 300})) {
                 device.drawQuad(texture, rectangle(240, 400, 240, 512, 0, 480, 1024),
                                 Rgba{255, 0, 255, 255});
                 device.popClip();
             }
         }},
        {"as a mesh",
         [](RenderDevice& device, const engine::Texture& texture) {
             const engine::MeshPoint mesh[3] = {
                 {0, 0, 0, 1024}, {480, 0, 480, 1024}, {240, 900, 240, 0}};
             const int indices[3] = {0, 1, 2};
             device.drawMesh(&texture, mesh, 3, indices, 3, Rgba{});
         }},
        {"on the geometry path",
         [](RenderDevice& device, const engine::Texture& texture) {
             device.setPath(RenderDevice::Path::Geometry);
             device.drawQuad(texture, rectangle(240, 400, 480, 1024, 0, 480, 1024), Rgba{});
             device.setPath(RenderDevice::Path::Copies);
         }},
        {"by SDL blending everything",
         [](RenderDevice& device, const engine::Texture& texture) {
             device.drawQuad(texture, rectangle(240, 437, 480, 1024, 0, 480, 1024), Rgba{});
         }},
        {"sampled linearly",
         [](RenderDevice& device, const engine::Texture& texture) {
             device.drawQuad(texture, rectangle(240, 437, 480, 1024, 0, 480, 1024), Rgba{});
         }},
    };
    for (engine::PixelSize size : kOutputSizes) {
        SoftwareOutput output(size, SDL_PIXELFORMAT_RGB888);
        ASSERT_TRUE(output.ready());
        const auto empty = output.frame([](RenderDevice&) {});
        for (const auto& each : cases) {
            const std::string where = std::to_string(size.width) + " wide, " + each.name;
            const bool bySdl = std::string(each.name) == "by SDL blending everything";
            const bool linear = std::string(each.name) == "sampled linearly";
            output.device().setBlendsItselfWhereItCan(!bySdl);
            if (linear) {
                SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
            }
            auto texture = opaqueNoise(480, 1024, each.name);
            auto whole = opaqueNoise(480, 1024, each.name);
            output.device().setClipToOutput(true);
            const auto drawn =
                output.frame([&](RenderDevice& device) { each.draw(device, *texture); });
            EXPECT_TRUE(texture->uploaded()) << where;
            EXPECT_TRUE(texture->pixelsInMemory()) << where;
            output.device().setClipToOutput(false);
            const auto handedOver =
                output.frame([&](RenderDevice& device) { each.draw(device, *whole); });
            EXPECT_EQ(differing(drawn, handedOver), 0) << where;
            EXPECT_GT(differing(drawn, empty), 1000) << where;
            SDL_ResetHint(SDL_HINT_RENDER_SCALE_QUALITY);
            output.device().setBlendsItselfWhereItCan(true);
        }
    }
}

TEST(RenderDevicePaths, DrawTheSamePictureAtAnyAngle) {
    auto screen = engine::Screen::open({.headless = true});
    ASSERT_TRUE(screen);
    auto texture = quadrants();
    // Not 90 or 270: SDL's software renderer takes a geometry quad that is an upright rectangle
    // for a plain copy and mirrors it, which is one reason it draws through copies.
    for (float angle : {0.0f, 30.0f, 135.0f, 180.0f, -45.0f, 300.0f}) {
        engine::FrameImage images[2];
        // Both paths draw on the same screen, one frame each, so the drawing path is the only
        // thing that differs between the two images.
        for (int path = 0; path < 2; ++path) {
            screen->device().setPath(path ? RenderDevice::Path::Copies
                                          : RenderDevice::Path::Geometry);
            screen->beginFrame();
            screen->device().drawQuad(*texture, rectangle(240, 400, 96, 48, angle), Rgba{});
            screen->endFrame();
            images[path] = screen->capture();
        }
        int different = 0;
        for (size_t i = 0; i < images[0].argb.size(); ++i) {
            different += images[0].argb[i] != images[1].argb[i];
        }
        // The limit is twice the perimeter, 576 pixels, out of the 4608 the picture covers.
        // Differences in edge rounding stay below it, while a mirrored or wrongly turned picture
        // would exceed it.
        EXPECT_LT(different, 2 * 2 * (96 + 48)) << "angle " << angle;  // edges may differ
    }
}

TEST_P(RenderDeviceTest, MirroredPictureShowsItsOtherSide) {
    Quad quad = rectangle(300, 300, 32, 32, 0);
    // Only the positions are swapped and the texture coordinates stay, so the red top left appears
    // at the bottom left. The swap also reverses the winding of the corners, and a path that
    // dropped such quads would fail here.
    std::swap(quad.y[0], quad.y[3]);  // flip upside down
    std::swap(quad.y[1], quad.y[2]);
    screen->beginFrame();
    screen->device().drawQuad(*texture, quad, Rgba{});
    screen->endFrame();
    auto image = screen->capture();
    EXPECT_EQ(designPixel(image, 290, 290), kRed);
    EXPECT_EQ(designPixel(image, 310, 310), kWhite);
}

TEST_P(RenderDeviceTest, ColourMultipliesAndOpacityBlends) {
    screen->beginFrame(Rgba{0, 0, 200, 255});
    screen->device().drawQuad(*texture, rectangle(100, 100, 32, 32, 0), Rgba{255, 0, 0, 255});
    screen->device().drawQuad(*texture, rectangle(200, 100, 32, 32, 0), Rgba{255, 255, 255, 128});
    float fx[4] = {300, 340, 340, 300}, fy[4] = {80, 80, 120, 120};
    screen->device().fillQuad(fx, fy, Rgba{0, 255, 0, 64});
    screen->endFrame();
    auto image = screen->capture();
    EXPECT_EQ(designPixel(image, 110, 90), 0xffff0000u);   // white tinted red
    EXPECT_EQ(designPixel(image, 110, 110), 0xff000000u);  // green tinted red: nothing left
    Rgba half = image.at(210, 710);                        // white at half opacity over dark blue
    // At alpha 128 white adds 128 to each channel and the background keeps 127/255 of its blue:
    // 128 + 200 * 127 / 255 is about 228.
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_NEAR(half.b, 228, 2);
    Rgba fill = image.at(320, 700);
    // The fill at alpha 64 brings 64 of green and leaves 200 * 191 / 255, about 150, of the blue.
    EXPECT_NEAR(fill.g, 64, 2);
    EXPECT_NEAR(fill.b, 150, 2);
}

TEST_P(RenderDeviceTest, SubmissionsFollowTextureChangesNotPictures) {
    auto other = quadrants();
    screen->beginFrame();
    for (int i = 0; i < 300; ++i) {
        screen->device().drawQuad(*texture, rectangle(i % 480, 400, 8, 8, i * 7.0f), Rgba{});
    }
    screen->endFrame();
    // Consecutive draws with one texture must be gathered into a single submission, whatever their
    // angles. Only the geometry path is held to a single renderer call as well.
    EXPECT_EQ(screen->device().stats().submissions, 1);
    EXPECT_EQ(screen->device().stats().quads, 300);
    if (GetParam() == RenderDevice::Path::Geometry) {
        EXPECT_EQ(screen->device().stats().rendererCalls, 1);
    }
    screen->beginFrame();
    for (int i = 0; i < 10; ++i) {
        screen->device().drawQuad(i % 2 ? *other : *texture, rectangle(50, 50, 8, 8, 0), Rgba{});
    }
    float fx[4] = {0, 1, 1, 0}, fy[4] = {0, 0, 1, 1};
    screen->device().fillQuad(fx, fy, Rgba{});
    screen->device().fillQuad(fx, fy, Rgba{});
    screen->endFrame();
    // Ten pictures with alternating textures cannot be joined and make ten submissions; the two
    // fills share one more. The counts must start afresh with each frame, or the first frame's
    // submission would make this 12.
    EXPECT_EQ(screen->device().stats().submissions, 11);
}

// NaN gets past SDL's own range checks and makes it read outside the texture.
TEST_P(RenderDeviceTest, GeometryThatIsNotFiniteDrawsNothing) {
    const float nan = std::nanf("");
    const float inf = INFINITY;
    screen->beginFrame();
    // Each round spoils one value at a time, in a position, in either texture coordinate, in a
    // fill and in a mesh, so a check that misses one kind of input shows up.
    for (float bad : {nan, inf, -inf}) {
        Quad quad = rectangle(240, 400, 64, 64, 0);
        quad.x[1] = bad;
        screen->device().drawQuad(*texture, quad, Rgba{});
        quad = rectangle(240, 400, 64, 64, 30);
        quad.v[2] = bad;
        screen->device().drawQuad(*texture, quad, Rgba{});
        quad = rectangle(240, 400, 64, 64, 0);
        quad.u[0] = bad;
        screen->device().drawQuad(*texture, quad, Rgba{});
        float fx[4] = {200, 280, 280, 200}, fy[4] = {360, 360, bad, 440};
        screen->device().fillQuad(fx, fy, Rgba{});
        const engine::MeshPoint mesh[3] = {
            {200, 360, 0, 0}, {280, 360, 32, bad}, {240, 440, 0, 32}};
        const int indices[3] = {0, 1, 2};
        screen->device().drawMesh(texture.get(), mesh, 3, indices, 3, Rgba{});
    }
    screen->endFrame();
    // A rejected shape must leave no trace in the counters. The pixel read below lies inside every
    // one of these shapes, so a partly drawn one would show there too.
    EXPECT_EQ(screen->device().stats().quads, 0);
    EXPECT_EQ(screen->device().stats().rendererCalls, 0);
    EXPECT_EQ(designPixel(screen->capture(), 240, 400), 0xff000000u);
}

INSTANTIATE_TEST_SUITE_P(BothPaths, RenderDeviceTest,
                         ::testing::Values(RenderDevice::Path::Geometry,
                                           RenderDevice::Path::Copies),
                         [](const auto& info) {
                             // The returned text becomes the end of each test's name, so a failure
                             // tells which path it came from; GoogleTest needs these names to be
                             // distinct.
                             return info.param == RenderDevice::Path::Geometry ? "Geometry"
                                                                               : "Copies";
                         });

TEST(Screen, ExactFitStretchesTheDesignAreaOverTheWholeOutput) {
    // The scale is 2 across and 1.25 down, so keeping the proportions would leave bars or cut the
    // picture. The quadrants meet at (480, 500), which is why the samples sit one pixel to either
    // side of it.
    auto screen =
        engine::Screen::open({.headless = true, .windowWidth = 960, .windowHeight = 1000});
    ASSERT_TRUE(screen);
    auto texture = quadrants();
    screen->beginFrame();
    // The whole design area: 480 x 800 points.
    screen->device().drawQuad(*texture, rectangle(240, 400, 480, 800, 0), Rgba{});
    screen->endFrame();
    auto image = screen->capture();
    ASSERT_EQ(image.width, 960);
    ASSERT_EQ(image.height, 1000);
    EXPECT_EQ(argbOf(image.at(0, 0)), kRed);
    EXPECT_EQ(argbOf(image.at(479, 499)), kRed);
    EXPECT_EQ(argbOf(image.at(481, 501)), kWhite);
    EXPECT_EQ(argbOf(image.at(959, 999)), kWhite);
    EXPECT_EQ(argbOf(image.at(959, 0)), kGreen);
}

TEST(Screen, ScreenshotIsTheLastFrameAsPng) {
    testing_support::AssetFolder folder;
    auto screen = engine::Screen::open({.headless = true});
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->saveScreenshot(folder.path("none.png")));  // nothing drawn yet
    screen->beginFrame(Rgba{10, 20, 30, 255});
    auto texture = quadrants();
    screen->device().drawQuad(*texture, rectangle(100, 100, 48, 40, 30), Rgba{255, 255, 255, 200});
    screen->endFrame();
    ASSERT_TRUE(screen->saveScreenshot(folder.path("shot.png")));
    SDL_Surface* read = IMG_Load(folder.path("shot.png").c_str());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->w, 480);
    EXPECT_EQ(read->h, 800);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
    EXPECT_EQ(static_cast<std::uint32_t*>(argb->pixels)[0], 0xff0a141eu);
    // Lossless: every pixel as drawn, the blended edges of the turned picture included.
    const engine::FrameImage drawn = screen->capture();
    ASSERT_EQ(argb->pitch, 480 * 4);
    EXPECT_TRUE(std::equal(drawn.argb.begin(), drawn.argb.end(),
                           static_cast<const std::uint32_t*>(argb->pixels)));
    SDL_FreeSurface(argb);
    SDL_FreeSurface(read);
    EXPECT_FALSE(screen->saveScreenshot(folder.path("no/such/folder/x.png")));
}

TEST(Screen, ATextureOutlivesTheRendererThatDrewIt) {
    auto texture = quadrants();
    // The texture is declared outside the loop while each screen ends with its round. From the
    // second round on, the texture must work with a new renderer and use nothing that belonged to
    // the destroyed one.
    for (int round = 0; round < 3; ++round) {
        auto screen = engine::Screen::open({.headless = true});
        ASSERT_TRUE(screen);
        screen->beginFrame();
        screen->device().drawQuad(*texture, rectangle(100, 100, 32, 32, 0), Rgba{});
        screen->endFrame();
        EXPECT_EQ(argbOf(screen->capture().at(110, 690)), kGreen) << "round " << round;
    }
}
