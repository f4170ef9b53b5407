#include "sprite_fixture.h"

#include "engine/scene/layer.h"
#include "engine/sprites/labels.h"
#include "engine/sprites/progress_timer.h"
#include "engine/sprites/sprite.h"
#include "engine/sprites/sprite_batch.h"

using engine::Point;
using engine::Rgb;
using engine::Sprite;
using sprites_testing::solidFrame;

namespace {

// Colours as at() returns them, without alpha; the pixel data for textures carries alpha in its
// top byte.
constexpr std::uint32_t kBlack = 0x000000, kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff,
                        kWhite = 0xffffff;

class Drawing : public sprites_testing::SpriteTest {};

// 40 x 20: left half red, right half green, so position, turn and mirror all show.
engine::SpriteFramePtr twoTone() {
    std::vector<unsigned> pixels(40 * 20);
    for (int i = 0; i < 40 * 20; ++i) {
        // i % 40 is the column, so the first 20 pixels of each row are red.
        pixels[i] = i % 40 < 20 ? 0xffff0000 : 0xff00ff00;
    }
    auto texture = engine::TextureCache::shared().add(
        "two.png", engine::Texture::fromPixels(40, 20, pixels.data(), "two.png"));
    return engine::SpriteFrame::wholeTexture(texture, "two.png");
}

}  // namespace

TEST_F(Drawing, SpriteLandsByPositionAnchorScaleAndRotation) {
    // One point in the red half, one in the green half and one just outside. Centred at (100,
    // 100), the 40 x 20 picture covers x 80 to 120, so 85 is red, 115 green and 125 background.
    // Turned by 45, the point (310, 410) lies about 14 from the centre across the narrow side,
    // beyond its half height of 10.
    struct Case {
        const char* what;
        Point position, anchor;
        float scaleX, scaleY, rotation;
        Point red, green, outside;
    } cases[] = {
        {"centred", {100, 100}, {0.5f, 0.5f}, 1, 1, 0, {85, 100}, {115, 100}, {125, 100}},
        {"anchor at lower left", {100, 100}, {0, 0}, 1, 1, 0, {105, 105}, {135, 115}, {95, 105}},
        {"scaled twice", {200, 300}, {0.5f, 0.5f}, 2, 2, 0, {170, 300}, {230, 300}, {200, 325}},
        {"stretched in y", {200, 300}, {0.5f, 0.5f}, 1, 3, 0, {190, 325}, {210, 275}, {225, 300}},
        {"mirrored", {200, 300}, {0.5f, 0.5f}, -1, 1, 0, {210, 300}, {190, 300}, {225, 300}},
        // Clockwise: the left (red) half goes up.
        {"quarter turn", {300, 400}, {0.5f, 0.5f}, 1, 1, 90, {300, 410}, {300, 390}, {315, 400}},
        {"turned 45", {300, 400}, {0.5f, 0.5f}, 1, 1, 45, {290, 410}, {310, 390}, {310, 410}},
    };
    auto frame = twoTone();
    for (const Case& c : cases) {
        // The cases share the same area of the screen, so the previous sprite must go first.
        scene()->removeAllChildren();
        Sprite* sprite = Sprite::createWithFrame(frame);
        sprite->setPosition(c.position);
        sprite->setAnchor(c.anchor);
        sprite->setScale(c.scaleX, c.scaleY);
        sprite->setRotation(c.rotation);
        scene()->addChild(sprite);
        // The local variable hides the fixture's method of the same name, hence this->.
        auto image = this->frame();
        EXPECT_EQ(at(image, c.red.x, c.red.y), kRed) << c.what;
        EXPECT_EQ(at(image, c.green.x, c.green.y), kGreen) << c.what;
        EXPECT_EQ(at(image, c.outside.x, c.outside.y), kBlack) << c.what;
    }
}

