/*
 * Builds a fresh game for each test and gives it ways to act and look. SetUp() makes a temporary
 * data folder, clears the process-wide objects, applies the launch settings and creates the save
 * file; TearDown() undoes this in an order that keeps borrowed pointers valid. Input and time both
 * go through the shared director, and nothing moves until frames are stepped. The searches walk
 * the running scene's tree anew on each call, so their results are plain pointers that hold only
 * as long as the tree keeps those nodes.
 */
#include "support/game_fixture.h"

#include <stdlib.h>

#include <cmath>
#include <filesystem>

#include "engine/audio/audio_engine.h"
#include "engine/platform/file_utils.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/sprites/labels.h"
#include "engine/sprites/scene_renderer.h"
#include "engine/sprites/sprite.h"
#include "engine/storage/settings_store.h"
#include "engine/support/log_capture.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite_menu_item.h"
#include "frontend/app_delegate.h"
#include "frontend/main_ui_scene.h"
#include "frontend/start_scene.h"
#include "sound/global.h"
#include "state/global_data.h"
#include "store/db_util.h"
#include "store/user_info_bean.h"
#include "support/temp_folder.h"
#include "upload/connect.h"
#include "upload/upload_workers.h"
#include "vorlenk/build_config.h"

namespace {

// Every node of the subtree, the root first, depth first in children order.
void walk(engine::Node& node, const std::function<void(engine::Node&)>& visit) {
    // Visiting the parent before its children is what makes the "first" match of the searches the
    // outermost one. The walk goes over the children in place, so a visitor should not add or
    // remove nodes.
    visit(node);
    for (engine::Node* child : node.children()) {
        walk(*child, visit);
    }
}

// Shown as a player would see it: in the running scene, it and every ancestor visible.
bool isShown(const engine::Node& node) {
    return node.isRunning() && node.isVisibleInTree();
}

bool showsPicture(const engine::MenuItem& item, const std::string& picture) {
    // An item of another kind, or one whose normal image is not a sprite, falls through as null
    // and counts as not showing the picture.
    auto* sprites = dynamic_cast<const engine::SpriteMenuItem*>(&item);
    auto* normal = sprites ? dynamic_cast<engine::Sprite*>(sprites->normalImage()) : nullptr;
    return normal && normal->displayedFrameName() == picture;
}

}  // namespace

GameFixture::GameFixture() = default;
GameFixture::~GameFixture() = default;

void GameFixture::SetUp() {
    folder_ = std::make_unique<TempFolder>();
    ASSERT_FALSE(folder_->path().empty()) << "no data folder";
    dataFolder_ = folder_->path() + "/";
    // The paths are set before the save file is made, so that it lands in this test's folder.
    engine::FileUtils::setWritablePath(dataFolder_);
    engine::FileUtils::setAssetRoot(vorlenk::build::kBuildAssetDir);
    // The reset precedes the launch settings, which would otherwise be applied to a director and a
    // settings store that are about to be reset.
    resetProcessState();
    AppDelegate::applyEngineSettings();
    ASSERT_EQ(DBUtil::initDB(), 0) << "the first-run save file could not be made";

    auto backend = std::make_unique<engine::RecordingAudioBackend>();
    // The pointer is taken before the move, since the audio engine owns the backend afterwards.
    // audio_ only borrows it and is valid while that backend stays installed.
    audio_ = backend.get();
    engine::AudioEngine& sound = engine::AudioEngine::shared();
    sound.installBackend(std::move(backend));
    // The engine keeps its volumes across backends; a fresh start has both at full.
    sound.setBackgroundMusicVolume(1.0f);
    sound.setEffectsVolume(1.0f);
    // Seeding is the last step, so random numbers drawn earlier in the set-up cannot shift the
    // sequence the test sees.
    srand48(kSeed);
}

void GameFixture::TearDown() {
    // A back key or a level's end may have started uploads that read the save file: they end
    // before it closes.
    Connect::stopUpload();
    // Stopping leaves the workers in their stopping state; without this call the next test of the
    // process would start with them shut.
    upload::UploadWorkers::shared().reopenForTesting();
    // The director holds a bare pointer to renderer_, and the renderer refers to screen_. So the
    // director is reset first, then the renderer goes, then the screen. The folder goes last,
    // after the reset has closed the save file inside it.
    resetProcessState();
    renderer_.reset();
    screen_.reset();
    folder_.reset();
}

void GameFixture::resetProcessState() {
    // The director goes first, so its scenes are let go while the game state and caches they use
    // still exist.
    director().reset();
    DBUtil::closeDB();
    DBPATH.clear();
    engine::SettingsStore::resetShared();
    CGlobalData::resetShared();
    // Global is made by the start screen once a process and never freed by the game; its
    // construction also loads the level selection's sheet, which the cache clear below drops.
    delete Global::g_Global;
    // Deleting does not clear the pointer. This reset runs in both SetUp() and TearDown(), so a
    // leftover value would be deleted a second time, whereas deleting null does nothing.
    Global::g_Global = nullptr;
    engine::SpriteFrameCache::shared().clear();
    engine::TextureCache::shared().clear();
}

