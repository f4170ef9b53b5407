// Every level flown whole, headless, with its waves: the level's boss comes at boss time and the
// level ends with it. The plane is kept alive under a renewed iron curtain, and its attack is
// raised through the upgrade levels to keep the runs short; a finger steers it under whatever
// can be hit. The endless level goes on to its second boss.
#include <gtest/gtest.h>

#include <typeinfo>

#include "battle/combat_tags.h"
#include "battle/game_layer.h"
#include "battle/player_sprite.h"
#include "bosses/boss.h"
#include "bosses/boss_five.h"
#include "bosses/boss_four.h"
#include "bosses/boss_seven.h"
#include "bosses/boss_six.h"
#include "bosses/boss_three.h"
#include "bosses/boss_two.h"
#include "bosses/drone.h"
#include "state/global_data.h"
#include "support/battle_fixture.h"

namespace {

// Planes are numbered from 1 here, while the stored configuration is indexed from 0, hence the
// kPlane - 1 in raiseAttack.
constexpr int kPlane = 6;
constexpr int kTopAttack = 20;
constexpr float kFingerY = 60;  // the plane flies 75 points ahead of it

// Drives a whole battle through touches, one frame at a time. Each test calls start once, then
// playUntil with the condition it waits for.
class BossLevel : public BattleFixture {
protected:
    // The upgrade screen's path: the attack level stored for the plane.
    static void raiseAttack() {
        choosePlane(kPlane);
        data()->setPlayerAttack(kTopAttack);
        data()->saveFighterConfigure(kPlane - 1);
    }

    CGameLayer* start(int levelId) {
        // The attack level has to be stored before the battle starts, so that the battle is set up
        // with it.
        raiseAttack();
        CGameLayer* battle = startBattle(levelId, kPlane);
        // The finger goes down once here and stays down; playFrame then just moves it.
        touchDown({240, kFingerY});
        return battle;
    }

    // The bosses on the battle layer now.
    static std::vector<BaseBoss*> bosses() { return layerChildren<BaseBoss>(); }

    // One frame of play: the curtain renewed, the finger under the first thing that can be hit
    // (a drone, else the boss's hit box).
    void playFrame() {
        keepPlaneAlive();
        float aimX = 240;
        std::vector<BaseBoss*> now = bosses();
        // Being open to hits is not enough: the carrier in its immune stage answers true with an
        // empty hit box. In that case the aim stays at the middle of the screen unless a drone can
        // be hit.
        if (!now.empty() && now.front()->isCheck()) {
            const engine::Rect box = now.front()->getCurBoundbox();
            if (!box.isEmpty()) {
                aimX = box.midX();
            }
        }
        // Runs after the boss so that a drone overrides its aim. The carrier's second stage ends
        // through its drones, so aiming at the boss alone could not finish that level.
        for (CDrone* drone : layerChildren<CDrone>()) {
            if (drone->isCheck()) {
                aimX = drone->position().x;
                break;
            }
        }
        touchMove({aimX, kFingerY});
        advanceFrames();
    }
    bool playUntil(float seconds, const std::function<bool()>& done) {
        // The limit is game time at 60 frames a second, so 600 s is at most 36000 frames. The
        // condition is tested before each frame and once more after the last; if it holds at the
        // start, no frame is played.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (done()) {
                return true;
            }
            playFrame();
        }
        return done();
    }
};

// A type_info can't be copied, so the case holds its address. The object that typeid names lives
// until the program ends.
struct LevelCase {
    int level;
    const std::type_info* boss;
};

// Found by GoogleTest through the argument's type, so that a failure prints the level and not the
// bytes of the struct.
void PrintTo(const LevelCase& c, std::ostream* out) {
    *out << "level " << c.level;
}

// GoogleTest accepts letters, digits and underscores in these names, and each name must be unique
// in the suite; the level number takes care of that.
std::string levelName(const testing::TestParamInfo<LevelCase>& info) {
    return "Level" + std::to_string(info.param.level);
}

class MissionLevel : public BossLevel, public testing::WithParamInterface<LevelCase> {};

TEST_P(MissionLevel, ReachesItsBossAndEndsWithIt) {
    const LevelCase& c = GetParam();
    CGameLayer* battle = start(c.level);
    ASSERT_NE(battle, nullptr);
    const float bossTime = battle->getLevelData().bossTime;
    ASSERT_TRUE(playUntil(bossTime + 1, [&] { return !bosses().empty(); }))
        << "clock " << battle->getLevelClock() << " state " << battle->getState() << " plane "
        << (player() ? player()->getCurState() : -1);
    // Holds the boss through its own removal. The typeid below gives the class of the object
    // itself, so a boss of a derived or a base class would fail the comparison.
    engine::RefPtr<BaseBoss> boss(bosses().front());
    EXPECT_EQ(typeid(*boss), *c.boss);
    EXPECT_EQ(battle->getState(), CGameLayer::kStateBoss);
    EXPECT_FALSE(data()->isLevelClear());

    ASSERT_TRUE(playUntil(600, [&] { return data()->isLevelClear(); })) << "the boss never died";
    EXPECT_EQ(bosses().size(), 1u) << "one boss, still there as the level clears";
    // The result screen follows the cleared level after a delay, so play goes on, with the plane
    // still protected, until it appears.
    ASSERT_TRUE(playUntil(60, [&] { return layerChild(combat_tag::kResultLayer) != nullptr; }));
    EXPECT_FALSE(player()->isDead());
    EXPECT_EQ(findAllByTag(combat_tag::kResultLayer).size(), 1u);
    EXPECT_EQ(findAllByTag(combat_tag::kBoss).size(), c.level == 1 ? 1u : 0u)
        << "a sprite boss has removed itself; the closing wave stays, invisible";
}

