// The battle's two cloud rows: the low row drifts under the planes, the high row sends one big
// cloud at a time over them. Clouds are built once and recycled above the screen.

#include "battle/battle_layout.h"
#include "battle/game_layer.h"
#include "battle/number_text.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/sprites/sprite.h"
#include "state/random_unit.h"

using namespace battle_layout;

namespace {

constexpr int kMaxClouds = 32;
constexpr int kLowCloudFrames = 4;  // the low row repeats the first four pictures
constexpr unsigned char kHighCloudOpacity = 170;

float drawn(double scale, double offset) {
    return static_cast<float>(randomUnit() * scale + offset);
}

// The random part of a cloud's look, in the order the draws are taken: speed, scale, rotation,
// then x; y is the caller's draw.
float restyle(CLOUD_DATA& cloud, float speedBase, float scaleBase, float width) {
    cloud.speed = drawn(speedBase, speedBase);
    cloud.sprite->setScale(drawn(scaleBase, scaleBase));
    cloud.sprite->setRotation(static_cast<float>(static_cast<int>(randomUnit() * 4) * 90));
    return drawn(width, 0);
}

constexpr float kHighSpeed = 300, kHighScale = 1.5f;
constexpr float kLowSpeed = 100, kLowScale = 0.25f;

bool hasLeftScreen(const CLOUD_DATA& cloud) {
    return cloud.sprite->position().y < -(cloud.sprite->contentSize().height * 0.5f);
}

void drift(CLOUD_DATA& cloud, float dt) {
    cloud.sprite->setPosition(cloud.sprite->position() + cloud.dir * (cloud.speed * dt));
}

}  // namespace

void CGameLayer::buildHighClouds() {
    for (int i = 0; i < kMaxClouds; ++i) {
        engine::SpriteFramePtr frame = frameCache->frameByName(numberText("Cloud_%02d.png", i + 1));
        if (!frame) {
            break;
        }
        CLOUD_DATA cloud;
        cloud.dir = {0, -1};
        cloud.sprite = engine::Sprite::createWithFrame(frame);
        cloud.sprite->setOpacity(kHighCloudOpacity);
        const float x = restyle(cloud, kHighSpeed, kHighScale, winSize.width);
        cloud.active = false;
        cloud.sprite->setPosition(x, winSize.height + cloud.sprite->contentSize().height);
        addChild(cloud.sprite, kHighCloudZOrder);
        highClouds.push_back(cloud);
    }
    if (!highClouds.empty()) {
        highClouds.front().active = true;
    }
}

void CGameLayer::buildLowClouds() {
    for (int j = 0; j < kMaxClouds; ++j) {
        engine::SpriteFramePtr frame =
            frameCache->frameByName(numberText("Cloud_%02d.png", j % kLowCloudFrames + 1));
        if (!frame) {
            break;
        }
        CLOUD_DATA cloud;
        cloud.dir = {0, -1};
        cloud.sprite = engine::Sprite::createWithFrame(frame);
        const float x = restyle(cloud, kLowSpeed, kLowScale, winSize.width);
        cloud.active = true;
        // Anywhere up to a screen above the top, so that some are in sight from the start.
        cloud.sprite->setPosition(x, drawn(winSize.height * 2, 0));
        addChild(cloud.sprite, kLowCloudZOrder);
        lowClouds.push_back(cloud);
    }
}

void CGameLayer::moveCloud(float dt) {
    for (size_t i = 0; i < highClouds.size(); ++i) {
        CLOUD_DATA& cloud = highClouds[i];
        if (!cloud.active) {
            continue;
        }
        drift(cloud, dt);
        if (hasLeftScreen(cloud)) {
            const float x = restyle(cloud, kHighSpeed, kHighScale, winSize.width);
            cloud.sprite->setPosition(x, winSize.height + cloud.sprite->contentSize().height);
            cloud.active = false;
            highClouds[(i + 1) % highClouds.size()].active = true;
        }
        break;  // at most one high cloud is active
    }
    for (CLOUD_DATA& cloud : lowClouds) {
        if (!cloud.active) {
            continue;
        }
        drift(cloud, dt);
        if (hasLeftScreen(cloud)) {
            const float x = restyle(cloud, kLowSpeed, kLowScale, winSize.width);
            const float above = winSize.height + cloud.sprite->contentSize().height;
            cloud.sprite->setPosition(x, drawn(winSize.height, above));
        }
    }
}
