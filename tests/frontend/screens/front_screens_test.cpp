// Draws each front-end screen as the player reaches it, saves the picture for people to look at
// and checks that every button the player can tap is drawn where the tap lands.
#include <string>

#include "engine/render/frame_image.h"
#include "engine/scene/layer.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite_menu_item.h"
#include "engine/ui/toggle_menu_item.h"
#include "frontend/level_select.h"
#include "frontend/main_ui_scene.h"
#include "frontend/main_view.h"
#include "frontend/start_scene.h"
#include "frontend/upg_page.h"
#include "state/global_data.h"
#include "store/db_util.h"
#include "support/game_fixture.h"

namespace {

// The check compares a frame that shows a button with one where the same button is hidden, so a
// button that is covered, or drawn away from its tap point, leaves no difference. The literals 480
// and 800 below are the screen's width and height in points.
class FrontScreens : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        drawFrames();
    }

    // The picture a button shows, or null for a tap area without one.
    static const engine::Node* pictureOf(const engine::MenuItem* item) {
        // A toggle is judged by the choice it currently shows. A null item fails both casts and
        // comes out as null.
        if (auto* toggle = dynamic_cast<const engine::ToggleMenuItem*>(item)) {
            return pictureOf(toggle->selectedItem());
        }
        auto* sprite_item = dynamic_cast<const engine::SpriteMenuItem*>(item);
        auto* picture =
            sprite_item ? dynamic_cast<const engine::Sprite*>(sprite_item->normalImage()) : nullptr;
        // A sprite without a texture counts as no picture, since hiding it would change no pixel.
        return picture && picture->texture() ? picture : nullptr;
    }
    static bool isInside(const engine::Node* node, const engine::Node* ancestor) {
        // The walk starts at the node itself, so a node counts as inside itself.
        for (const engine::Node* up = node; up; up = up->parent()) {
            if (up == ancestor) {
                return true;
            }
        }
        return false;
    }
    // The open page (a colour layer of the main menu) that shows the picture.
    engine::Node* pageShowing(const std::string& frame) const {
        engine::Node* node = findFrame(frame);
        // Climbs to the nearest colour layer; the result is null when no sprite shows the frame or
        // no such layer lies above it.
        while (node && !dynamic_cast<engine::ColourLayer*>(node)) {
            node = node->parent();
        }
        return node;
    }
    static bool insideShownPartOfAList(const engine::Node* node, engine::Point centre) {
        for (const engine::Node* up = node->parent(); up; up = up->parent()) {
            // The nearest scroll view decides: its view rectangle in world space must hold the
            // centre, which leaves out rows scrolled out of sight. A node in no scroll view
            // passes.
            if (auto* view = dynamic_cast<const engine::ScrollView*>(up)) {
                return engine::Rect{view->convertToWorldSpace({0, 0}), view->viewSize()}.contains(
                    centre);
            }
        }
        return true;
    }

    // True when the two frames differ somewhere within 4 pixels of the point (a label drawn
    // over the middle of a button hides it there).
    static bool differsAround(const engine::FrameImage& a, const engine::FrameImage& b,
                              engine::Point at) {
        const int x = static_cast<int>(at.x);
        // Points count y from the bottom and frame rows from the top, so the point (240, 684)
        // becomes column 240, row 116. The 9 by 9 square around it is compared by colour, without
        // alpha.
        const int y = static_cast<int>(800 - at.y);
        for (int dy = -4; dy <= 4; ++dy) {
            for (int dx = -4; dx <= 4; ++dx) {
                const engine::Rgba p = a.at(x + dx, y + dy);
                const engine::Rgba q = b.at(x + dx, y + dy);
                if (p.r != q.r || p.g != q.g || p.b != q.b) {
                    return true;
                }
            }
        }
        return false;
    }

    // Saves the frame and checks each shown button with a picture against the frame drawn
    // without it.
    void checkAndSave(const std::string& name, const engine::Node* within = nullptr) {
        advanceFrames();
        // Taken once and compared with the hidden frame of each button, so the scene has to look
        // the same again whenever a button is put back.
        const engine::FrameImage shown = lastFrame();
        ASSERT_TRUE(shown.savePng(std::string(VORLENK_SCREENSHOT_DIR) + "/" + name + ".png"));
        int checked = 0;
        for (engine::MenuItem* item : findAllByType<engine::MenuItem>()) {
            // An item inside a toggle is skipped because the toggle is in the list too and is
            // judged through its selected item.
            if (!item->isVisibleInTree() || !item->isEnabled() || !pictureOf(item) ||
                dynamic_cast<engine::ToggleMenuItem*>(item->parent()) ||
                (within && !isInside(item, within))) {
                continue;
            }
            const engine::Size size = item->contentSize();
            const engine::Point centre =
                item->convertToWorldSpace(engine::Point{size.width / 2, size.height / 2});
            // Comes before the screen check, because a row scrolled out of its list may rightly
            // lie off the screen.
            if (!insideShownPartOfAList(item, centre)) {
                continue;
            }
            EXPECT_TRUE(centre.x >= 0 && centre.x < 480 && centre.y >= 0 && centre.y < 800)
                << name << ": a button outside the screen";
            // EXPECT_TRUE records a failure but carries on, so the point is tested again to keep
            // the pixel reads away from it.
            if (centre.x < 0 || centre.x >= 480 || centre.y < 0 || centre.y >= 800) {
                continue;
            }
            item->setVisible(false);
            advanceFrames();
            const engine::FrameImage hidden = lastFrame();
            // Put back before the next round draws, so each hidden frame lacks just one button.
            item->setVisible(true);
            EXPECT_TRUE(differsAround(shown, hidden, centre))
                << name << ": a button is not drawn at its tap point (" << centre.x << ", "
                << centre.y << ")";
            ++checked;
        }
        // Fails a screen whose buttons were all filtered out, which would otherwise pass
        // unchecked.
        EXPECT_GT(checked, 0) << name;
        // The last button became visible after the last frame was drawn; this brings it back into
        // the picture for the steps that follow.
        advanceFrames();
    }
};