engine::Node* GameFixture::runningLayer() {
    engine::Scene* scene = runningScene();
    return scene && !scene->children().empty() ? scene->children().front() : nullptr;
}

void GameFixture::loadLikeStartScreen() {
    Global::shareGlobal();
    engine::SpriteFrameCache::shared().addSheets(StartScene::gameSheets());
}

void GameFixture::openMainMenu() {
    loadLikeStartScreen();
    runScene(CMainUIScene::scene());
}

void GameFixture::advanceFrames(int frames) {
    director().stepFrames(frames, kFrame);
}

void GameFixture::advanceSeconds(float seconds) {
    // Rounding rather than truncating matters because the float quotient may fall just under a
    // whole number: 1 s must give 60 frames, not 59. Times under half a frame give none.
    advanceFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

bool GameFixture::advanceUntil(float seconds, const std::function<bool()>& done) {
    // The condition is checked before each frame and once more after the last, so a limit of 0.1 s
    // steps up to 6 frames and makes up to 7 checks. If it already holds, no frame is stepped. As
    // it is called once a frame, it can also carry work that must be done every frame.
    for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) {
        if (done()) {
            return true;
        }
        advanceFrames();
    }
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
    // A drag takes moves + 2 frames. With the default 10, the moves land at 0.1, 0.2 and so on up
    // to 1.0 of the way, so the last one is already at the end point. With moves = 0 the loop, and
    // its division, is skipped.
    for (int i = 1; i <= moves; ++i) {
        float along = static_cast<float>(i) / static_cast<float>(moves);
        touchMove(from + (to - from) * along, id);
    }
    touchUp(to, id);
}

bool GameFixture::tapMenuItem(const engine::MenuItem* item) {
    // True means only that the tap was sent: a disabled item, or one covered by something that
    // takes the touch, still gives true.
    if (!item || !isShown(*item)) {
        return false;
    }
    engine::Size size = item->contentSize();
    // The middle is worked out in the item's own coordinates and then converted, so the position
    // and scale of its ancestors are taken into account.
    tap(item->convertToWorldSpace(engine::Point{size.width * 0.5f, size.height * 0.5f}));
    return true;
}

