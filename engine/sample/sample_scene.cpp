/*
 * Shows many of the engine's features in one moving scene: a layer of animated pieces with a layer
 * of controls above it. The animated layer creates its pieces once in init and keeps pointers to
 * those that its per-frame step must change; the enemies and the star run on repeating actions
 * instead. Clouds and bullets move by elapsed time, while the plane, the score and the gauges
 * follow a count of frames, so their pace depends on the frame rate.
 */
#include "engine/sample/sample_scene.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/actions/composite_actions.h"
#include "engine/actions/frame_animation.h"
#include "engine/actions/interval_actions.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/sample/sample_assets.h"
#include "engine/sample/sample_controls.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/sprites/labels.h"
#include "engine/sprites/progress_timer.h"
#include "engine/sprites/sprite.h"
#include "engine/sprites/sprite_batch.h"

namespace engine::sample {
namespace {

constexpr int kClouds = 6;
// Twelve for each of the three streams.
constexpr int kBullets = 36;

// Moves the scene's pieces every frame.
class SampleLayer : public Layer {
public:
    static SampleLayer* create() { return createAutoReleased<SampleLayer>(); }

    bool init() override {
        if (!Layer::init()) {
            return false;
        }
        addSky();
        addBullets();
        addPlanes();
        addStar();
        addHud();
        // Scheduled after all pieces exist, because move uses their pointers without checking them
        // for null.
        schedule("sample.move", [this](float dt) { move(dt); });
        return true;
    }

private:
    // The night sky, its horizon and the drifting clouds.
    void addSky() {
        Size window = Director::shared().winSize();
        addChild(ColourLayer::create(Rgba{18, 32, 64, 255}), -10);
        addChild(ColourLayer::create(Rgba{40, 70, 110, 255}, window.width, 260), -9);
        for (int i = 0; i < kClouds; ++i) {
            Sprite* cloud = Sprite::createWithFrameName("sample_cloud.png");
            cloud->setOpacity(170);
            // Scales of 1, 1.25 and 1.5 in turn; the uneven steps below spread the clouds from
            // (60, 120) to (425, 705).
            cloud->setScale(1.0f + 0.25f * (i % 3));
            cloud->setPosition(60.0f + i * 73.0f, 120.0f + i * 117.0f);
            addChild(cloud, -5);
            clouds_.push_back(cloud);
        }
    }

    // Three streams of bullets in one batch.
    void addBullets() {
        // One batch draws from one texture, so whatever is added to it must come from the sample
        // sheet, as the bullet frame does.
        bullets_ = SpriteBatch::create(kSampleTexture);
        addChild(bullets_, 5);
        for (int i = 0; i < kBullets; ++i) {
            Sprite* bullet = Sprite::createWithFrameName("sample_bullet.png");
            // i % 3 - 1 gives -1, 0 or 1, which puts the streams at x 180, 200 and 220 with tilts
            // of -8, 0 and 8 degrees. Bullets of one stream start 3 * 18 = 54 apart. The tilt is
            // also what move uses to tell the streams apart.
            bullet->setPosition(200.0f + (i % 3 - 1) * 20.0f, 200.0f + i * 18.0f);
            bullet->setRotation((i % 3 - 1) * 8.0f);
            bullets_->addChild(bullet, i % 2);
        }
    }

    // The player's plane with its shadow, and three turning enemies (one tinted as if hit).
    void addPlanes() {
        plane_ = Sprite::createWithFrameName("sample_plane.png");
        plane_->setPosition(240, 170);
        plane_->setScale(1.5f);
        addChild(plane_, 10);
        // As a child of the plane it moves along with it, and its scale multiplies with the
        // plane's: 1.5 * 0.6 = 0.9. The same picture in black at low opacity serves as the shadow.
        Sprite* shadow = Sprite::createWithFrameName("sample_plane.png");
        shadow->setColour(Rgb{0, 0, 0});
        shadow->setOpacity(90);
        shadow->setScale(0.6f);
        shadow->setYAxisRotation(20);
        shadow->setPosition(44, -6);
        plane_->addChild(shadow, -1);  // under the plane's own picture

        for (int i = 0; i < 3; ++i) {
            Sprite* enemy = Sprite::createWithFrameName("sample_enemy.png");
            enemy->setPosition(110.0f + i * 130.0f, 600.0f - (i % 2) * 50.0f);
            enemy->setRotation(-20.0f + i * 20.0f);
            if (i == 1) {
                enemy->setColour(Rgb{255, 120, 120});  // a hit flash tint
            }
            // A full turn ends at the angle where it began, so the repeats join without a jump.
            // The middle enemy turns the other way.
            enemy->runAction(RepeatForever::create(RotateBy::create(4.0f, i == 1 ? -360 : 360)));
            addChild(enemy, 8);
        }
    }

    // A star pulsing through its four frames.
    void addStar() {
        // Starts without a picture; the animation supplies the frames. Four at 0.1 seconds each
        // make a cycle of 0.4 seconds.
        Sprite* star = Sprite::create();
        std::vector<SpriteFramePtr> frames;
        for (const char* name : {"sample_star_01.png", "sample_star_02.png", "sample_star_03.png",
                                 "sample_star_04.png"}) {
            frames.push_back(SpriteFrameCache::shared().frameByName(name));
        }
        star->runAction(RepeatForever::create(Animate::create(Animation::create(frames, 0.1f))));
        star->setPosition(420, 470);
        star->setScale(2);
        addChild(star, 9);
    }

