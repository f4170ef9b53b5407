#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/render/frame_image.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {
class MenuItem;
class Screen;
class SceneRenderer;
}  // namespace engine

// Where every test of the game starts: what a fresh install has when the game starts, and a
// player's hands.
//
// Each test gets a data folder of its own holding a first-run save file and an empty settings
// store, lrand48 seeded with kSeed, and the director set up as the game's launch sets it (the
// design size, exact fit, 1/60 s frames), headless and stepped in fixed 1/60 s frames. Nothing
// is drawn unless the test asks for it with drawFrames().
//
// Input goes through the director's injection (what the launcher's --script uses), in design
// points with the origin at the bottom left. Each input helper injects its event and then
// steps the one frame that delivers it.
class GameFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr long kSeed = 20240601;

    GameFixture();
    ~GameFixture() override;
    void SetUp() override;
    void TearDown() override;

    static engine::Director& director() { return engine::Director::shared(); }
    const std::string& dataFolder() const { return dataFolder_; }

    // ---- time ----
    static void advanceFrames(int frames = 1);
    // As many whole frames as come closest to the time.
    static void advanceSeconds(float seconds);
    // Steps until `done` holds, for at most `seconds`; false when it never did.
    static bool advanceUntil(float seconds, const std::function<bool()>& done);

    // ---- scenes ----
    // Runs the scene in place of the running one and steps the frame in which it enters.
    static void runScene(engine::Scene* scene);
    static engine::Scene* runningScene() { return director().runningScene(); }

    // ---- hands ----
    static void touchDown(engine::Point at, int id = 0);
    static void touchMove(engine::Point at, int id = 0);
    static void touchUp(engine::Point at, int id = 0);
    // Down and up at the same place, in one frame.
    static void tap(engine::Point at, int id = 0);
    // Down at `from`, `moves` frames of moves along the straight line to `to`, then up there.
    static void drag(engine::Point from, engine::Point to, int moves = 10, int id = 0);
    // A tap on the middle of the item, as a player would make it: whatever lies above the item
    // and takes touches first gets it first. False (and no tap) when the item is missing or not
    // shown (it or an ancestor hidden, or not in the running scene).
    static bool tapMenuItem(const engine::MenuItem* item);
    // The same on the first shown, enabled item of the running scene that `matches` accepts.
    static bool tapMenuItem(const std::function<bool(const engine::MenuItem&)>& matches);
    // A tilt reading in g (x to the right, y up).
    static void tilt(float ax, float ay);
    static void pressBack();
    static void goToBackground();
    static void comeToForeground();

    // ---- looking at the running scene's tree (depth first, in children order) ----
    static engine::Node* findByTag(int tag);
    static std::vector<engine::Node*> findAllByTag(int tag);
    template <class T>
    static T* findByType() {
        std::vector<T*> all = findAllByType<T>();
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    static std::vector<T*> findAllByType() {
        std::vector<T*> found;
        visitTree([&found](engine::Node& node) {
            if (auto* typed = dynamic_cast<T*>(&node)) {
                found.push_back(typed);
            }
        });
        return found;
    }
    // Calls `visit` on every node of the running scene's tree, the scene first.
    static void visitTree(const std::function<void(engine::Node&)>& visit);

    // ---- what the player sees ----
    // Draws every frame from now on into an off-screen surface of the design size.
    void drawFrames();
    // The last frame drawn (empty before drawFrames() and a step).
    engine::FrameImage lastFrame();

private:
    std::string dataFolder_;
    std::unique_ptr<engine::Screen> screen_;
    std::unique_ptr<engine::SceneRenderer> renderer_;
};
