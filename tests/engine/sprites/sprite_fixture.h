#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/auto_release_pool.h"
#include "engine/platform/log.h"
#include "engine/render/bitmap_font.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/sprites/scene_renderer.h"

namespace sprites_testing {

// A picture of one colour, w x h, put in the texture cache under `key`, with a frame of the
// same name covering it.
inline engine::SpriteFramePtr solidFrame(const std::string& key, int width, int height,
                                         std::uint32_t argb) {
    std::vector<unsigned> pixels(width * height, argb);
    auto texture = engine::TextureCache::shared().add(
        key, engine::Texture::fromPixels(width, height, pixels.data(), key));
    auto frame = engine::SpriteFrame::wholeTexture(texture, key);
    engine::SpriteFrameCache::shared().addFrame(key, frame);
    return frame;
}

// Caches cleared and a fresh director around each test; pictures drawn by `frame()`.
class SpriteTest : public ::testing::Test {
protected:
    SpriteTest() {
        engine::Director::shared().reset();
        scene_ = engine::Scene::create();
        scene_->addRef();
    }
    ~SpriteTest() override {
        scene_->releaseRef();
        engine::Director::shared().reset();
        engine::SpriteFrameCache::shared().clear();
        engine::TextureCache::shared().clear();
        engine::BitmapFontCache::shared().clear();
    }

    engine::Scene* scene() { return scene_; }

    // Draws the scene headless and returns the frame.
    engine::FrameImage frame() {
        if (!screen_) {
            screen_ = engine::Screen::open({.headless = true});
        }
        engine::SceneRenderer renderer(*screen_);
        renderer.beginFrame();
        renderer.drawScene(*scene_);
        renderer.endFrame();
        stats_ = screen_->device().stats();
        return screen_->capture();
    }

    // The colour at a design point of a 480 x 800 frame, as 0xRRGGBB.
    static std::uint32_t at(const engine::FrameImage& image, float x, float y) {
        engine::Rgba c = image.at(static_cast<int>(x), static_cast<int>(800 - y));
        return static_cast<std::uint32_t>(c.r) << 16 | c.g << 8 | c.b;
    }

    engine::Scene* scene_ = nullptr;
    std::unique_ptr<engine::Screen> screen_;
    engine::RenderStats stats_;
};

}  // namespace sprites_testing
