/*
 * Draws the sample's pictures in memory and files them in the shared caches. Canvas blends shapes
 * into a pixel buffer; the draw functions paint one sheet, and the plist text tells the frame
 * cache where each picture lies on it. The coordinates in the draw functions and in kFrames are
 * tied only by hand, so moving a picture means changing both. The font page is handled alike,
 * except that its description is written in the same loop that draws the glyphs.
 */
#include "engine/sample/sample_assets.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/bitmap_font.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/sample/pixel_font.h"

namespace engine::sample {
namespace {

// A picture being drawn: straight-alpha ARGB, y from the top, source-over blending.
class Canvas {
public:
    Canvas(int width, int height) : width_(width), height_(height), pixels_(width * height, 0) {}

    // Pixels off the canvas are ignored, so the shapes below may overhang its edges without
    // clipping themselves. Coverage scales the colour's alpha, which is how soft edges are made.
    void blend(int x, int y, std::uint32_t argb, float coverage = 1) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) {
            return;
        }
        float a = ((argb >> 24) & 0xff) / 255.0f * std::clamp(coverage, 0.0f, 1.0f);
        std::uint32_t& pixel = pixels_[y * width_ + x];
        float da = ((pixel >> 24) & 0xff) / 255.0f;
        float outA = a + da * (1 - a);
        // Both layers are fully transparent here; going on would divide by zero in channel.
        if (outA <= 0) {
            return;
        }
        // Colours are stored without their alpha, so the weighted sum is divided by the resulting
        // alpha. White at alpha 0.5 over an empty pixel gives outA 0.5 and (1 * 0.5 + 0) / 0.5 =
        // 1: still full white, only half opaque.
        auto channel = [&](int shift) {
            float s = ((argb >> shift) & 0xff) / 255.0f;
            float d = ((pixel >> shift) & 0xff) / 255.0f;
            return static_cast<std::uint32_t>(std::lround((s * a + d * da * (1 - a)) / outA * 255));
        };
        pixel = (static_cast<std::uint32_t>(std::lround(outA * 255)) << 24) | channel(16) << 16 |
                channel(8) << 8 | channel(0);
    }

    // An ellipse with a soft one-pixel edge.
    void ellipse(float cx, float cy, float rx, float ry, std::uint32_t argb) {
        for (int y = static_cast<int>(cy - ry - 1); y <= cy + ry + 1; ++y) {
            for (int x = static_cast<int>(cx - rx - 1); x <= cx + rx + 1; ++x) {
                float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
                // The root is 1 on the rim, so this is roughly the distance from the rim in
                // pixels, negative inside. On a circle, coverage is 0.5 at the rim, 1 half a pixel
                // inside and 0 half a pixel outside. With unequal radii the smaller one sets the
                // scale, so the soft edge is wider at the ends of the long axis. Neither radius
                // may be zero.
                float distance = (std::sqrt(dx * dx + dy * dy) - 1) * std::min(rx, ry);
                blend(x, y, argb, 0.5f - distance);
            }
        }
    }

    // A polygon filled by the even-odd rule, sampled at pixel centres.
    void polygon(const std::vector<std::pair<float, float>>& points, std::uint32_t argb) {
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                float px = x + 0.5f, py = y + 0.5f;
                bool inside = false;
                for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                    auto [xi, yi] = points[i];
                    auto [xj, yj] = points[j];
                    // An edge counts only if its ends lie on different sides of the pixel's row,
                    // which also rules out yi == yj and a division by zero. Each edge crossed to
                    // the right of the pixel flips the answer: one crossing means inside, two mean
                    // outside. The points may run in either direction.
                    if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) {
                        inside = !inside;
                    }
                }
                if (inside) {
                    blend(x, y, argb);
                }
            }
        }
    }

    void rect(int left, int top, int width, int height, std::uint32_t argb) {
        for (int y = top; y < top + height; ++y) {
            for (int x = left; x < left + width; ++x) {
                blend(x, y, argb);
            }
        }
    }

    // A glyph of the pixel font at twice its size with a dark outline.
    void glyph(char character, int left, int top, std::uint32_t fill, std::uint32_t outline) {
        const unsigned char* rows = pixelGlyph(character);
        if (!rows) {
            return;
        }
        // The range check comes first because the outline pass asks about pixels beyond the glyph.
        // Column 0 reads bit 4 and column 4 reads bit 0.
        auto on = [&](int gx, int gy) {
            return gx >= 0 && gy >= 0 && gx < 5 && gy < 7 && (rows[gy] >> (4 - gx) & 1);
        };
        // One pixel more on every side than the doubled 10 x 14 glyph: 12 x 16 in all, the cell
        // size installFont writes into the description.
        for (int y = -1; y <= 14; ++y) {
            for (int x = -1; x <= 10; ++x) {
                bool near = false;
                for (int dy = -1; dy <= 1 && !near; ++dy) {
                    for (int dx = -1; dx <= 1 && !near; ++dx) {
                        int sx = x + dx, sy = y + dy;
                        // The sign is tested before halving because -1 / 2 is 0 in C++: a pixel
                        // left of the glyph would otherwise pass for its first column.
                        near = sx >= 0 && sy >= 0 && on(sx / 2, sy / 2);
                    }
                }
                if (near) {
                    blend(left + x, top + y, outline);
                }
            }
        }
        // The fill goes on after the outline, which has also been painted underneath the glyph
        // itself.
        for (int y = 0; y < 14; ++y) {
            for (int x = 0; x < 10; ++x) {
                if (on(x / 2, y / 2)) {
                    blend(left + x, top + y, fill);
                }
            }
        }
    }

    TexturePtr texture(const std::string& name) const {
        return Texture::fromPixels(width_, height_, pixels_.data(), name);
    }

