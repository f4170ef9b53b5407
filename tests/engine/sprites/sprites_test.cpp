/*
 * Pins down how sprites, progress timers, labels and batches behave when their pictures are
 * swapped, missing or animated. The tests put made-up frames and textures into the shared caches
 * under the names the sprites then ask for, so no picture files are needed. The fixture also
 * diverts the log into a list, which lets a test count complaints. Caches and director are shared
 * by the whole process and reset by the base fixture, so a frame must be added before the sprite
 * that looks it up.
 */
#include "sprite_fixture.h"

#include <cmath>

#include "engine/actions/frame_animation.h"
#include "engine/sprites/labels.h"
#include "engine/sprites/progress_timer.h"
#include "engine/sprites/sprite.h"
#include "engine/sprites/sprite_batch.h"

using engine::Size;
using engine::Sprite;
using sprites_testing::solidFrame;

namespace {

class Sprites : public sprites_testing::SpriteTest {
protected:
    // Declared before `previous`, whose initialiser installs the sink that writes here, so the
    // list exists when the first line arrives.
    std::vector<std::string> logged;
    engine::LogSink previous = engine::setLogSink(
        [this](engine::LogLevel, const std::string& tag, const std::string& text) {
            logged.push_back(tag + ": " + text);
        });
    // Runs before the members and the base fixture go, so lines logged while the director and
    // caches are torn down cannot reach a destroyed `logged`.
    ~Sprites() override { engine::setLogSink(previous); }
};

}  // namespace

TEST_F(Sprites, ContentSizeIsTheFramesOriginalSizeAndFollowsTheShownFrame) {
    // A copy of the synthetic frame, so that its original size can be set apart from its 20 x 10
    // picture before it enters the cache.
    auto trimmed = std::make_shared<engine::SpriteFrame>(
        *engine::SpriteFrame::synthetic("Trimmed.png", 20, 10));
    trimmed->originalWidth = 84;
    trimmed->originalHeight = 67;
    engine::SpriteFrameCache::shared().addFrame("Trimmed.png", trimmed);
    engine::SpriteFrameCache::shared().addFrame(
        "Small.png", engine::SpriteFrame::synthetic("Small.png", 12, 24));
    Sprite* sprite = Sprite::createWithFrameName("Trimmed.png");
    EXPECT_EQ(sprite->contentSize(), (Size{84, 67}));
    EXPECT_EQ(sprite->anchor(), (engine::Point{0.5f, 0.5f}));
    sprite->setPosition(10, 20);
    sprite->setRotation(30);
    EXPECT_TRUE(sprite->setDisplayedFrameByName("Small.png"));
    EXPECT_EQ(sprite->contentSize(), (Size{12, 24}));
    EXPECT_EQ(sprite->displayedFrameName(), "Small.png");
    EXPECT_EQ(sprite->position(), (engine::Point{10, 20}));
    EXPECT_EQ(sprite->rotation(), 30);
}

TEST_F(Sprites, MissingPicturesGiveEmptySpritesAndOneLogLinePerName) {
    // Two missing names asked for three times each are six failed look-ups but two log lines; the
    // fourth request for Nowhere.png below adds none, and AlsoMissing.png makes the third.
    for (int i = 0; i < 3; ++i) {
        Sprite* fromFrame = Sprite::createWithFrameName("Nowhere.png");
        ASSERT_NE(fromFrame, nullptr);
        EXPECT_EQ(fromFrame->displayedFrame(), nullptr);
        EXPECT_EQ(fromFrame->contentSize(), (Size{0, 0}));
        Sprite* fromFile = Sprite::createWithFile("UI/no_such_file.png");
        ASSERT_NE(fromFile, nullptr);
        EXPECT_EQ(fromFile->texture(), nullptr);
    }
    EXPECT_EQ(logged.size(), 2u);
    Sprite* sprite = Sprite::createWithFrameName("Nowhere.png");
    EXPECT_FALSE(sprite->setDisplayedFrameByName("AlsoMissing.png"));
    EXPECT_EQ(logged.size(), 3u);
}

TEST_F(Sprites, ReinitialisingFromAFileChangesPictureAndSizeButKeepsTheRest) {
    solidFrame("UI/pic_bomb.png", 40, 60, 0xffffffff);
    solidFrame("UI/pic_bomb_complete.png", 44, 66, 0xffff0000);
    Sprite* gauge = Sprite::createWithFile("UI/pic_bomb.png");
    gauge->setScale(0.5f);
    auto* timer = engine::ProgressTimer::create(gauge);
    EXPECT_EQ(timer->contentSize(), (Size{40, 60}));
    EXPECT_TRUE(gauge->initWithFile("UI/pic_bomb_complete.png"));
    EXPECT_EQ(gauge->contentSize(), (Size{44, 66}));
    EXPECT_EQ(gauge->scaleX(), 0.5f);
    timer->setPercentage(100);
    EXPECT_EQ(timer->contentSize(), (Size{44, 66}));  // the timer follows its sprite
    EXPECT_EQ(timer->sprite()->texture(),
              engine::TextureCache::shared().find("UI/pic_bomb_complete.png"));
}