// Saves the picture without going through checkAndSave, so no button is checked here.
TEST_F(FrontScreens, StartScreen) {
    runScene(StartScene::scene());
    advanceFrames();
    ASSERT_TRUE(lastFrame().savePng(std::string(VORLENK_SCREENSHOT_DIR) + "/start.png"));
}

TEST_F(FrontScreens, MainMenuAndItsPages) {
    // The gold is written before the menu opens. One scene then serves all the steps below, each
    // starting where the one before left the menu.
    DBUtil::updataDBgoldValue(260);
    openMainMenu();
    advanceSeconds(3.0f);  // the weapon demo at level 3
    checkAndSave("main_menu");

    tapItem(findButton("rightArrow_Normal.png"));
    advanceSeconds(1.0f);
    checkAndSave("main_menu_locked_plane");

    tapItem(findButton("set_Normal.png"));
    // Confined to the page, because menu buttons beneath it may still count as visible and enabled
    // while the page covers them.
    checkAndSave("main_menu_settings", pageShowing("help_Normal.png"));
    tapItem(findButton("help_Normal.png"));
    checkAndSave("main_menu_help", pageShowing("confirmBtn.png"));
    // Help was opened from the settings page, so its confirm button is tapped first and the
    // settings page's own after it.
    tapItem(findButton("confirmBtn.png"));
    tapItem(findButton("upgPage_confirmBtn.png"));

    tapItem(findButton("endlessMode_Normal.png"));  // unlocks plane 2, then the tip
    checkAndSave("main_menu_challenge_tip");
    tapMenuItem([](const engine::MenuItem& item) { return item.tag() == 3; });

    pressBack();
    checkAndSave("main_menu_exit");
}

TEST_F(FrontScreens, LevelSelection) {
    openMainMenu();
    DBUtil::updataDBgoldValue(1234);
    // Gold and level are both set before the tap, so they are in place when the level selection is
    // built.
    CGlobalData::getSingleton()->setLevelID(3);
    tapItem(findButton("taskMode_Normal.png"));
    advanceFrames();
    // Stops here if the tap led nowhere; otherwise the main menu would be saved under this name
    // and its buttons could pass the check.
    ASSERT_NE(findByType<LevelSelect>(), nullptr);
    checkAndSave("level_select");
}

TEST_F(FrontScreens, UpgradeScreen) {
    openMainMenu();
    tapItem(findButton("upgrade_Normal.png"));
    advanceFrames();
    ASSERT_NE(findByType<UpgPage>(), nullptr);
    // Tapped once the upgrade screen is known to be open, so tag 3 is not looked for in the main
    // menu.
    tapMenuItem([](const engine::MenuItem& item) { return item.tag() == 3; });  // speed
    checkAndSave("upgrade");
}

}  // namespace