private:
    int width_, height_;
    std::vector<std::uint32_t> pixels_;
};

struct FrameSpot {
    const char* name;
    int x, y, width, height;
};

// Position and size in sheet pixels from the top left. Every spot must fit the 256 x 128 canvas
// that installSampleAssets makes.
constexpr FrameSpot kFrames[] = {
    {"sample_plane.png", 0, 0, 48, 48},     {"sample_enemy.png", 48, 0, 48, 40},
    {"sample_bullet.png", 96, 0, 8, 16},    {"sample_cloud.png", 112, 0, 96, 56},
    {"sample_bar.png", 0, 64, 160, 16},     {"sample_ring.png", 160, 64, 64, 64},
    {"sample_star_01.png", 0, 96, 24, 24},  {"sample_star_02.png", 24, 96, 24, 24},
    {"sample_star_03.png", 48, 96, 24, 24}, {"sample_star_04.png", 72, 96, 24, 24},
};

// The player's plane, nose up, and an enemy, nose down.
void drawPlanes(Canvas& canvas) {
    // The player's plane.
    canvas.polygon({{24, 2},
                    {29, 14},
                    {46, 28},
                    {46, 33},
                    {29, 29},
                    {28, 40},
                    {35, 46},
                    {13, 46},
                    {20, 40},
                    {19, 29},
                    {2, 33},
                    {2, 28},
                    {19, 14}},
                   0xff5a7fb0);
    canvas.polygon({{24, 6}, {27, 14}, {26, 38}, {22, 38}, {21, 14}}, 0xffc8daf0);
    canvas.ellipse(24, 17, 2.5f, 4, 0xff203048);
    // The enemy.
    canvas.polygon({{72, 38},
                    {77, 27},
                    {94, 16},
                    {94, 11},
                    {77, 13},
                    {76, 4},
                    {82, 1},
                    {62, 1},
                    {68, 4},
                    {67, 13},
                    {50, 11},
                    {50, 16},
                    {67, 27}},
                   0xffb0443a);
    canvas.ellipse(72, 26, 2.5f, 4, 0xff301010);
}

// A bullet and a cloud of soft puffs.
void drawBulletAndCloud(Canvas& canvas) {
    // Reaches from 96.5 to 103.5 across and 0.5 to 15.5 down, just within the bullet's 8 x 16
    // spot.
    canvas.ellipse(100, 8, 3.5f, 7.5f, 0xffffd24a);
    canvas.ellipse(100, 6, 1.8f, 4, 0xfffff6c8);
    // Each puff is about 69 percent opaque. Where two overlap, alpha rises to 0.69 + 0.69 * 0.31,
    // about 0.90, so the middle of the cloud looks denser.
    for (auto [x, y, r] : {std::tuple{140, 32, 20}, {160, 24, 22}, {182, 32, 18}, {160, 38, 16}}) {
        canvas.ellipse(static_cast<float>(x), static_cast<float>(y), static_cast<float>(r),
                       static_cast<float>(r) * 0.8f, 0xb0ffffff);
    }
}

// A gauge bar, green to yellow, and a ring for the radial timer.
void drawGauges(Canvas& canvas) {
    for (int x = 0; x < 160; ++x) {
        // Runs from 60 to 248 (60 + 159 * 190 / 160). It must stay below 256, or the shift would
        // spill into the alpha bits.
        std::uint32_t red = static_cast<std::uint32_t>(60 + x * 190 / 160);
        canvas.rect(x, 65, 1, 14, 0xff000000u | red << 16 | 0xd040u);
    }
    canvas.rect(0, 64, 160, 1, 0xff1c3010);
    canvas.rect(0, 79, 160, 1, 0xff1c3010);
    canvas.ellipse(192, 96, 31, 31, 0xffff9a30);
    // The smaller disc covers the middle of the larger one; the centre is painted pale, not cut
    // out.
    canvas.ellipse(192, 96, 18, 18, 0xfffff0c0);
}