TEST_F(Drawing, TintMultipliesThisSpriteOnlyAndOpacityBlends) {
    auto white = solidFrame("white.png", 40, 40, 0xffffffff);
    Sprite* body = Sprite::createWithFrame(white);
    body->setPosition(100, 100);
    body->setColour(Rgb{255, 0, 0});
    Sprite* propeller = Sprite::createWithFrame(white);
    // The body's lower left corner is at (80, 80), so the child's centre lands at (140, 100),
    // clear of the body.
    propeller->setPosition(60, 20);  // to the right of the body, in its space
    body->addChild(propeller);
    scene()->addChild(body);
    Sprite* cloud = Sprite::createWithFrame(white);
    cloud->setPosition(300, 100);
    cloud->setOpacity(170);
    scene()->addChild(cloud);
    auto image = frame();
    EXPECT_EQ(at(image, 100, 100), kRed);
    EXPECT_EQ(at(image, 140, 100), kWhite);  // the child keeps its own colour
    // White at opacity 170 over black leaves 170 in each channel, which is 0xaa.
    EXPECT_EQ(at(image, 300, 100), 0xaaaaaau);
    EXPECT_EQ(body->colour(), (Rgb{255, 0, 0}));  // read back exactly
}

// Each pair overlaps, and the pixel read lies in the overlap, so its colour tells which sprite is
// on top. For the first pair, x 112 lies in both 80 to 120 and 90 to 130.
TEST_F(Drawing, ZOrderInsertionOrderAndNegativeZ) {
    auto red = solidFrame("red.png", 40, 40, 0xffff0000);
    auto green = solidFrame("green.png", 40, 40, 0xff00ff00);
    auto blue = solidFrame("blue.png", 20, 20, 0xff0000ff);
    // Equal z: added later is drawn above.
    Sprite* first = Sprite::createWithFrame(red);
    first->setPosition(100, 100);
    Sprite* second = Sprite::createWithFrame(green);
    second->setPosition(110, 100);
    scene()->addChild(first, 1);
    scene()->addChild(second, 1);
    // A higher z added earlier is still above.
    Sprite* top = Sprite::createWithFrame(red);
    top->setPosition(300, 100);
    Sprite* low = Sprite::createWithFrame(green);
    low->setPosition(310, 100);
    scene()->addChild(top, 5);
    scene()->addChild(low, 2);
    // A child at negative z goes under its parent's own picture; at z 0 above it.
    Sprite* parent = Sprite::createWithFrame(red);
    parent->setPosition(200, 400);
    Sprite* under = Sprite::createWithFrame(blue);
    // The middle of the 40 x 40 parent, so the smaller blue square is covered completely.
    under->setPosition(20, 20);
    parent->addChild(under, -1);
    Sprite* over = Sprite::createWithFrame(blue);
    // Centred on the parent's lower left corner at (180, 380), so the blue square reaches over it
    // to (190, 390).
    over->setPosition(0, 0);
    parent->addChild(over, 0);
    scene()->addChild(parent);
    auto image = frame();
    EXPECT_EQ(at(image, 112, 100), kGreen);
    EXPECT_EQ(at(image, 305, 100), kRed);
    EXPECT_EQ(at(image, 200, 400), kRed);   // the negative-z child is hidden under the parent
    EXPECT_EQ(at(image, 182, 382), kBlue);  // the z-0 child shows over it
}

TEST_F(Drawing, HiddenParentHidesItsWholeSubtree) {
    auto red = solidFrame("red.png", 40, 40, 0xffff0000);
    Sprite* parent = Sprite::createWithFrame(red);
    parent->setPosition(100, 100);
    Sprite* child = Sprite::createWithFrame(red);
    // Lands at (180, 100), outside the parent's own picture, so the pixel there belongs to the
    // child alone.
    child->setPosition(100, 20);
    parent->addChild(child);
    scene()->addChild(parent);
    // Shows that the child is drawn at all; without this, the black pixel later would prove
    // nothing.
    EXPECT_EQ(at(frame(), 180, 100), kRed);
    parent->setVisible(false);
    auto image = frame();
    EXPECT_EQ(at(image, 100, 100), kBlack);
    EXPECT_EQ(at(image, 180, 100), kBlack);
}

