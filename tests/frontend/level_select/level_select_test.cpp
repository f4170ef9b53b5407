// Level selection: locks, the tap and drag rules, the endless wrap of the list and the road
// into a battle.
#include "frontend/level_select.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/game_layer.h"
#include "engine/platform/file_utils.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/sprites/sprite.h"
#include "engine/support/log_capture.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/scroll_view.h"
#include "frontend/level_scene.h"
#include "frontend/main_view.h"
#include "frontend/my_scroll_view.h"
#include "state/global_data.h"
#include "store/db_util.h"
#include "store/every_day_statistic_bean.h"
#include "support/game_fixture.h"
#include "support/temp_folder.h"

namespace {

// In points: 30 buttons of 72 make a list of 2160, seen through a view of 640. One set of 15 is
// 1080 high, which is half the list and the distance it wraps by.
constexpr float kButtonHeight = 72;
constexpr float kViewHeight = 640;
constexpr float kListHeight = 30 * kButtonHeight;

class LevelSelectTest : public GameFixture {
protected:
    // The road a player takes: the main menu's mission button.
    void open(unsigned unlockedUpTo = 0) {
        openMainMenu();
        if (unlockedUpTo > 0) {
            // Has to come before the tap, because the tap is what opens the level selection.
            CGlobalData::getSingleton()->setLevelID(unlockedUpTo);  // as winning does
        }
        tapItem(findButton("taskMode_Normal.png"));
        advanceFrames();
        // A fatal failure here leaves only open(), not the test that called it, and the click
        // count below is then not taken.
        ASSERT_NE(findByType<LevelSelect>(), nullptr);
        // Taken after the menu's button was tapped, so that newClicks() leaves out the click of
        // that tap.
        clicksBefore_ = clicks();
    }
    int newClicks() const { return clicks() - clicksBefore_; }
    engine::ScrollView* list() const { return findByType<MyScrollView>(); }
    // The 30 level buttons, set 1 levels 1 to 15, then set 2.
    std::vector<engine::MenuItem*> buttons() const {
        // The cast is unchecked: it relies on the list's container holding menu items and nothing
        // else.
        std::vector<engine::MenuItem*> all;
        for (engine::Node* child : list()->container()->children()) {
            all.push_back(static_cast<engine::MenuItem*>(child));
        }
        return all;
    }
    // The lock sprite of a level button.
    static bool locked(const engine::MenuItem* button) {
        // The lock is looked up by its picture and judged by its visibility, since an open level
        // keeps the sprite and hides it.
        for (engine::Node* child : button->children()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->displayedFrameName() == "Lock.png") {
                return sprite->isVisible();
            }
        }
        // The ASSERT macros return without a value and cannot be used in a function that returns
        // bool, so the failure is added by hand.
        ADD_FAILURE() << "no lock";
        return false;
    }
    // The result depends on the current scroll offset, so it has to be asked for again after the
    // list has moved.
    engine::Point centreOf(const engine::MenuItem* button) const {
        const engine::Size size = button->contentSize();
        return button->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    bool inBattle() const { return findByType<CGameLayer>() != nullptr; }
    int clicksBefore_ = 0;
    int currentLevel() const { return CGlobalData::getSingleton()->getCurLevelData().levelId; }
};

TEST_F(LevelSelectTest, BuildsTwoSetsWithTheFirstViewOnSetTwo) {
    open();
    ASSERT_EQ(buttons().size(), 30u);
    // 640 - 1080 = -440, which puts the list's height 1080, the border between the two sets, at
    // the top edge of the view.
    EXPECT_EQ(list()->contentOffset().y, kViewHeight - 15 * kButtonHeight);
    // Level 1 of set 2 touches the top of the view (720 points up the window).
    EXPECT_NEAR(centreOf(buttons()[15]).y, 720 - kButtonHeight / 2, 0.01f);
    for (int i = 0; i < 15; ++i) {
        // The value counts from 0 within a set, so buttons 3 and 18 both carry 3 and lead to the
        // same level.
        EXPECT_EQ(buttons()[i]->userValue(), i);
        EXPECT_EQ(buttons()[i + 15]->userValue(), i);
    }
    EveryDayStatisticBean today;
    ASSERT_EQ(DBUtil::getEveryDayStatisticByGameDate(DBUtil::getCurrentSystemTimeString(), &today),
              0);
    // Opening the screen also records page 2 as the deepest one in today's statistics row.
    EXPECT_EQ(today.getdeepestPageNum(), 2);
    EXPECT_EQ(audio()->count(engine::AudioOp::PlayMusic, "sounds/MainUI.ogg"), 2)
        << "asked for again over the main menu's";
}

TEST_F(LevelSelectTest, OnlyTheFirstLevelIsOpenAtFirst) {
    open();
    for (int i = 0; i < 30; ++i) {
        // Only the indexes 0 and 15, the first level of each set, give a remainder of 0 and are
        // open.
        EXPECT_EQ(locked(buttons()[i]), i % 15 != 0) << i;
    }
}

TEST_F(LevelSelectTest, LockedLevelOnlyClicks) {
    open();
    tap(centreOf(buttons()[16]));  // level 2 of set 2
    advanceFrames();
    EXPECT_EQ(newClicks(), 1);
    EXPECT_FALSE(inBattle());
}

TEST_F(LevelSelectTest, FirstLevelOfEitherSetStartsLevelOne) {
    for (int set = 0; set < 2; ++set) {
        SCOPED_TRACE(set);
        open();
        if (set == 0) {
            // Set 1's level 1 has its centre at 29.5 * 72 = 2124 in the list. With this offset
            // that is 624 in the view and, as the view begins at 80, 704 in the window. The offset
            // lies within the range from -1520 to 0, so the list does not wrap.
            list()->setContentOffset({0, -1500});  // set 1's level 1 near the top of the view
        }
        engine::MenuItem* button = buttons()[set * 15];
        // Checks that the centre lies inside the view, between 80 and 720, so the tap really meets
        // the button.
        ASSERT_GT(centreOf(button).y, 80);
        ASSERT_LT(centreOf(button).y, 720);
        tap(centreOf(button));
        advanceFrames();
        EXPECT_TRUE(inBattle());
        EXPECT_EQ(currentLevel(), 1);
        EXPECT_EQ(newClicks(), 1);
    }
}

TEST_F(LevelSelectTest, DragOfMoreThanTwentyPointsSelectsNothing) {
    const struct {
        float travel;
        bool selects;
    } cases[] = {{20, true}, {21, false}, {-21, false}};
    // Exactly 20 points still count as a tap and 21 do not, whether the finger goes up or down.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.travel);
        open();
        const engine::Point at = centreOf(buttons()[15]);
        engine::Director& director = GameFixture::director();
        director.injectTouchDown(at);
        advanceFrames();
        director.injectTouchMove({at.x, at.y + c.travel});
        advanceFrames();
        // The finger lifts where it went down, so the distance at the end is 0 in every case; what
        // decides is how far it had travelled in between.
        director.injectTouchMove(at);  // back over the button before lifting
        advanceFrames();
        director.injectTouchUp(at);
        advanceFrames(2);
        EXPECT_EQ(inBattle(), c.selects);
        EXPECT_EQ(newClicks(), c.selects ? 1 : 0);
    }
}