// Four frames of a pulsing star.
void drawStars(Canvas& canvas) {
    for (int frame = 0; frame < 4; ++frame) {
        // The largest star has a radius of 8 + 3 * 1.2 = 11.6, which still fits the 12 pixels from
        // the centre of its 24-pixel spot to the edge.
        float cx = frame * 24 + 12.0f, cy = 108, outer = 8.0f + frame * 1.2f;
        std::vector<std::pair<float, float>> star;
        for (int point = 0; point < 10; ++point) {
            float radius = point % 2 ? outer * 0.45f : outer;
            // Ten corners 36 degrees apart, outer and inner in turn, make five points; each frame
            // is turned a further 0.2 radians. The cosine is subtracted below because y grows
            // downwards, so the first corner of frame 0 points up.
            float angle = point * 0.6283185f + frame * 0.2f;
            star.push_back({cx + radius * std::sin(angle), cy - radius * std::cos(angle)});
        }
        canvas.polygon(star, 0xffffe060);
    }
}

void drawSheet(Canvas& canvas) {
    drawPlanes(canvas);
    drawBulletAndCloud(canvas);
    drawGauges(canvas);
    drawStars(canvas);
}

std::string sheetText() {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
        "<key>frames</key><dict>";
    for (const FrameSpot& f : kFrames) {
        // Serves as frame size and source size alike, since nothing is trimmed or rotated: the
        // bullet gets the frame {{96,0},{8,16}} and the source size {8,16}.
        std::string size = "{" + std::to_string(f.width) + "," + std::to_string(f.height) + "}";
        text += std::string("<key>") + f.name + "</key><dict><key>frame</key><string>{{" +
                std::to_string(f.x) + "," + std::to_string(f.y) + "}," + size +
                "}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
                "<key>sourceColorRect</key><string>{{0,0}," +
                size + "}</string><key>sourceSize</key><string>" + size + "</string></dict>";
    }
    text +=
        "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
        "<key>textureFileName</key><string>Sample.png</string><key>size</key>"
        "<string>{256,128}</string></dict></dict></plist>";
    return text;
}

// The order decides each character's cell. There are 41 in rows of 20, so three rows are used; the
// page's 64 pixels of height hold four, or 80 characters.
constexpr char kFontCharacters[] = "0123456789/-:% ABCDEFGHIJKLMNOPQRSTUVWXYZ";

void installFont() {
    Canvas page(256, 64);
    std::string description =
        "info face=\"Sample Pixel\" size=16 bold=1\n"
        "common lineHeight=18 base=15 scaleW=256 scaleH=64 pages=1\n"
        "page id=0 file=\"pixel.png\"\n";
    int index = 0;
    for (const char* c = kFontCharacters; *c; ++c, ++index) {
        // The added 1 leaves room for the outline, and the description takes it off again. "A" has
        // index 15, so it is drawn at 181, 1 and described as the cell at 180, 0.
        int left = (index % 20) * 12 + 1, top = (index / 20) * 16 + 1;
        page.glyph(*c, left, top, 0xfffff4c0, 0xff202020);
        // Written even when pixelGlyph has no picture for the character, which then keeps an empty
        // cell with the same advance.
        description += "char id=" + std::to_string(static_cast<int>(*c)) +
                       " x=" + std::to_string(left - 1) + " y=" + std::to_string(top - 1) +
                       " width=12 height=16 xoffset=0 yoffset=1 xadvance=13 page=0 chnl=15\n";
    }
    // On a second call add gives back the page already cached, and the new drawing is dropped.
    BitmapFontCache::shared().add(
        kSampleFont, description,
        TextureCache::shared().add("sample/pixel.png", page.texture("sample/pixel.png")));
}

}  // namespace

void installSampleAssets() {
    // Only the sheet's drawing is skipped on a second call; the frames and the font are handed to
    // their caches again. The texture is filed before the frames that refer to it by name.
    if (!TextureCache::shared().find(kSampleTexture)) {
        Canvas sheet(256, 128);
        drawSheet(sheet);
        TextureCache::shared().add(kSampleTexture, sheet.texture(kSampleTexture));
    }
    SpriteFrameCache::shared().addSpriteFramesFromText(sheetText(), "sample/Sample.plist",
                                                       kSampleTexture);
    installFont();
}

}  // namespace engine::sample