TEST_F(Drawing, BatchDrawsItsChildrenInTheirZOrderAsOneSubmission) {
    // Called to put the texture into the cache; the frame it returns is not needed, since a
    // narrower one is made below.
    solidFrame("sheet.png", 64, 64, 0xffffffff);
    auto texture = engine::TextureCache::shared().find("sheet.png");
    auto left =
        std::make_shared<engine::SpriteFrame>(*engine::SpriteFrame::wholeTexture(texture, "l"));
    left->width = left->originalWidth = 32;  // the left half of the sheet
    engine::SpriteBatch* batch = engine::SpriteBatch::create("sheet.png");
    scene()->addChild(batch, 30);
    // The bullets are 32 wide and 8 apart, so each overlaps its neighbours. Bullet 10 sits at x
    // 100, where later bullets with equal z would cover it; z 31 brings it to the top.
    for (int i = 0; i < 50; ++i) {
        Sprite* bullet = Sprite::createWithFrame(left);
        bullet->setPosition(20.0f + i * 8, 200);
        bullet->setColour(i == 10 ? Rgb{0, 0, 255} : Rgb{255, 0, 0});
        batch->addChild(bullet, i == 10 ? 31 : 30);
    }
    auto image = frame();
    EXPECT_EQ(at(image, 100, 200), kBlue);  // bullet 10 (z 31) over its neighbours
    EXPECT_EQ(at(image, 400, 200), kRed);
    // 50 sprites with two tints and two z values must still go out together.
    EXPECT_EQ(stats_.submissions, 1);
    EXPECT_EQ(stats_.quads, 50);
    // Bounding boxes are in the batch's space.
    EXPECT_FLOAT_EQ(batch->children().front()->boundingBox().minX(), 4);
}

TEST_F(Drawing, PictureStaysCentredInALargerContentSize) {
    auto red = solidFrame("red.png", 40, 40, 0xffff0000);
    Sprite* showcase = Sprite::createWithFrame(red);
    // The box now spans x 90 to 390 and y 300 to 500, while the picture keeps its 40 x 40 in the
    // middle, x 220 to 260 and y 380 to 420.
    showcase->setContentSize(engine::Size{300, 200});
    showcase->setPosition(240, 400);
    scene()->addChild(showcase);
    auto image = frame();
    EXPECT_EQ(at(image, 240, 400), kRed);
    EXPECT_EQ(at(image, 255, 415), kRed);
    EXPECT_EQ(at(image, 100, 310), kBlack);  // the box's corner stays empty
}

TEST_F(Drawing, ColourLayerFillsItsRectangleWithItsOpacity) {
    auto* layer = engine::ColourLayer::create(engine::Rgba{0, 0, 255, 150}, 200, 100);
    // For a layer the position is the lower left corner: it fills x 50 to 250 and y 50 to 150, and
    // the two black points lie 10 beyond its right and top edges.
    layer->setPosition(50, 50);
    scene()->addChild(layer);
    auto image = frame();
    // Blue 255 at opacity 150 over black gives 150, which is 0x96.
    EXPECT_EQ(at(image, 100, 100), 0x000096u);
    EXPECT_EQ(at(image, 260, 100), kBlack);
    EXPECT_EQ(at(image, 100, 160), kBlack);
}