    // The score in the bitmap font, a counter of atlas digits, the title in TrueType, a bar
    // and a radial gauge.
    void addHud() {
        Size window = Director::shared().winSize();
        Sprite* hud = Sprite::create();  // holds the HUD's pieces
        addChild(hud, 20);
        score_ = BitmapLabel::create("SCORE 0000000", kSampleFont);
        // Anchored at its left end, so the start of the text stays in place when its width
        // changes.
        score_->setAnchor(Point{0, 0.5f});
        score_->setPosition(12, window.height - 24);
        hud->addChild(score_);
        digits_ = AtlasLabel::create("00", kSampleDigits, 15, 19, '/');
        digits_->setPosition(window.width - 40, window.height - 24);
        hud->addChild(digits_);
        TtfLabel* title = TtfLabel::create("Engine sample", "Arial", 22);
        title->setPosition(window.width / 2, window.height - 62);
        title->setColour(Rgb{200, 230, 255});
        hud->addChild(title);

        // A darkened copy at the same place as the progress bar, so the part not yet filled
        // remains visible.
        Sprite* barBack = Sprite::createWithFrameName("sample_bar.png");
        barBack->setColour(Rgb{60, 60, 60});
        barBack->setPosition(window.width / 2, 40);
        hud->addChild(barBack);
        bar_ = ProgressTimer::create(Sprite::createWithFrameName("sample_bar.png"));
        bar_->setType(ProgressTimer::Type::Bar);
        // The midpoint at the left edge, with change along x only, makes the bar grow from left to
        // right at full height.
        bar_->setMidpoint(Point{0, 0.5f});
        bar_->setBarChangeRate(Point{1, 0});
        bar_->setPosition(window.width / 2, 40);
        hud->addChild(bar_);
        ring_ = ProgressTimer::create(Sprite::createWithFrameName("sample_ring.png"));
        ring_->setType(ProgressTimer::Type::Radial);
        ring_->setPosition(60, 90);
        hud->addChild(ring_);
    }

    void move(float dt) {
        ++frame_;
        Size window = Director::shared().winSize();
        for (size_t i = 0; i < clouds_.size(); ++i) {
            Point at = clouds_[i]->position();
            // Each cloud is faster than the one before, from 30 units a second for the first to 80
            // for the last.
            at.y -= (30.0f + 10.0f * i) * dt;
            if (at.y < -60) {
                // The distance is added, not a fixed height set, so whatever the cloud overshot is
                // kept: in a window 800 high, -61 becomes 859. That is beyond the top edge, as the
                // cloud left beyond the bottom one.
                at.y += window.height + 120;
            }
            clouds_[i]->setPosition(at);
        }
        // Swings between x 120 and 360, once in about 314 frames.
        float planeX = 240 + 120 * std::sin(frame_ * 0.02f);
        plane_->setPosition(planeX, 170);
        for (Node* bullet : bullets_->children()) {
            Point at = bullet->position();
            at.y += 480 * dt;
            if (at.y > window.height + 10) {
                // The tilt set in addBullets names the stream: -8 / 8 * 20 puts the bullet 20 to
                // the left of the plane. Changing the tilt there without the 8 here would shift
                // the streams. Between restarts only y changes, so a bullet keeps the x the plane
                // had when it set out.
                at = Point{planeX + (bullet->rotation() / 8.0f) * 20.0f, 200};
            }
            bullet->setPosition(at);
        }
        char text[32];
        std::snprintf(text, sizeof text, "SCORE %07d", frame_ * 10);
        score_->setString(text);
        // Goes up once every 60 frames, which is a second at 60 frames a second, and returns to 00
        // after 99.
        std::snprintf(text, sizeof text, "%02d", frame_ / 60 % 100);
        digits_->setString(text);
        // The remainder runs from 0 to 120, so the bar goes from 0 to 100 percent and starts over:
        // frame 60 gives 50. The ring takes 101 frames a round and starts 40 ahead, so the two are
        // rarely in step.
        bar_->setPercentage(static_cast<float>(frame_ % 121) / 1.2f);
        ring_->setPercentage(static_cast<float>((frame_ + 40) % 101));
    }

    int frame_ = 0;
    // These pointers do not keep their nodes alive; the node tree does. A piece taken out of the
    // tree must also be dropped here, or move would go on using it.
    std::vector<Sprite*> clouds_;
    SpriteBatch* bullets_ = nullptr;
    Sprite* plane_ = nullptr;
    BitmapLabel* score_ = nullptr;
    AtlasLabel* digits_ = nullptr;
    ProgressTimer* bar_ = nullptr;
    ProgressTimer* ring_ = nullptr;
};

}  // namespace

Scene* createSampleScene() {
    // Must come first: the layers look up their frames and the bitmap font by name while they are
    // being built.
    installSampleAssets();
    Scene* scene = Scene::create();
    if (scene) {
        scene->addChild(SampleLayer::create());
        Layer* controls = Layer::create();
        addSampleControls(controls);
        scene->addChild(controls, 1);
    }
    return scene;
}

}  // namespace engine::sample
