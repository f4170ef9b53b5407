/*
 * Feeds kills, scores and beaten bosses straight into the global data of a running battle, opens
 * the result pop-up over it, and checks what the pop-up draws, credits and saves. Opening it
 * already pays the reward, records the score and, after a win, moves on to the next level, so a
 * run has to be prepared before `open`. Later tests tap the buttons that leave for a battle, the
 * main menu or the upgrade page, and check that nothing is paid twice.
 */
#include "frontend/game_statistics_layer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "battle/combat_tags.h"
#include "frontend/main_view.h"
#include "frontend/popups/popup_fixture.h"
#include "frontend/upg_page.h"
#include "state/settings_keys.h"
#include "store/schema.h"

namespace {

// Names parameterised tests by their case's `name`.
struct CaseName {
    // Needs nothing from a case but its `name`, which becomes part of the test name and so has to
    // be unique within its suite.
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

constexpr int kFirstRunGold = 40;
constexpr int kFirstRunDollars = 1000;

class ResultPopup : public PopupTest {
protected:
    // A battle of the level in which `destroyed` of 100 enemy planes were shot down.
    void fight(int levelId, int destroyed, int score = 0) {
        data()->selecteLevel(levelId);
        // With 100 planes recorded, the number shot down is also the percentage, so 79 and 80 land
        // on either side of the step to the fifth star.
        for (int i = 0; i < 100; ++i) {
            data()->addAirScore(ENEMY_PLANE_1);
            if (i < destroyed) {
                data()->addDesAirScore(ENEMY_PLANE_1);
            }
        }
        data()->addScore(score);
    }
    GameStatisticsLayer* open(bool win) {
        // The pop-up is created as an argument, so before `show` pauses the director and adds it
        // to the battle.
        return show(GameStatisticsLayer::create(win), 1000, combat_tag::kResultLayer);
    }

    static int litStars(engine::Node* popup) {
        return static_cast<int>(spritesShowing(popup, "ScoreStar.png").size());
    }
    static std::set<int> buttons(engine::Node* popup) {
        std::set<int> tags;
        for (engine::MenuItem* item : findAll<engine::MenuItem>(popup)) {
            tags.insert(item->tag());
        }
        return tags;
    }
    // The best score of the level as the settings file holds it.
    static int storedBestScore(int levelId) {
        return storedSettings().getInt(settings_keys::levelScore(levelId));
    }
};

struct RewardCase {
    const char* name;
    int levelId;
    bool win;
    int destroyed;  // of 100
    int bossesBeaten;
    int stars, gold, dollars;
};

// googletest calls this when it prints a parameter; without it a failure would show the raw bytes
// of the struct.
void PrintTo(const RewardCase& c, std::ostream* out) {
    *out << c.name;
}

class RewardTable : public ResultPopup, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardTable, StarsAndTheRewardFollowTheDestroyedShareAndAreCreditedOnce) {
    const RewardCase& c = GetParam();
    fight(c.levelId, c.destroyed);
    // One call stands for one beaten boss. The calls have to come before `open`, which pays for
    // them: three give 15 gold and 200 dollars, none gives nothing.
    for (int i = 0; i < c.bossesBeaten; ++i) {
        data()->resetEndlessData();
    }
    GameStatisticsLayer* popup = open(c.win);