TEST_F(Drawing, ProgressBarAtHalfShowsHalfItsPicture) {
    auto white = solidFrame("gauge.png", 100, 40, 0xffffffff);
    struct Case {
        // The midpoint is the side the bar grows from, and the rate says along which axis it
        // grows; an axis with rate 0 keeps its full extent.
        Point midpoint, rate;
        Point shown, hidden;
    } cases[] = {
        {{0, 0.5f}, {1, 0}, {125, 400}, {175, 400}},  // from the left
        {{0, 0}, {0, 1}, {150, 390}, {150, 410}},     // from the bottom up, full width
    };
    // The bar covers x 100 to 200 and y 380 to 420. At 50 per cent it ends at x 150 in the first
    // case and at y 400 in the second, with the points on either side of that edge.
    for (const Case& c : cases) {
        scene()->removeAllChildren();
        auto* timer = engine::ProgressTimer::create(Sprite::createWithFrame(white));
        timer->setType(engine::ProgressTimer::Type::Bar);
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setPercentage(50);
        timer->setAnchor(Point{0, 0.5f});
        timer->setPosition(100, 400);
        scene()->addChild(timer);
        auto image = frame();
        EXPECT_EQ(at(image, c.shown.x, c.shown.y), kWhite);
        EXPECT_EQ(at(image, c.hidden.x, c.hidden.y), kBlack);
    }
}

TEST_F(Drawing, RadialTimerSweepsClockwiseFromTwelve) {
    auto white = solidFrame("ring.png", 100, 100, 0xffffffff);
    auto* timer = engine::ProgressTimer::create(Sprite::createWithFrame(white));
    timer->setType(engine::ProgressTimer::Type::Radial);
    // A quarter of the full turn, starting at the top, fills just the upper right quarter of the
    // picture.
    timer->setPercentage(25);
    timer->setPosition(240, 400);
    scene()->addChild(timer);
    auto image = frame();
    EXPECT_EQ(at(image, 270, 430), kWhite);  // top right quarter
    EXPECT_EQ(at(image, 210, 430), kBlack);
    EXPECT_EQ(at(image, 270, 370), kBlack);
}

TEST_F(Drawing, BitmapLabelDrawsItsGlyphs) {
    // A page with a red "1" cell and a green "2" cell.
    std::vector<unsigned> page(32 * 16);
    for (int i = 0; i < 32 * 16; ++i) {
        // i % 32 is the column: cell "1" takes columns 0 to 15, cell "2" the rest.
        page[i] = i % 32 < 16 ? 0xffff0000 : 0xff00ff00;
    }
    auto texture = engine::TextureCache::shared().add(
        "font/t.png", engine::Texture::fromPixels(32, 16, page.data(), "font/t.png"));
    // Registers the font from text under the name the label asks for, so no font file is read.
    // Character ids 49 and 50 are "1" and "2"; "?" is left out on purpose to test an unknown
    // character.
    engine::BitmapFontCache::shared().add(
        "font/t.fnt",
        "common lineHeight=16 base=14\npage id=0 file=\"t.png\"\n"
        "char id=49 x=0 y=0 width=16 height=16 xoffset=0 yoffset=0 xadvance=16\n"
        "char id=50 x=16 y=0 width=16 height=16 xoffset=0 yoffset=0 xadvance=16\n",
        texture);
    auto* label = engine::BitmapLabel::create("12?1", "font/t.fnt");
    label->setPosition(240, 400);
    label->setScale(2);
    scene()->addChild(label);
    // Three glyphs with an advance of 16 make 48. The size is the unscaled one; on the screen the
    // label is 96 wide, from x 192 to 288.
    EXPECT_EQ(label->contentSize(), (engine::Size{48, 16}));  // '?' skipped
    auto image = frame();
    EXPECT_EQ(at(image, 200, 400), kRed);    // "1" at 192..224
    EXPECT_EQ(at(image, 240, 400), kGreen);  // "2" at 224..256
    EXPECT_EQ(at(image, 270, 400), kRed);    // "1" at 256..288
    // Just past the right edge; a gap kept for the skipped character would have widened the label.
    EXPECT_EQ(at(image, 295, 400), kBlack);
}