TEST_F(LevelSelectTest, TouchBeginningInTheTopBandSelectsNothing) {
    open(14);
    // Level 15 of set 1 reaches into the top 50 points, above the view.
    const engine::Point top = centreOf(buttons()[14]);
    // Its centre is at 1116 in the list, so at 1116 - 440 + 80 = 756 in the window, inside the
    // band that begins at 750.
    ASSERT_GT(top.y, 750);
    tap(top);
    advanceFrames();
    EXPECT_FALSE(inBattle());
    EXPECT_EQ(newClicks(), 0);

    // A second tap, on a button that spans 648 to 720, shows that the screen still takes touches
    // and that the place of the first one made the difference.
    tap({240, 700});  // level 1 of set 2
    advanceFrames();
    EXPECT_TRUE(inBattle());
}

TEST_F(LevelSelectTest, TheTopBandEndsFiftyPointsBelowTheTop) {
    open();
    // Level 1 of set 2 reaches up to the top of the view at 720, 30 points below the band.
    const engine::MenuItem* first = buttons()[15];
    const float top = first->convertToWorldSpace({0, first->contentSize().height}).y;
    ASSERT_NEAR(top, 720, 0.01f);
    // 715 in the window: inside the button, and below the band's edge at 750.
    tap({240, top - 5});
    advanceFrames();
    EXPECT_TRUE(inBattle()) << "a tap 85 points below the top is no tap on the top bar";
    EXPECT_EQ(currentLevel(), 1);
}