    EXPECT_EQ(litStars(popup), c.stars);
    // The five star places are either lit or failed, so 4 stars leave 1 failed sprite. Stars stay
    // within 0 to 5, which keeps the unsigned subtraction from wrapping.
    EXPECT_EQ(spritesShowing(popup, "UI/ScoreStarFail.png").size(), 5u - c.stars);
    EXPECT_EQ(figureBeside(popup, "UI/pic_gold.png"), std::to_string(c.gold));
    EXPECT_EQ(figureBeside(popup, "UI/pic_dollar.png"), std::to_string(c.dollars));
    const UserInfoBean stored = storedRecord();
    EXPECT_EQ(stored.getgoldValue(), kFirstRunGold + c.gold);
    EXPECT_EQ(stored.getdollarValue(), kFirstRunDollars + c.dollars);
    EXPECT_EQ(record()->getgoldValue(), kFirstRunGold + c.gold);
}

// The winning rows fit one star plus one for each full 20 percent, held at five: 40 percent gives
// 3, 79 gives 4, 80 gives 5. Fewer than five stars pay four fifths of the full reward, so level 3
// pays 12 of 15 gold and 160 of 200 dollars. The endless rows show no stars and are paid by bosses
// alone.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RewardTable,
    ::testing::Values(RewardCase{"WinWithNothingDestroyed", 3, true, 0, 0, 1, 12, 160},
                      RewardCase{"WinAt79Percent", 3, true, 79, 0, 4, 12, 160},
                      RewardCase{"WinAt80Percent", 3, true, 80, 0, 5, 15, 200},
                      RewardCase{"WinAtFullDestruction", 3, true, 100, 0, 5, 15, 200},
                      RewardCase{"FirstLevelThreeStars", 1, true, 40, 0, 3, 4, 80},
                      RewardCase{"LastMissionFiveStars", 15, true, 100, 0, 5, 75, 800},
                      RewardCase{"Loss", 3, false, 100, 0, 0, 0, 0},
                      RewardCase{"EndlessThreeBosses", 16, false, 60, 3, 0, 15, 200},
                      RewardCase{"EndlessNoBoss", 16, false, 60, 0, 0, 0, 0}),
    CaseName());

// The arguments are the level and the stars. Level 7 pays 35 gold at five stars and 35 * 4 / 5 =
// 28 at two; no stars pay nothing.
TEST_F(ResultPopup, TheRewardRuleCutsFourFifthsTowardZero) {
    EXPECT_EQ(GameStatisticsLayer::getRewardGlod(1, 0), 0);
    EXPECT_EQ(GameStatisticsLayer::getRewardGlod(1, 4), 4);
    EXPECT_EQ(GameStatisticsLayer::getRewardGlod(3, 1), 12);
    EXPECT_EQ(GameStatisticsLayer::getRewardGlod(7, 5), 35);
    EXPECT_EQ(GameStatisticsLayer::getRewardGlod(7, 2), 28);
    EXPECT_EQ(GameStatisticsLayer::getRewardDollars(1, 3), 80);
    EXPECT_EQ(GameStatisticsLayer::getRewardDollars(3, 0), 0);
}

struct ProgressCase {
    const char* name;
    int levelId;
    bool win;
    int currentAfter;
    // The unlock value is the number of the level won, not of the one that becomes current:
    // winning level 14 gives 14 here and 15 as current. A loss or the last mission leaves it at 0.
    int unlockedAfter;
};

void PrintTo(const ProgressCase& c, std::ostream* out) {
    *out << c.name;
}

class LevelProgress : public ResultPopup, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(LevelProgress, AWinMakesTheNextLevelCurrentAndUnlocksItUpToTheLastMission) {
    const ProgressCase& c = GetParam();
    fight(c.levelId, 50);
    open(c.win);
    EXPECT_EQ(data()->getCurLevelData().levelId, c.currentAfter);
    EXPECT_EQ(data()->getCurUnlockLevel(), c.unlockedAfter);
    EXPECT_EQ(storedSettings().getInt(settings_keys::planeLevelUnlock(0)), c.unlockedAfter);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, LevelProgress,
                         ::testing::Values(ProgressCase{"WinLevel1", 1, true, 2, 1},
                                           ProgressCase{"WinLevel14", 14, true, 15, 14},
                                           ProgressCase{"WinLastMission", 15, true, 16, 0},
                                           ProgressCase{"Loss", 3, false, 3, 0}),
                         CaseName());

struct ButtonsCase {
    const char* name;
    int levelId;
    bool win;
    std::set<int> buttons;
    const char* title;
    const char* nextLevelTitle;  // over the next-level button, or null
};

void PrintTo(const ButtonsCase& c, std::ostream* out) {
    *out << c.name;
}

class BottomButtons : public ResultPopup, public ::testing::WithParamInterface<ButtonsCase> {};