TEST_F(Drawing, YAxisRotationLeansOnlyThePicturesYAxis) {
    auto white = solidFrame("white.png", 40, 40, 0xffffffff);
    Sprite* shadow = Sprite::createWithFrame(white);
    shadow->setAnchor(Point{0, 0});
    shadow->setPosition(100, 100);
    // The upright edge of 40 now points up and right at 45 degrees, so the top lies at y 128 and
    // is shifted right by 28. At y 125 the picture spans x 125 to 165, which puts 160 inside and
    // 105 outside.
    shadow->setYAxisRotation(45);  // the top edge moves right, 28 points above the bottom
    scene()->addChild(shadow);
    auto image = frame();
    EXPECT_EQ(at(image, 110, 102), kWhite);  // the bottom edge stays
    EXPECT_EQ(at(image, 160, 125), kWhite);  // right of the upright picture
    EXPECT_EQ(at(image, 105, 125), kBlack);  // left of the leaning one
    EXPECT_EQ(at(image, 130, 135), kBlack);  // above its lowered top
}

TEST_F(Drawing, FadeCoversTheOutgoingThenTheIncomingScene) {
    screen_ = engine::Screen::open({.headless = true});
    engine::SceneRenderer renderer(*screen_);
    auto& director = engine::Director::shared();
    // The renderer is local to this test while the director is shared, so it has to be taken out
    // again before the test returns.
    director.setFrameRenderer(&renderer);
    scene()->addChild(engine::ColourLayer::create(engine::Rgba{255, 255, 255, 255}));
    director.runWithScene(scene());
    director.step(1.0f / 60);
    EXPECT_EQ(at(screen_->capture(), 240, 400), kWhite);
    engine::Scene* next = engine::Scene::create();
    next->addChild(engine::ColourLayer::create(engine::Rgba{255, 0, 0, 255}));
    // Of the 2 s, the first half darkens the old scene and the second half lights up the new one.
    director.replaceSceneWithFade(next, 2.0f);
    for (int i = 0; i < 31; ++i) {  // 0.5 s into the fade: the old scene half dark
        director.step(1.0f / 60);
    }
    engine::Rgba dim = screen_->capture().at(240, 400);
    // The range of 12 allows for the fade being a frame or so away from the exact half.
    EXPECT_NEAR(dim.g, 128, 12);
    // Equal red and green means a dimmed white; any of the new red scene showing through would
    // raise red alone.
    EXPECT_EQ(dim.r, dim.g);
    for (int i = 0; i < 60; ++i) {  // 1.5 s: the new scene half lit
        director.step(1.0f / 60);
    }
    engine::Rgba lit = screen_->capture().at(240, 400);
    EXPECT_NEAR(lit.r, 128, 12);
    // No green left means that the white scene is out of the picture.
    EXPECT_EQ(lit.g, 0);
    // 31 + 60 + 40 = 131 frames, past the 120 that 2 s take, so the fade is over and the new scene
    // shows at full strength.
    for (int i = 0; i < 40; ++i) {
        director.step(1.0f / 60);
    }
    EXPECT_EQ(at(screen_->capture(), 240, 400), kRed);
    director.setFrameRenderer(nullptr);
}