bool GameFixture::tapMenuItem(const std::function<bool(const engine::MenuItem&)>& matches) {
    const engine::MenuItem* found = nullptr;
    visitTree([&](engine::Node& node) {
        auto* item = dynamic_cast<engine::MenuItem*>(&node);
        // The walk cannot be stopped early, so later nodes are passed over by testing found first;
        // `matches` is not called again after a hit.
        if (!found && item && item->isEnabled() && isShown(*item) && matches(*item)) {
            found = item;
        }
    });
    // The tap waits until the walk is over, because it steps a frame that may change the tree.
    // With no match, null is passed on and the result is false.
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

void GameFixture::tapItem(const engine::MenuItem* item) {
    ASSERT_NE(item, nullptr) << "no such button on the screen";
    ASSERT_TRUE(tapMenuItem(item)) << "the button is not shown";
}

void GameFixture::tapItem(engine::Node* root, int tag) {
    // Only the first item with the tag is tried; if that one is hidden the test fails, even when
    // another with the same tag is shown.
    engine::MenuItem* item =
        find<engine::MenuItem>(root, [tag](engine::MenuItem* item) { return item->tag() == tag; });
    ASSERT_NE(item, nullptr) << "no menu item tagged " << tag;
    ASSERT_TRUE(tapMenuItem(item)) << "the item tagged " << tag << " is not shown";
}

bool GameFixture::tapItemShowing(const std::string& picture) {
    return tapMenuItem(
        [&picture](const engine::MenuItem& item) { return showsPicture(item, picture); });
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
    // With no running scene nothing is visited, so the searches built on this return empty or null
    // rather than failing.
    if (engine::Scene* scene = runningScene()) {
        walk(*scene, visit);
    }
}

std::vector<engine::Node*> GameFixture::findAll(const std::function<bool(engine::Node*)>& test) {
    std::vector<engine::Node*> found;
    visitTree([&](engine::Node& node) {
        if (test(&node)) {
            found.push_back(&node);
        }
    });
    return found;
}

engine::Node* GameFixture::findFrame(const std::string& frameName) {
    // Visibility is not tested here or in findButton(), so a hidden node can be returned;
    // tapItemShowing() does test it.
    std::vector<engine::Sprite*> found = spritesShowing(runningScene(), frameName);
    return found.empty() ? nullptr : found.front();
}

engine::MenuItem* GameFixture::findButton(const std::string& frameName) {
    std::vector<engine::SpriteMenuItem*> found = buttonsShowing(runningScene(), frameName);
    return found.empty() ? nullptr : found.front();
}

std::vector<engine::Sprite*> GameFixture::spritesShowing(engine::Node* root,
                                                         const std::string& picture) {
    return findAll<engine::Sprite>(
        root, [&](engine::Sprite* sprite) { return sprite->displayedFrameName() == picture; });
}

std::vector<engine::SpriteMenuItem*> GameFixture::buttonsShowing(engine::Node* root,
                                                                 const std::string& frame) {
    return findAll<engine::SpriteMenuItem>(
        root, [&](engine::SpriteMenuItem* item) { return showsPicture(*item, frame); });
}

bool GameFixture::isWithin(const engine::Node* node, const engine::Node* root) {
    // The climb starts at the node itself, so a node is within itself. A null node or a null root
    // gives false.
    for (; node != nullptr; node = node->parent()) {
        if (node == root) {
            return true;
        }
    }
    return false;
}

std::string GameFixture::figureBeside(engine::Node* root, const std::string& picture) {
    std::vector<engine::Sprite*> pictures = spritesShowing(root, picture);
    // Two matches would leave it open which figure is meant, so anything but exactly one picture
    // gives an empty text. The label is then looked for in that sprite's own subtree.
    if (pictures.size() != 1) {
        return "";
    }
    auto* label = find<engine::BitmapLabel>(pictures.front());
    return label ? label->string() : "";
}

int GameFixture::effectsPlayed(const std::string& file) const {
    return audio_->count(engine::AudioOp::PlayEffect, file);
}

int GameFixture::clicks() const {
    return effectsPlayed("sounds/Click_01.ogg");
}

void GameFixture::refuseUpdatesOf(const std::string& table) {
    auto lock = DBUtil::lockStore();
    // The trigger aborts updates only; inserts and deletes still go through. It is stored in the
    // save file and so lasts until the folder is removed. The table name is pasted into the
    // statement and must be a plain identifier. A second call for the same table fails, as the
    // trigger's name is taken.
    ASSERT_EQ(DBUtil::execSql("create trigger refuse_" + table + " before update on " + table +
                              " begin select raise(abort, 'refused'); end;"),
              0);
}

engine::SettingsStore& GameFixture::storedSettings() {
    // Dropping the shared store first loses values that were set in memory but not saved, so a
    // test sees only what reached the file.
    engine::SettingsStore::resetShared();
    AppDelegate::applyEngineSettings();
    return engine::SettingsStore::shared();
}

UserInfoBean GameFixture::storedRecord() {
    UserInfoBean bean;
    // EXPECT is used because gtest's ASSERT macros return without a value and cannot stand in a
    // function that returns one.
    EXPECT_EQ(DBUtil::getUserInfoFromDB(&bean), 0);
    return bean;
}

int GameFixture::errorsFrom(const engine::testing::LogCapture& log, const std::string& tag) {
    int n = 0;
    for (const auto& line : log.lines()) {
        // The comparison counts as 1 or 0, so only lines matching both level and tag add to the
        // sum.
        n += line.level == engine::LogLevel::Error && line.tag == tag;
    }
    return n;
}

void GameFixture::drawFrames() {
    if (screen_) {
        return;
    }
    screen_ = engine::Screen::open({.headless = true});
    ASSERT_NE(screen_, nullptr) << "no off-screen renderer";
    renderer_ = std::make_unique<engine::SceneRenderer>(*screen_);
    // The director borrows the renderer, which stays owned by the fixture until TearDown().
    director().setFrameRenderer(renderer_.get());
}

engine::FrameImage GameFixture::lastFrame() {
    return screen_ ? screen_->capture() : engine::FrameImage{};
}

void GameFixture::saveAndCheckButtons(engine::Node* root, const std::string& name) {
    const std::filesystem::path folder =
        std::filesystem::path(vorlenk::build::kBuildAssetDir).parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    drawFrames();
    advanceFrames();
    const engine::FrameImage shown = lastFrame();
    ASSERT_TRUE(shown.savePng((folder / (name + ".png")).string()));
    // The second picture is taken without root, so that a pixel differing between the two must
    // have been changed while root was hidden.
    root->setVisible(false);
    advanceFrames();
    const engine::FrameImage hidden = lastFrame();
    // Root has to be visible again before the search below, which accepts only items whose
    // ancestors are all visible; otherwise it would find no buttons and check nothing.
    root->setVisible(true);

    const engine::Size window = director().winSize();
    for (engine::MenuItem* item : findAll<engine::MenuItem>(
             root, [](engine::MenuItem* i) { return i->isVisibleInTree() && i->isEnabled(); })) {
        const engine::Size size = item->contentSize();
        const engine::Point centre =
            item->convertToWorldSpace(engine::Point{size.width / 2, size.height / 2});
        // This stops at the first button outside the window, since there is no pixel to compare
        // for it. The pixel check below only records a failure and goes on to the next button.
        ASSERT_TRUE(centre.x >= 0 && centre.x < window.width && centre.y >= 0 &&
                    centre.y < window.height)
            << name << ": button " << item->tag() << " lies off the screen";
        const int x = static_cast<int>(centre.x);
        // Design points count up from the bottom and image rows down from the top: in a window 800
        // high, a centre at 200 is read from row 600.
        const int y = static_cast<int>(window.height - centre.y);
        EXPECT_NE(shown.at(x, y), hidden.at(x, y))
            << name << ": button " << item->tag() << " is not drawn at its tap point";
    }
}
