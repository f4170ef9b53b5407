#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/auto_release_pool.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine::testing {

constexpr float kFrame = 1.0f / 60.0f;

// A director with one running scene, torn down after each test.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() { restartEngine(); }

    // Forgets everything and starts again with a fresh running scene.
    void restartEngine() {
        Director::shared().reset();
        scene_ = Scene::create();
        Director::shared().runWithScene(scene_);
        step();
    }
    ~EngineTest() override { Director::shared().reset(); }

    Director& director() { return Director::shared(); }
    Scene* scene() { return scene_; }
    void step(int frames = 1, float dt = kFrame) { Director::shared().stepFrames(frames, dt); }

    // Nodes write here; it outlives every node of the test (torn down in this destructor).
    std::vector<std::string> journal_;
    std::map<std::string, bool> destroyed_;
    Scene* scene_ = nullptr;
};

// A node that writes what happens to it into a shared journal, and whose hooks can be given
// extra work.
class JournalNode : public Node {
public:
    static JournalNode* make(std::vector<std::string>* journal, std::string name) {
        auto* node = new JournalNode();
        node->journal_ = journal;
        node->name_ = std::move(name);
        node->autoRelease();
        return node;
    }
    ~JournalNode() override {
        if (destroyed_) {
            *destroyed_ = true;
        }
        note("destroyed");
    }

    void onEnter() override {
        note("enter");
        if (whenEntering)
            whenEntering(this);
        Node::onEnter();
    }
    void onExit() override {
        note("exit");
        if (whenExiting)
            whenExiting(this);
        Node::onExit();
    }
    void cleanup() override {
        note("cleanup");
        Node::cleanup();
    }
    void tickUpdate(float) {
        note("update");
        if (whenUpdating)
            whenUpdating(this);
    }

    void note(const std::string& what) {
        if (journal_)
            journal_->push_back(name_ + " " + what);
    }
    void watchDestruction(bool* flag) { destroyed_ = flag; }

    std::function<void(JournalNode*)> whenEntering;
    std::function<void(JournalNode*)> whenExiting;
    std::function<void(JournalNode*)> whenUpdating;

private:
    std::vector<std::string>* journal_ = nullptr;
    std::string name_;
    bool* destroyed_ = nullptr;
};

}  // namespace engine::testing