TEST_P(BottomButtons, TheOutcomeChoosesTheButtonsAndTheTitle) {
    const ButtonsCase& c = GetParam();
    fight(c.levelId, 50);
    GameStatisticsLayer* popup = open(c.win);
    EXPECT_EQ(buttons(popup), c.buttons);
    EXPECT_EQ(spritesShowing(popup, c.title).size(), 1u);
    // Goes through all fifteen titles so that a wrong one fails as well as a missing one. The
    // number is padded to two digits, so 2 gives levelText_02.png.
    for (int next = 1; next <= 15; ++next) {
        char name[32];
        std::snprintf(name, sizeof name, "levelText_%02d.png", next);
        // The null test comes first because a std::string must not be built from a null pointer.
        const bool expected = c.nextLevelTitle && std::string(c.nextLevelTitle) == name;
        EXPECT_EQ(spritesShowing(popup, name).size(), expected ? 1u : 0u) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, BottomButtons,
    ::testing::Values(ButtonsCase{"WinLevel1", 1, true, {20, 22}, "win.png", "levelText_02.png"},
                      ButtonsCase{"WinLevel14", 14, true, {20, 22}, "win.png", "levelText_15.png"},
                      ButtonsCase{
                          "WinLastMission", 15, true, {20, 24}, "UI/lastlevelwin.png", nullptr},
                      ButtonsCase{"Loss", 3, false, {20, 21, 23}, "lose.png", nullptr},
                      ButtonsCase{"EndlessRun", 16, false, {20, 21, 23}, "lose.png", nullptr}),
    CaseName());

struct LeavingCase {
    const char* name;
    int levelId;
    bool win;
    int button;
    bool toBattle;  // else to the main menu
    int levelAfter;
    int clicks;
};

void PrintTo(const LeavingCase& c, std::ostream* out) {
    *out << c.name;
}

class LeavingButtons : public ResultPopup, public ::testing::WithParamInterface<LeavingCase> {};

TEST_P(LeavingButtons, RecordTheLevelJustPlayedThenResumeIntoTheNextScreen) {
    const LeavingCase& c = GetParam();
    fight(c.levelId, 50, 500);
    CGameLayer* playedIn = battle_;
    GameStatisticsLayer* popup = open(c.win);
    EXPECT_EQ(storedBestScore(c.levelId), 500);  // recorded at once, in case the app dies here
    data()->addScore(200);  // the battle's reward count-up goes on under the pop-up
    const UserInfoBean paid = storedRecord();

    tapItem(popup, c.button);
    advanceFrames();

    if (!c.toBattle) {
        EXPECT_FALSE(director().isPaused());
        EXPECT_TRUE(showing<MainView>());
    } else {
        EXPECT_NE(g_GameLayer, playedIn);
        EXPECT_EQ(director().runningScene()->children().front(), g_GameLayer);
        // The new battle waits under its own pre-start pop-up.
        EXPECT_TRUE(director().isPaused());
    }
    EXPECT_EQ(data()->getCurLevelData().levelId, c.levelAfter);
    // The win has already made the next level current, so leaving must still file the score under
    // the level played: 500 + 200 = 700 for level 3 and still 0 for level 4.
    EXPECT_EQ(data()->getScoreByLevel(c.levelId), 700);
    EXPECT_EQ(storedBestScore(c.levelId), 700);
    if (c.levelId < 16) {
        EXPECT_EQ(storedBestScore(c.levelId + 1), 0);
    }
    EXPECT_EQ(clicks(), c.clicks);
    // The reward was paid when the pop-up was built, and is not paid again on leaving.
    EXPECT_EQ(storedRecord().getgoldValue(), paid.getgoldValue());
    EXPECT_EQ(storedRecord().getdollarValue(), paid.getdollarValue());
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, LeavingButtons,
    ::testing::Values(LeavingCase{"CloseAfterAWin", 3, true, 20, false, 4, 0},
                      LeavingCase{"NextLevel", 3, true, 22, true, 4, 1},
                      LeavingCase{"ConfirmAfterTheLastMission", 15, true, 24, false, 16, 0},
                      LeavingCase{"RestartAfterALoss", 3, false, 21, true, 3, 1},
                      LeavingCase{"CloseAfterALoss", 3, false, 20, false, 3, 0}),
    CaseName());

TEST_F(ResultPopup, TheBestLabelShowsTheBestFromBeforeThisRun) {
    fight(3, 50, 800);
    // Has to run between the two scores: it fixes 800 as the best while the total is 800, and the
    // next 400 bring this run to 1200.
    data()->setRewardByLevel(3);  // an earlier run's best
    data()->addScore(400);        // this run beats it
    GameStatisticsLayer* popup = open(true);
    EXPECT_EQ(figureBeside(popup, "UI/statistics/pic_defen.png"), "1200");
    EXPECT_EQ(figureBeside(popup, "UI/statistics/pic_highest_score.png"), "800");
    EXPECT_EQ(storedBestScore(3), 1200) << "the new best is kept all the same";
}

TEST_F(ResultPopup, UpgradeCoversThePausedBattleAndComesBackToTheSamePopup) {
    fight(16, 60, 900);  // an endless run that paid for its bosses, and offers the upgrade
    for (int i = 0; i < 3; ++i) {
        data()->resetEndlessData();
    }
    GameStatisticsLayer* popup = open(false);
    engine::Scene* battleScene = director().runningScene();
    // Cleared so that the 1 found later must come from the tap.
    m_type = 0;

    tapItem(popup, GameStatisticsLayer::kUpgradeTag);
    advanceFrames();
    EXPECT_EQ(m_type, 1);
    // The upgrade page lies on top of the battle's scene instead of replacing it, which is why the
    // same pop-up can return without being built, and paid, a second time.
    EXPECT_EQ(director().sceneStackDepth(), 2u);
    EXPECT_TRUE(showing<UpgPage>());
    EXPECT_TRUE(director().isPaused());

    tapItem(buttonsShowing(runningScene(), "upgPage_confirmBtn.png").front());
    advanceFrames();
    EXPECT_EQ(director().runningScene(), battleScene);
    EXPECT_EQ(battle_->childByTag(combat_tag::kResultLayer), popup);
    EXPECT_TRUE(director().isPaused());
    EXPECT_EQ(figureBeside(popup, "UI/pic_gold.png"), "15");
    EXPECT_EQ(figureBeside(popup, "UI/statistics/pic_defen.png"), "900");
    EXPECT_EQ(storedRecord().getgoldValue(), kFirstRunGold + 15);  // paid once
}

TEST_F(ResultPopup, ABoostBoughtForTheNextLevelComesOffTheCreditedBalance) {
    // Sets the balance instead of adding to it. The win brings it to 3200, and the boost at 3000
    // leaves the 200 checked below.
    ASSERT_EQ(record()->updatedollarValue(3000), 0);
    fight(3, 100);  // five stars: 200 dollars
    tapItem(open(true), GameStatisticsLayer::kNextLevelTag);
    advanceFrames();

    // Searches from `g_GameLayer` because `battle_` still points at the battle just left, so
    // `prestart()` would look in the wrong one.
    auto* prestart = find<PrestartLayer>(g_GameLayer);
    ASSERT_NE(prestart, nullptr);
    tapItem(prestart, 0);  // the bomb-gauge boost, 3000 dollars
    EXPECT_EQ(
        find<engine::MenuItem>(prestart, [](engine::MenuItem* item) { return item->tag() == 0; })
            ->userValue(),
        1);
    EXPECT_EQ(record()->getdollarValue(), 200);
    EXPECT_EQ(storedRecord().getdollarValue(), 200);
}

TEST_F(ResultPopup, ARefusedCreditIsLoggedAndTheRewardStillShown) {
    fight(3, 100);
    // Must precede `open`, as the credit is attempted there. The two errors match the two credits,
    // gold and dollars, and the cached balance must not run ahead of the stored one.
    refuseUpdatesOf(schema::kUserInfoTable);
    engine::testing::LogCapture log;
    GameStatisticsLayer* popup = open(true);

    EXPECT_EQ(figureBeside(popup, "UI/pic_gold.png"), "15");
    EXPECT_EQ(storedRecord().getgoldValue(), kFirstRunGold);
    EXPECT_EQ(record()->getgoldValue(), kFirstRunGold);
    EXPECT_EQ(errorsFrom(log, "GameStatisticsLayer"), 2);
    EXPECT_EQ(data()->getCurLevelData().levelId, 4);  // the level still advances
}

}  // namespace
