#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/touch_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine::ui_testing {

constexpr float kFrame = 1.0f / 60.0f;

// A full-screen layer that claims every touch at its priority and notes what it saw, like the
// battle layer (priority 0, swallowing) or the main menu's layer (not swallowing).
class TouchLog : public Layer {
public:
    static TouchLog* make(int priority, bool swallows) {
        auto* layer = new TouchLog;
        layer->init();
        layer->registerForTouches(priority, swallows);
        layer->autoRelease();
        return layer;
    }
    bool onTouchBegan(const Touch&) override {
        seen.push_back("began");
        return true;
    }
    void onTouchEnded(const Touch&) override { seen.push_back("ended"); }
    void onTouchCancelled(const Touch&) override { seen.push_back("cancelled"); }

    std::vector<std::string> seen;
};

// A director running one scene; touches go straight into the dispatcher.
class UiTest : public ::testing::Test {
public:
    UiTest() {
        Director::shared().reset();
        scene_ = Scene::create();
        Director::shared().runWithScene(scene_);
        step();
    }
    ~UiTest() override { Director::shared().reset(); }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Director::shared().step(kFrame);
        }
    }

    void down(Point p, int id = 0) { TouchDispatcher::shared().touchBegan(id, p); }
    void move(Point p, int id = 0) { TouchDispatcher::shared().touchMoved(id, p); }
    void up(Point p, int id = 0) { TouchDispatcher::shared().touchEnded(id, p); }
    void cancel(Point p, int id = 0) { TouchDispatcher::shared().touchCancelled(id, p); }
    void tap(Point p, int id = 0) {
        down(p, id);
        up(p, id);
    }

    // A plain node of the given size, standing in for a picture.
    static Node* box(float width, float height) {
        Node* node = Node::create();
        node->setContentSize(Size{width, height});
        return node;
    }

    Scene* scene_ = nullptr;
};

}  // namespace engine::ui_testing
