/*
 * Gives each test a save folder of its own and a freshly reset engine, then plays the part of the
 * player one fixed frame at a time. The director, the settings store and the database are shared
 * by the whole process, so they are reset both before and after a test. Input helpers inject an
 * event and step a frame, so its effect can be checked as soon as they return. Lookups all go
 * through visitTree(), and the node pointers they return own nothing.
 */
#include "support/game_fixture.h"

#include <stdlib.h>

#include <cmath>
#include <filesystem>

#include "engine/platform/file_utils.h"
#include "engine/render/screen.h"
#include "engine/sprites/scene_renderer.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/menu_item.h"
#include "frontend/app_delegate.h"
#include "store/db_util.h"
#include "vorlenk/build_config.h"

namespace {

// Every node of the subtree, the root first, depth first in children order.
void walk(engine::Node& node, const std::function<void(engine::Node&)>& visit) {
    visit(node);
    for (engine::Node* child : node.children()) {
        walk(*child, visit);
    }
}

// Shown as a player would see it: in the running scene, it and every ancestor visible.
bool isShown(const engine::Node& node) {
    return node.isRunning() && node.isVisibleInTree();
}

}  // namespace

// Defined here, where Screen and SceneRenderer are complete types: the header only declares them,
// and a unique_ptr needs the full type to destroy its object.
GameFixture::GameFixture() = default;
GameFixture::~GameFixture() = default;

void GameFixture::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vorlenk-game-XXXXXX").string();
    // mkdtemp() writes the unique name over the X's in place, so `pattern` holds the real path
    // afterwards. The slash added next lets tests append a file name directly.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dataFolder_ = pattern + "/";
    engine::FileUtils::setWritablePath(dataFolder_);
    engine::FileUtils::setAssetRoot(vorlenk::build::kBuildAssetDir);
    engine::SettingsStore::resetShared();
    // Drops the database an earlier test in this process may have left open, before initDB() makes
    // the new one.
    DBUtil::closeDB();
    DBPATH.clear();
    director().reset();
    AppDelegate::applyEngineSettings();
    ASSERT_EQ(DBUtil::initDB(), 0) << "the first-run save file could not be made";
    // Seeded last, so that random numbers drawn by the steps above cannot shift the sequence a
    // test sees.
    srand48(kSeed);
}

void GameFixture::TearDown() {
    // The order matters: the director holds a plain pointer to the renderer, and the renderer was
    // built on the screen, so each goes before what it uses. The database is closed before its
    // folder is deleted.
    director().reset();
    renderer_.reset();
    screen_.reset();
    DBUtil::closeDB();
    DBPATH.clear();
    engine::SettingsStore::resetShared();
    std::error_code ignored;
    // The error_code form does not throw, so a folder that cannot be removed does not fail the
    // test.
    std::filesystem::remove_all(dataFolder_, ignored);
}

void GameFixture::advanceFrames(int frames) {
    director().stepFrames(frames, kFrame);
}

void GameFixture::advanceSeconds(float seconds) {
    // Rounded, since a float quotient just under a whole number would lose a frame if cut off. A
    // time under half a frame, such as 0.005 s, steps nothing.
    advanceFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

bool GameFixture::advanceUntil(float seconds, const std::function<bool()>& done) {
    for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) {
        // Checked before each step, so a condition that already holds costs no frame.
        if (done()) {
            return true;
        }
        advanceFrames();
    }
    // One last check for the final step: 0.1 s gives 6 steps and up to 7 checks.
    return done();
}

void GameFixture::runScene(engine::Scene* scene) {
    director().runWithScene(scene);
    advanceFrames();
}

void GameFixture::touchDown(engine::Point at, int id) {
    director().injectTouchDown(at, id);
    advanceFrames();
}

void GameFixture::touchMove(engine::Point at, int id) {
    director().injectTouchMove(at, id);
    advanceFrames();
}

void GameFixture::touchUp(engine::Point at, int id) {
    director().injectTouchUp(at, id);
    advanceFrames();
}

void GameFixture::tap(engine::Point at, int id) {
    director().injectTap(at, id);
    advanceFrames();
}

void GameFixture::drag(engine::Point from, engine::Point to, int moves, int id) {
    touchDown(from, id);
    for (int i = 1; i <= moves; ++i) {
        // With 4 moves the points lie at 0.25, 0.5, 0.75 and 1 of the way, so the last move
        // already reaches `to`. The whole drag takes `moves` + 2 frames; with 0 moves the loop and
        // its division are skipped.
        float along = static_cast<float>(i) / static_cast<float>(moves);
        touchMove(from + (to - from) * along, id);
    }
    touchUp(to, id);
}

bool GameFixture::tapMenuItem(const engine::MenuItem* item) {
    if (!item || !isShown(*item)) {
        return false;
    }
    engine::Size size = item->contentSize();
    tap(item->convertToWorldSpace(engine::Point{size.width * 0.5f, size.height * 0.5f}));
    return true;
}

bool GameFixture::tapMenuItem(const std::function<bool(const engine::MenuItem&)>& matches) {
    const engine::MenuItem* found = nullptr;
    visitTree([&](engine::Node& node) {
        auto* item = dynamic_cast<engine::MenuItem*>(&node);
        // The walk cannot stop early, so `!found` keeps the first match. Only this overload asks
        // for an enabled item; the one taking a pointer will tap a disabled one.
        if (!found && item && item->isEnabled() && isShown(*item) && matches(*item)) {
            found = item;
        }
    });
    return tapMenuItem(found);
}

void GameFixture::tilt(float ax, float ay) {
    director().injectTilt(engine::Acceleration{ax, ay, 0, 0});
    advanceFrames();
}

void GameFixture::pressBack() {
    director().injectBackKey();
    advanceFrames();
}

void GameFixture::goToBackground() {
    director().injectBackground();
    advanceFrames();
}

void GameFixture::comeToForeground() {
    director().injectForeground();
    advanceFrames();
}

engine::Node* GameFixture::findByTag(int tag) {
    std::vector<engine::Node*> all = findAllByTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<engine::Node*> GameFixture::findAllByTag(int tag) {
    std::vector<engine::Node*> found;
    visitTree([&](engine::Node& node) {
        if (node.tag() == tag) {
            found.push_back(&node);
        }
    });
    return found;
}

void GameFixture::visitTree(const std::function<void(engine::Node&)>& visit) {
    // Without a running scene nothing is visited, so the finders return null or an empty list.
    if (engine::Scene* scene = runningScene()) {
        walk(*scene, visit);
    }
}

void GameFixture::drawFrames() {
    // A second call keeps the screen and renderer already in use.
    if (screen_) {
        return;
    }
    screen_ = engine::Screen::open({.headless = true});
    ASSERT_NE(screen_, nullptr) << "no off-screen renderer";
    renderer_ = std::make_unique<engine::SceneRenderer>(*screen_);
    director().setFrameRenderer(renderer_.get());
}

engine::FrameImage GameFixture::lastFrame() {
    return screen_ ? screen_->capture() : engine::FrameImage{};
}