namespace {

// A 31 x 20 picture whose pixels lie in the box (3, 4) to (12, 16) from its top left, no two
// alike and some half transparent, drawn as a texture of its own and, trimmed to that box, from
// a sheet whose other pixels are opaque (so a trimmed draw that reads past its part shows).
struct TrimPair {
    engine::SpriteFramePtr untrimmed, trimmed;
};

TrimPair trimPair() {
    constexpr int kWidth = 31, kHeight = 20, kLeft = 3, kTop = 4, kBoxW = 9, kBoxH = 12;
    auto pixelAt = [](int x, int y) -> unsigned {
        unsigned alpha = (x + y) % 3 == 0 ? 0x80u : 0xffu;
        return alpha << 24 | static_cast<unsigned>(x * 23) << 16 |
               static_cast<unsigned>(y * 19) << 8 | 0x40u;
    };
    std::vector<unsigned> whole(kWidth * kHeight, 0);
    for (int y = kTop; y < kTop + kBoxH; ++y) {
        for (int x = kLeft; x < kLeft + kBoxW; ++x) {
            whole[y * kWidth + x] = pixelAt(x, y);
        }
    }
    constexpr int kSheet = 32, kAtX = 5, kAtY = 7;
    std::vector<unsigned> sheet(kSheet * kSheet, 0xffffffffu);
    for (int y = 0; y < kBoxH; ++y) {
        for (int x = 0; x < kBoxW; ++x) {
            sheet[(kAtY + y) * kSheet + kAtX + x] = pixelAt(kLeft + x, kTop + y);
        }
    }
    auto wholeTexture = engine::TextureCache::shared().add(
        "whole.png", engine::Texture::fromPixels(kWidth, kHeight, whole.data(), "whole.png"));
    auto sheetTexture = engine::TextureCache::shared().add(
        "sheet.png", engine::Texture::fromPixels(kSheet, kSheet, sheet.data(), "sheet.png"));
    auto trimmed = std::make_shared<engine::SpriteFrame>();
    trimmed->name = "part.png";
    trimmed->texture = sheetTexture;
    trimmed->x = kAtX;
    trimmed->y = kAtY;
    trimmed->width = kBoxW;
    trimmed->height = kBoxH;
    trimmed->originalWidth = kWidth;
    trimmed->originalHeight = kHeight;
    // The box's centre from the picture's centre, y up, as a sheet's property list gives it.
    trimmed->offsetX = kLeft + kBoxW / 2.0f - kWidth / 2.0f;
    trimmed->offsetY = kHeight / 2.0f - (kTop + kBoxH / 2.0f);
    return {engine::SpriteFrame::wholeTexture(wholeTexture, "whole.png"), trimmed};
}

}  // namespace

// However it is drawn (moved to any point, mirrored, turned, stretched, across the edge, tinted
// or faded) and whether the device or SDL blends it, a trimmed frame gives exactly the pixels of
// the whole picture; the sheet around its stored part is opaque white, so a pixel sampled off
// the stored part shows. Each is drawn three frames running: the first is worked out from the
// source, later ones are drawn from copies made meanwhile.
TEST_F(Drawing, TrimmedFrameDrawsTheSamePixelsAsTheWholePicture) {
    struct Case {
        const char* what;
        Point position, anchor;
        float scaleX, scaleY, rotation;
        Rgb colour = {255, 255, 255};
        std::uint8_t opacity = 255;
    } cases[] = {
        {"centred", {100, 100}, {0.5f, 0.5f}, 1, 1, 0},
        {"fractional position", {100.25f, 200.75f}, {0.5f, 0.5f}, 1, 1, 0},
        {"anchor at lower left", {40, 50}, {0, 0}, 1, 1, 0},
        {"anchor at upper right", {300, 300}, {1, 1}, 1, 1, 0},
        {"partly off the picture", {2, 797}, {0.5f, 0.5f}, 1, 1, 0},
        {"left of the picture's edge", {-3.6f, 400}, {0.5f, 0.5f}, 1, 1, 0},
        {"mirrored", {200, 300}, {0.5f, 0.5f}, -1, 1, 0},
        {"quarter turn", {300, 400}, {0.3f, 0.6f}, 1, 1, 90},
        {"upside down and smaller", {210.5f, 333.3f}, {0.5f, 0.5f}, 0.8f, 0.8f, 180},
        {"scaled", {300, 400}, {0.5f, 0.5f}, 1.7f, 0.6f, 0},
        {"small", {120.7f, 640.2f}, {0.5f, 0.5f}, 0.4f, 0.4f, 0},
        {"stretched across the edge", {476, 420}, {0.5f, 0.5f}, 2.6f, 2.6f, -90},
        {"turned 37 degrees", {250, 250}, {0.5f, 0.5f}, 1.3f, 1.3f, 37},
        {"tinted and faded", {150.5f, 500}, {0.5f, 0.5f}, 1.5f, 1.5f, 90, {255, 120, 40}, 150},
    };
    TrimPair pair = trimPair();
    frame();  // opens the screen
    for (bool deviceBlends : {true, false}) {
        screen_->device().setBlendsItselfWhereItCan(deviceBlends);
        for (const Case& c : cases) {
            engine::FrameImage images[2][3];
            engine::Size sizes[2];
            engine::Rect boxes[2];
            for (int trimmed = 0; trimmed < 2; ++trimmed) {
                scene()->removeAllChildren();
                Sprite* sprite = Sprite::createWithFrame(trimmed ? pair.trimmed : pair.untrimmed);
                sprite->setPosition(c.position);
                sprite->setAnchor(c.anchor);
                sprite->setScale(c.scaleX, c.scaleY);
                sprite->setRotation(c.rotation);
                sprite->setColour(c.colour);
                sprite->setOpacity(c.opacity);
                scene()->addChild(sprite);
                sizes[trimmed] = sprite->contentSize();
                boxes[trimmed] = sprite->boundingBox();
                for (int drawn = 0; drawn < 3; ++drawn) {
                    images[trimmed][drawn] = frame();
                }
            }
            const std::string what = std::string(c.what) + (deviceBlends ? "" : ", SDL blending");
            EXPECT_EQ(sizes[1], (engine::Size{31, 20})) << what;
            EXPECT_EQ(sizes[0], sizes[1]) << what;
            EXPECT_EQ(boxes[0], boxes[1]) << what;
            for (int drawn = 0; drawn < 3; ++drawn) {
                EXPECT_TRUE(images[0][drawn].argb == images[1][drawn].argb)
                    << what << ", frame " << drawn;
            }
        }
    }
}