TEST_F(LevelSelectTest, EachButtonShowsTheTitleOfItsLevelFromOne) {
    open();
    const std::vector<engine::MenuItem*> all = buttons();
    ASSERT_EQ(all.size(), 30u);
    for (size_t i = 0; i < all.size(); ++i) {
        // Index 14 gives level 15 and index 15 gives level 1 again; the name is padded to two
        // digits, as in levelText_01.png.
        const int level = static_cast<int>(i % 15) + 1;
        char title[32];
        std::snprintf(title, sizeof title, "levelText_%02d.png", level);
        // A button has several sprites, the lock among them, so the title is searched for among
        // all of them and no child order is assumed.
        std::vector<std::string> shown;
        for (engine::Node* child : all[i]->children()) {
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) {
                shown.push_back(sprite->displayedFrameName());
            }
        }
        EXPECT_NE(std::find(shown.begin(), shown.end(), title), shown.end()) << i << ": " << title;
    }
}

// Offsets from -1520 to 0 stay as they are, both ends included. One point beyond, the list jumps
// by 1080: -1521 becomes -441 and 1 becomes -1079. Both halves show the same levels, so the jump
// lands on an equal picture.
TEST_F(LevelSelectTest, ListWrapsByHalfItsHeight) {
    open();
    const struct {
        float set;
        float after;
    } cases[] = {
        {0, 0},
        {-(kListHeight - kViewHeight), -(kListHeight - kViewHeight)},
        {-(kListHeight - kViewHeight) - 1, -(kListHeight - kViewHeight) - 1 + kListHeight / 2},
        {1, 1 - kListHeight / 2},
        {-700, -700},
    };
    for (const auto& c : cases) {
        list()->setContentOffset({0, c.set});
        EXPECT_EQ(list()->contentOffset().y, c.after) << c.set;
    }
}

TEST_F(LevelSelectTest, DraggingFarNeverReachesAnEnd) {
    open();
    for (float direction : {1.0f, -1.0f}) {
        // Eight drags of 500 points make 4000 in each direction, well over the 1520 the list can
        // scroll, so an end would be reached without the wrap.
        for (int i = 0; i < 8; ++i) {
            drag({240, 400 - 250 * direction}, {240, 400 + 250 * direction}, 10);
            // Lets the list move on after the release, so that the limits are checked for that
            // motion as well.
            advanceFrames(30);
            const float offset = list()->contentOffset().y;
            EXPECT_LE(offset, 0.0f);
            EXPECT_GE(offset, -(kListHeight - kViewHeight));
        }
    }
}

// Without its sheet the screen has no pictures and a list of no height: it is shown, says why,
// and takes drags and taps without end.
TEST_F(LevelSelectTest, AMissingSheetLeavesAListWithoutPicturesThatStillScrolls) {
    namespace fs = std::filesystem;
    TempFolder assets;  // every asset but the level selection's sheet
    const fs::path built = engine::FileUtils::assetRoot();
    for (const fs::directory_entry& entry : fs::directory_iterator(built)) {
        // The level folder is left out here and made as a real folder below, because a link to it
        // would bring the missing sheet back.
        if (entry.path().filename() != "level") {
            fs::create_symlink(entry.path(), fs::path(assets.path()) / entry.path().filename());
        }
    }
    fs::create_directory(assets.file("level"));
    for (const char* file : {"Level_0.plist", "Level_0.png"}) {
        fs::create_symlink(built / "level" / file, fs::path(assets.file("level")) / file);
    }
    engine::FileUtils::setAssetRoot(assets.path());
    // Frames loaded earlier stay in the shared cache, and with them the screen would find its
    // pictures although the file is gone.
    engine::SpriteFrameCache::shared().removeSpriteFrames("level/LevelSelect.plist");
    // Starts before the screen is opened, so that warnings given while it is built are counted.
    engine::testing::LogCapture log;

    open();
    drag({240, 300}, {240, 500}, 10);
    advanceFrames(30);
    // Where the centre of set 2's level 1 would be if the sheet were there: 720 - 36 = 684.
    tap({240, 684});
    advanceFrames();
    EXPECT_TRUE(showing<LevelSelect>());
    EXPECT_EQ(list()->container()->contentSize().height, 0);
    EXPECT_GE(log.count(engine::LogLevel::Warn), 1);
}

TEST_F(LevelSelectTest, BackReturnsToTheMainMenu) {
    open();
    tapItem(findButton("back_Normal.png"));
    advanceFrames();
    EXPECT_NE(findByType<MainView>(), nullptr);
    EXPECT_EQ(newClicks(), 1);
}

}  // namespace
