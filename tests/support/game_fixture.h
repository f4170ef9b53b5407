#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/recording_backend.h"
#include "engine/math/geometry.h"
#include "engine/render/frame_image.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/sprites/labels.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite_menu_item.h"

namespace engine {
class SettingsStore;
class Screen;
class SceneRenderer;
}  // namespace engine

namespace engine::testing {
class LogCapture;
}

class TempFolder;
class UserInfoBean;

// Where every test of the game starts: what a fresh install has when the game starts, and a
// player's hands and eyes.
//
// Each test gets a data folder of its own holding a first-run save file and an empty settings
// store, lrand48 seeded with kSeed, a recording audio backend, and the director set up as the
// game's launch sets it (the design size, exact fit, 1/60 s frames), headless and stepped in
// fixed 1/60 s frames. Nothing is drawn unless the test asks for it with drawFrames().
//
// A gtest binary runs all its tests in one process, so SetUp also puts back what an earlier
// test may have left in the process-wide objects: the game state, the shared player record and
// plane list, the screen facts (Global), the sprite-frame and texture caches, the audio
// volumes, the settings store and the save-store connection. TearDown ends the statistics
// upload a test may have started and lets the next test's run again.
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
    // The running scene's first layer, or null.
    static engine::Node* runningLayer();
    template <class T>
    static bool showing() {
        return dynamic_cast<T*>(runningLayer()) != nullptr;
    }
    // What the start screen loads: the screen facts (Global) and its nine sheets.
    static void loadLikeStartScreen();
    // The start screen's loading, then a new main menu runs.
    static void openMainMenu();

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
    // A tap on the item; the test fails when the item is missing or not shown.
    static void tapItem(const engine::MenuItem* item);
    // A tap on the menu item tagged `tag` under `root`; the test fails when there is none or it
    // is not shown.
    static void tapItem(engine::Node* root, int tag);
    // Taps the first shown item of the running scene whose normal picture is the named frame or
    // image file; false when there is none.
    static bool tapItemShowing(const std::string& picture);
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
    // Every node of the running scene's tree that passes the test.
    static std::vector<engine::Node*> findAll(const std::function<bool(engine::Node*)>& test);
    // Every node of type T under root (root included) that `match` accepts, in tree order.
    template <class T>
    static std::vector<T*> findAll(engine::Node* root, const std::function<bool(T*)>& match = {}) {
        std::vector<T*> found;
        if (root) {
            collect<T>(*root, match, found);
        }
        return found;
    }
    template <class T>
    static T* find(engine::Node* root, const std::function<bool(T*)>& match = {}) {
        std::vector<T*> found = findAll<T>(root, match);
        return found.empty() ? nullptr : found.front();
    }
    // The first sprite of the running scene showing the frame of that name, or null.
    static engine::Node* findFrame(const std::string& frameName);
    // The first menu item of the running scene whose normal picture shows that frame, or null.
    static engine::MenuItem* findButton(const std::string& frameName);
    // The sprites under root showing the picture, and the buttons whose picture it is.
    static std::vector<engine::Sprite*> spritesShowing(engine::Node* root,
                                                       const std::string& picture);
    static std::vector<engine::SpriteMenuItem*> buttonsShowing(engine::Node* root,
                                                               const std::string& frame);
    // True when `node` is `root` or lies in its subtree.
    static bool isWithin(const engine::Node* node, const engine::Node* root);

    // The text of the label on the one sprite under root showing the picture, or "" when there
    // is no such label.
    static std::string figureBeside(engine::Node* root, const std::string& picture);

    // ---- what the player hears ----
    engine::RecordingAudioBackend* audio() const { return audio_; }
    // How many times the effect was played.
    int effectsPlayed(const std::string& file) const;
    // How many button clicks were played.
    int clicks() const;

    // ---- what is stored ----
    // Makes the save file refuse every change of one table's rows from now on.
    static void refuseUpdatesOf(const std::string& table);
    // The settings as the settings file holds them, read again as at the next start of the app.
    static engine::SettingsStore& storedSettings();
    // The player's record as the save file holds it.
    static UserInfoBean storedRecord();
    // The error lines the log took with the tag.
    static int errorsFrom(const engine::testing::LogCapture& log, const std::string& tag);

    // ---- what the player sees ----
    // Draws every frame from now on into an off-screen surface of the design size.
    void drawFrames();
    // The last frame drawn (empty before drawFrames() and a step).
    engine::FrameImage lastFrame();
    // Saves a picture of the running scene as `name`.png in build/screenshots for people to
    // look at, and checks that each button under `root` that can be tapped is drawn where its
    // tap lands: the frame differs there from one drawn without `root`.
    void saveAndCheckButtons(engine::Node* root, const std::string& name);

private:
    template <class T>
    static void collect(engine::Node& node, const std::function<bool(T*)>& match,
                        std::vector<T*>& found) {
        if (auto* typed = dynamic_cast<T*>(&node); typed && (!match || match(typed))) {
            found.push_back(typed);
        }
        for (engine::Node* child : node.children()) {
            collect<T>(*child, match, found);
        }
    }
    // What SetUp and TearDown put back for the next test of the process.
    static void resetProcessState();

    std::unique_ptr<TempFolder> folder_;
    std::string dataFolder_;
    engine::RecordingAudioBackend* audio_ = nullptr;
    std::unique_ptr<engine::Screen> screen_;
    std::unique_ptr<engine::SceneRenderer> renderer_;
};