INSTANTIATE_TEST_SUITE_P(
    Bosses, MissionLevel,
    testing::Values(LevelCase{1, &typeid(CBoss)}, LevelCase{2, &typeid(CBossTwo)},
                    LevelCase{3, &typeid(CBossThree)}, LevelCase{4, &typeid(CBossFour)},
                    LevelCase{5, &typeid(CBossFive)}, LevelCase{6, &typeid(CBossSix)},
                    LevelCase{7, &typeid(CBossSeven)}, LevelCase{8, &typeid(Boss8)},
                    LevelCase{9, &typeid(Boss9)}, LevelCase{10, &typeid(Boss10)},
                    LevelCase{11, &typeid(Boss11)}, LevelCase{12, &typeid(Boss12)},
                    LevelCase{13, &typeid(Boss13)}, LevelCase{14, &typeid(Boss14)},
                    LevelCase{15, &typeid(Boss15)}),
    levelName);

using LevelOne = BossLevel;

TEST_F(LevelOne, TheClosingWaveSendsItsPlanesIsNeverHitAndClearsTheLevel) {
    CGameLayer* battle = start(1);
    ASSERT_NE(battle, nullptr);
    auto planesCounted = [] {
        // Sums the level's counts over the four plane kinds. The test uses the difference between
        // two readings, so planes from the waves before don't matter.
        int planes = 0;
        for (int kind = ENEMY_PLANE_1; kind <= ENEMY_PLANE_4; ++kind) {
            planes += data()->getAirScoreByIndex(static_cast<ENEMY_KINDS>(kind));
        }
        return planes;
    };
    ASSERT_TRUE(playUntil(battle->getLevelData().bossTime + 1, [&] { return !bosses().empty(); }));
    // Read as soon as the closing wave is on the layer, so the 23 planes expected below are those
    // that came after it.
    const int before = planesCounted();
    BaseBoss* wave = bosses().front();
    bool everHittable = false;
    ASSERT_TRUE(playUntil(40, [&] {
        // Sampled at each test of the condition, before every frame, and it keeps the value true
        // once set, so a single hittable moment would fail the test.
        everHittable = everHittable || wave->isCheck() || !wave->getCurBoundbox().isEmpty();
        return data()->isLevelClear();
    }));
    EXPECT_EQ(planesCounted() - before, 23);
    EXPECT_FALSE(everHittable);
}

using EndlessLevel = BossLevel;

TEST_F(EndlessLevel, ReachesItsSecondBossWithTheWavesReloaded) {
    CGameLayer* battle = start(16);
    ASSERT_NE(battle, nullptr);
    const float bossTime = battle->getLevelData().bossTime;
    ASSERT_TRUE(playUntil(bossTime + 1, [&] { return !bosses().empty(); }));
    // Besides keeping the first boss readable after its removal, this reference stops its address
    // from being used again, which the comparison with the second boss relies on.
    engine::RefPtr<BaseBoss> first(bosses().front());
    const int drawn = data()->getEndlessBossID();
    EXPECT_GE(drawn, 2);
    EXPECT_LE(drawn, 7);
    EXPECT_EQ(data()->getKillBossNumber(), 0);

    ASSERT_TRUE(playUntil(600, [&] { return data()->getKillBossNumber() == 1; }))
        << "boss " << drawn << " never died";
    EXPECT_EQ(data()->getEndlessNum(), 1);
    // The kill sends the battle from the boss state back to the fight state, and the restarted
    // clock then has to run to boss time again.
    ASSERT_TRUE(playUntil(2, [&] { return battle->getState() == CGameLayer::kStateFight; }));
    EXPECT_LT(battle->getLevelClock(), 1.0f) << "the level clock starts again";
    EXPECT_FALSE(data()->isLevelClear());

    ASSERT_TRUE(playUntil(bossTime + 1, [&] {
        std::vector<BaseBoss*> now = bosses();
        // Looks at the last boss on the layer and compares it with the first, so a first boss that
        // had not left yet would not be taken for the second.
        return !now.empty() && now.back() != first.get();
    })) << "no second boss";
    EXPECT_EQ(battle->getState(), CGameLayer::kStateBoss);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_FALSE(player()->isDead());
}

}  // namespace
