// Taking the air list's entries as the level clock passes them: each is taken whatever its kind,
// so that a kind that sends nothing holds up nothing behind it.

#include <vector>

#include "battle/enemy_sprite.h"
#include "battle/wave_enemy.h"
#include "engine/base/ref_ptr.h"
#include "state/global_data.h"
#include "support/battle_fixture.h"

namespace {

using AirEntries = BattleFixture;

FLY_DATA entry(int kind, float time) {
    FLY_DATA made;
    made.kind = kind;
    made.attitude = 0;
    made.startPos = {240, 730};
    made.time = time;
    return made;
}

TEST_F(AirEntries, AKindAboveSevenIsTakenWithoutHoldingUpTheNext) {
    std::vector<FLY_DATA> list = {entry(8, 1), entry(9, 1), entry(ENEMY_PLANE_1, 1),
                                  entry(ENEMY_PLANE_1, 5)};
    const int planesBefore = data()->getAirScoreByIndex(ENEMY_PLANE_1);
    EXPECT_EQ(takeDueAirEntry(list, 2), nullptr);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(takeDueAirEntry(list, 2), nullptr);
    EXPECT_EQ(list.size(), 2u);

    const engine::RefPtr<engine::Node> sent(takeDueAirEntry(list, 2));
    EXPECT_NE(dynamic_cast<CEnemySprite*>(sent.get()), nullptr);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(data()->getAirScoreByIndex(ENEMY_PLANE_1), planesBefore + 1);
    // The last entry is not due before its time.
    EXPECT_EQ(takeDueAirEntry(list, 5), nullptr);
    EXPECT_EQ(list.size(), 1u);
}

}  // namespace
