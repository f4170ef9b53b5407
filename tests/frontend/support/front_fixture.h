#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/recording_backend.h"
#include "engine/math/geometry.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {
class MenuItem;
}

// Runs the front end's real screens headless: a fresh data folder, the generated assets, a
// recording audio backend, srand48 seeded and the director stepped in fixed 1/60 s frames.
class FrontTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;

    // The save file with its first-run rows, as the start screen leaves it.
    void createFirstRunSave();
    // The screen facts and the nine sheets, as the start screen leaves them.
    void loadLikeStartScreen();
    // createFirstRunSave and loadLikeStartScreen, then the scene runs (one frame).
    void runScene(engine::Scene* scene);
    // Both preparations, then a new main menu runs.
    void openMainMenu();

    void step(int frames = 1);
    void advance(float seconds);

    // Input at design points, delivered in the next frame.
    void tap(engine::Point at);
    // Down at `from`, `steps` moves to `to`, up there, one frame each.
    void drag(engine::Point from, engine::Point to, int steps = 4);
    // Taps the centre of a menu item as the finger would (through every transform).
    void tapItem(const engine::MenuItem* item);
    void pressBack();

    engine::Scene* running() const { return engine::Director::shared().runningScene(); }

    // Every node of the running scene's tree, depth first, that passes the test.
    std::vector<engine::Node*> findAll(const std::function<bool(engine::Node*)>& test) const;
    template <class T>
    T* find() const {
        std::vector<engine::Node*> found =
            findAll([](engine::Node* node) { return dynamic_cast<T*>(node) != nullptr; });
        return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
    }
    template <class T>
    std::vector<T*> findAllOf() const {
        std::vector<T*> all;
        for (engine::Node* node :
             findAll([](engine::Node* node) { return dynamic_cast<T*>(node) != nullptr; })) {
            all.push_back(dynamic_cast<T*>(node));
        }
        return all;
    }
    // The first node showing the sprite frame of that name.
    engine::Node* findFrame(const std::string& frameName) const;
    // The menu item whose normal picture shows that frame.
    engine::MenuItem* findButton(const std::string& frameName) const;

    // Makes the save file refuse every change of one table's rows from now on.
    void refuseUpdatesOf(const std::string& table);

    const engine::RecordingAudioBackend& audio() const { return *audio_; }
    int clicks() const;

    std::string folder_;

private:
    engine::RecordingAudioBackend* audio_ = nullptr;
};