// Where the device works out SDL's stretch and turn itself, a trimmed frame is drawn from its
// stored part: no untrimmed picture is made for it.
TEST_F(Drawing, TrimmedFrameStretchedOrTurnedNeedsNoUntrimmedPictureWhereTheDeviceBlends) {
    TrimPair pair = trimPair();
    Sprite* sprite = Sprite::createWithFrame(pair.trimmed);
    sprite->setPosition(200.3f, 300.6f);
    sprite->setScale(0.8f);
    sprite->setRotation(180);
    scene()->addChild(sprite);
    for (int drawn = 0; drawn < 3; ++drawn) {
        frame();
        EXPECT_EQ(stats_.untrimmedPictures, 0) << "frame " << drawn;
    }
    EXPECT_GT(stats_.readyCopies, 0);
    sprite->setRotation(37);  // only SDL turns by any angle: from an untrimmed picture
    frame();
    EXPECT_EQ(stats_.untrimmedPictures, 1);
}

TEST_F(Drawing, BarOfATrimmedFrameCutsTheWholePictureNotTheStoredPart) {
    TrimPair pair = trimPair();
    // Cuts on whole pixels of the 31-pixel picture: in the margin left of the stored part (3 to
    // 12), inside it, at its right edge and past it.
    for (int cut : {2, 8, 12, 20}) {
        const float percentage = 100.0f * static_cast<float>(cut) / 31.0f;
        engine::FrameImage images[2];
        for (int trimmed = 0; trimmed < 2; ++trimmed) {
            scene()->removeAllChildren();
            auto* bar = engine::ProgressTimer::create(
                Sprite::createWithFrame(trimmed ? pair.trimmed : pair.untrimmed));
            bar->setType(engine::ProgressTimer::Type::Bar);
            bar->setMidpoint({0, 0.5f});
            bar->setBarChangeRate({1, 0});
            bar->setPercentage(percentage);
            bar->setPosition(200, 200);
            scene()->addChild(bar);
            images[trimmed] = frame();
        }
        EXPECT_TRUE(images[0].argb == images[1].argb) << "cut after pixel " << cut;
    }
}
