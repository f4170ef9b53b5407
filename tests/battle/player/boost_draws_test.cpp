// Random pick-ups under the boosts bought before a battle: the boost's own item is drawn again,
// so each of the other eight kinds comes an eighth of the time.

#include <map>

#include "battle/item_sprite.h"
#include "plane_fixture.h"

namespace plane_test {
namespace {

using BoostDraws = PlaneTest;

TEST_F(BoostDraws, TheBoughtBoostsItemIsDrawnAgain) {
    struct Case {
        const char* name;
        bool wingmanBoost, invincibleBoost;
        int never;
    } cases[] = {
        {"wingmen bought", true, false, ITEM_WING_MAN},
        {"invincibility bought", false, true, ITEM_IRON_CURTAIN},
    };
    // One kind in eight is 0.125 against 0.111 for one in nine; over 40000 draws one standard
    // deviation of a share is 0.0017, so a band of 0.005 tells them apart.
    const int times = 40000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data_->resetLevelScore();
        data_->setUseWingman(c.wingmanBoost);
        data_->setUseInvincible(c.invincibleBoost);
        std::map<int, int> counts;
        for (int i = 0; i < times; ++i) {
            ++counts[CItemSprite::randomItem()];
        }
        EXPECT_EQ(counts.count(c.never), 0u);
        for (int kind = ITEM_FIRE_DEFAULT; kind <= ITEM_HP; ++kind) {
            if (kind != c.never) {
                EXPECT_NEAR(static_cast<double>(counts[kind]) / times, 1.0 / 8, 0.005)
                    << "kind " << kind;
            }
        }
    }
}

}  // namespace
}  // namespace plane_test
