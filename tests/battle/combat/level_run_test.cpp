// A whole seeded level 1 with the real schedules, the plane weaving across the lower screen and
// firing, from the start to the result pop-up.

#include <cmath>
#include <set>
#include <vector>

#include "battle/assess.h"
#include "battle/item_sprite.h"
#include "combat_fixture.h"
#include "engine/base/ref_ptr.h"

namespace {

using LevelRun = CombatTest;

TEST_F(LevelRun, LevelOneRunsFromTheFirstWaveToTheResults) {
    CGameLayer* layer = startBattle(1);
    const std::vector<FLY_DATA> air = layer->getFlyList();
    const std::vector<LAND_DATA> ground = layer->getLandList();
    ASSERT_EQ(air.size(), 192u);
    ASSERT_EQ(ground.size(), 16u);

    std::set<const engine::Node*> seen;
    std::vector<engine::RefPtr<engine::Node>> held;  // so that no newcomer reuses a gone one
    std::vector<long> dropFrames;
    int killPopUps = 0;
    touchDown({240, 80});
    long frame = 0;
    for (; frame < 200 * 60 && !layerChild(combat_tag::kResultLayer); ++frame) {
        keepPlaneAlive();
        const float t = static_cast<float>(frame) * kFrame;
        director().injectTouchMove({240 + 200 * std::sin(t * 0.9f), 80});
        advanceFrames();
        for (engine::Node* child : layer->children()) {
            if (!seen.insert(child).second) {
                continue;
            }
            held.emplace_back(child);
            if (dynamic_cast<CItemSprite*>(child)) {
                dropFrames.push_back(frame);
            } else if (auto* popUp = dynamic_cast<CAssess*>(child)) {
                const std::string picture = popUp->displayedFrameName();
                killPopUps += picture == "CN_Assess01.png" || picture == "CN_Assess02.png";
            }
        }
    }
    ASSERT_NE(layerChild(combat_tag::kResultLayer), nullptr) << "no results after " << frame;
    EXPECT_TRUE(layer->getFlyList().empty());
    EXPECT_TRUE(layer->getLandList().empty());

    // Every scheduled enemy appeared and was counted; the closing wave adds planes of kinds 0
    // to 3 of its own.
    for (int kind = ENEMY_PLANE_1; kind <= ENEMY_GUNSHIP; ++kind) {
        int scheduled = 0;
        for (const FLY_DATA& entry : air) {
            scheduled += entry.kind == kind;
        }
        const int appeared = game().getAirScoreByIndex(static_cast<ENEMY_KINDS>(kind));
        if (kind <= ENEMY_PLANE_4) {
            EXPECT_GE(appeared, scheduled) << kind;
        } else {
            EXPECT_EQ(appeared, scheduled) << kind;
        }
    }
    int groundAppeared = 0;
    int groundKilled = 0;
    for (int pair = 0; pair < 4; ++pair) {
        groundAppeared += game().getArmyScoreByIndex(static_cast<ARMY_KINDS>(2 * pair));
        groundKilled += game().getDesArmyScoreByIndex(static_cast<ARMY_KINDS>(2 * pair));
    }
    EXPECT_EQ(groundAppeared, 16);

    // Kills: every one showed its pop-up (a mine shows one too, but is no kill), and the
    // destruction rate is the share of the appeared enemies that were killed.
    int airAppeared = 0;
    for (int kind = ENEMY_PLANE_1; kind <= ENEMY_GUNSHIP; ++kind) {
        airAppeared += game().getAirScoreByIndex(static_cast<ENEMY_KINDS>(kind));
    }
    const int kills = game().getKillNumber() + groundKilled;
    EXPECT_GT(kills, 20);
    EXPECT_LE(kills, killPopUps);
    EXPECT_EQ(game().getDesPercentage(), kills * 100 / (airAppeared + groundAppeared));
    EXPECT_GE(game().getCurScore(), 50 * kills);

    // Items came, each at least 6 s of battle after the last one.
    ASSERT_GE(dropFrames.size(), 2u);
    for (size_t i = 1; i < dropFrames.size(); ++i) {
        EXPECT_GE(dropFrames[i] - dropFrames[i - 1], 6 * 60) << i;
    }
}

}  // namespace
