#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/audio/recording_backend.h"
#include "engine/render/frame_image.h"
#include "engine/scene/node.h"

namespace engine {
class MenuItem;
class Screen;
}  // namespace engine

class CGameLayer;
class CGlobalData;
class CPlayerSprite;
class UserInfoBean;

namespace battle_test {

constexpr float kFrame = 1.0f / 60.0f;

// Depth-first over the subtree of `root` (root included), children in drawing order.
template <class Visit>
void forEachNode(engine::Node* root, Visit&& visit) {
    if (root == nullptr) {
        return;
    }
    visit(root);
    for (engine::Node* child : root->children()) {
        forEachNode(child, visit);
    }
}

// Every node of the subtree that is a T.
template <class T>
std::vector<T*> findAll(engine::Node* root) {
    std::vector<T*> found;
    forEachNode(root, [&](engine::Node* node) {
        if (auto* typed = dynamic_cast<T*>(node)) {
            found.push_back(typed);
        }
    });
    return found;
}

// The first node of the subtree that is a T, or null.
template <class T>
T* findFirst(engine::Node* root) {
    std::vector<T*> found = findAll<T>(root);
    return found.empty() ? nullptr : found.front();
}

// Every node of the subtree with the tag (bullets inside the batches included).
std::vector<engine::Node*> withTag(engine::Node* root, int tag);

// The menu items of the subtree whose normal picture is the named frame or image file.
std::vector<engine::MenuItem*> itemsShowing(engine::Node* root, const std::string& picture);

}  // namespace battle_test

// A battle built the way the game builds one, stepped in fixed 1/60 s frames.
//
// Each test gets a fresh data folder with a first-run save file and first-run settings, the
// generated art in the frame cache (the sheets the start screen loads), a recording audio
// backend, a seeded lrand48 and a reset director. openBattle() chooses the plane and the level
// as the menus do and runs the battle scene; the pre-start pop-up is then open over a paused
// battle, and tapStart() closes it through its start button.
//
// The game state (CGlobalData) lives for the whole process; CTest runs each test in a process of
// its own.
class BattleFixture : public ::testing::Test {
protected:
    static constexpr int kSeed = 20240601;

    BattleFixture();
    ~BattleFixture() override;
    void SetUp() override;
    void TearDown() override;

    static CGlobalData* data();
    // The shared player record (lives, bottles, gold, dollars), as every screen reads it.
    static UserInfoBean* record();

    // ----- the choices the menus make before a battle -----
    // The main menu's plane choice: the stored current plane, the selection, the upgrade levels.
    static void choosePlane(int planeId);
    // Level selection's choice (1 to 15), or the main menu's endless entry (16).
    static void chooseLevel(int levelId);

    // ----- the battle -----
    // Chooses the plane and the level, replaces the running scene with a new battle scene and
    // steps one frame: the battle is shown with the pre-start pop-up open. Returns the layer.
    CGameLayer* openBattle(int levelId = 1, int planeId = 1);
    // Taps the pre-start pop-up's start button; the battle runs from the next frame.
    void tapStart();
    // Taps a boost button of the open pre-start pop-up by its picture name, e.g.
    // "UI/prestart/btn_blood_normal.png".
    void tapBoost(const std::string& picture);
    // openBattle() and tapStart(), then the plane's entry flight (until it is flying).
    CGameLayer* startBattle(int levelId = 1, int planeId = 1);

    // The battle layer of the running scene, or null.
    CGameLayer* layer() const;
    CPlayerSprite* player() const;
    // The battle layer's child with the tag (a pop-up: 2550 revive, 2553 result), or null.
    engine::Node* layerChild(int tag) const;
    // The layer's children that are a T (enemies, bosses, pop-ups).
    template <class T>
    std::vector<T*> layerChildren() const {
        std::vector<T*> found;
        if (engine::Node* root = layerNode()) {
            for (engine::Node* child : root->children()) {
                if (auto* typed = dynamic_cast<T*>(child)) {
                    found.push_back(typed);
                }
            }
        }
        return found;
    }

    // ----- time -----
    static void step(int frames = 1);
    // Whole frames of `seconds` (rounded to the nearest frame).
    static void advance(float seconds);
    // Steps until `done()` holds, at most `seconds`; false when it never did.
    template <class Done>
    static bool advanceUntil(float seconds, Done done) {
        const long frames = std::lround(seconds / battle_test::kFrame);
        for (long frame = 0; frame < frames; ++frame) {
            if (done()) {
                return true;
            }
            step();
        }
        return done();
    }

    // ----- input, delivered at the start of the next frame, which these step -----
    static void touchDown(engine::Point at);
    static void touchMove(engine::Point at);
    static void touchUp(engine::Point at);
    static void tap(engine::Point at);
    // A tilt reading in g.
    static void tilt(float x, float y);
    static void pressBack();
    // Taps the middle of the item; false (and nothing tapped) when it is not shown.
    static bool tapItem(engine::MenuItem* item);
    // Taps the first shown item of the running scene whose normal picture has that name.
    bool tapItemShowing(const std::string& picture);

    // ----- what a player sees -----
    // Draws the running scene headless (480 x 800) and returns the picture; with a path, also
    // saves it there as a PNG.
    engine::FrameImage drawFrame(const std::string& pngPath = {});

    // ----- sound -----
    // How many effects or tracks of that file were played.
    int effectsPlayed(const std::string& file) const;
    engine::RecordingAudioBackend* audio() const { return audio_; }

    std::string folder_;

private:
    engine::Node* layerNode() const;

    engine::RecordingAudioBackend* audio_ = nullptr;
    std::unique_ptr<engine::Screen> screen_;
};