TEST_F(Sprites, ProgressPercentageIsClampedAndReadBack) {
    auto* timer = engine::ProgressTimer::create(Sprite::create());
    // NaN needs its own case: every ordered comparison with it is false, so a clamp made of plain
    // < and > tests would let it through.
    struct Case {
        float set, read;
    } cases[] = {{50, 50}, {99.5f, 99.5f}, {100, 100}, {130, 100}, {-4, 0}, {NAN, 0}};
    for (const Case& c : cases) {
        timer->setPercentage(c.set);
        EXPECT_EQ(timer->percentage(), c.read) << c.set;
    }
}

TEST_F(Sprites, EmptySpriteHostsAnAnimationAndGoesBackToShowingNothing) {
    engine::Director::shared().runWithScene(scene());
    engine::Director::shared().step(1.0f / 60);
    std::vector<engine::SpriteFramePtr> frames;
    for (int i = 1; i <= 3; ++i) {
        std::string name = "Explode01_0" + std::to_string(i) + ".png";
        engine::SpriteFrameCache::shared().addFrame(name,
                                                    engine::SpriteFrame::synthetic(name, 64, 64));
        frames.push_back(engine::SpriteFrameCache::shared().frameByName(name));
    }
    Sprite* effect = Sprite::create();
    effect->setContentSize(Size{300, 220});
    scene()->addChild(effect);
    effect->runAction(engine::Animate::create(engine::Animation::create(frames, 0.05f, true)));
    engine::Director::shared().step(1.0f / 60);
    EXPECT_EQ(effect->contentSize(), (Size{64, 64}));
    EXPECT_EQ(effect->displayedFrameName(), "Explode01_01.png");
    // Three frames of 0.05 s last 0.15 s; twelve steps of 1/60 s add 0.2 s, enough to pass the
    // end, where the effect must get back both its empty picture and the size set by hand.
    for (int i = 0; i < 12; ++i) {
        engine::Director::shared().step(1.0f / 60);
    }
    EXPECT_EQ(effect->displayedFrame(), nullptr);
    EXPECT_EQ(effect->contentSize(), (Size{300, 220}));
}

TEST_F(Sprites, LabelsMeasureTheirTextAndSurviveMissingFonts) {
    solidFrame("font/Number_32.png", 165, 19, 0xffffffff);
    // The width is the number of characters times the 15-unit cell: 7 x 15 = 105, then 2 x 15 = 30
    // for the shorter text.
    auto* atlas = engine::AtlasLabel::create("0000000", "font/Number_32.png", 15, 19, 47);
    EXPECT_EQ(atlas->contentSize(), (Size{105, 19}));
    atlas->setString("07");
    EXPECT_EQ(atlas->contentSize(), (Size{30, 19}));

    auto* noFont = engine::BitmapLabel::create("123", "font/missing.fnt");
    ASSERT_NE(noFont, nullptr);
    EXPECT_EQ(noFont->contentSize(), (Size{0, 0}));
    noFont->setString("45");
    EXPECT_EQ(noFont->string(), "45");

    auto* ttf = engine::TtfLabel::create("gold:120", "Arial", 22);
    // Loose bounds, as the exact metrics depend on the font found for the name.
    EXPECT_GT(ttf->contentSize().width, 40);
    EXPECT_GT(ttf->contentSize().height, 15);
    float oneLine = ttf->contentSize().height;
    ttf->setString("gold:120\nusd:7");
    EXPECT_GT(ttf->contentSize().height, oneLine * 1.5f);
    ttf->setString("");
    EXPECT_EQ(ttf->contentSize(), (Size{0, 0}));
}

TEST_F(Sprites, BatchOfAMissingTextureStillHoldsItsChildren) {
    auto* batch = engine::SpriteBatch::create("bullet/Absent.png");
    ASSERT_NE(batch, nullptr);
    Sprite* bullet = Sprite::create();
    // Z order and tag must be stored with the child even though the batch has no texture.
    batch->addChild(bullet, 31, 40000);
    EXPECT_EQ(batch->childByTag(40000), bullet);
    EXPECT_EQ(bullet->zOrder(), 31);
}
