// The homing rockets of the helicopters of kind 5 and the ground units of kind 1: how fast and
// which way they leave.

#include <vector>

#include "enemy_fixture.h"

namespace {

class EnemyRockets : public EnemyTest {
protected:
    // Steps up to `seconds`; each bullet with the direction it had in the frame it came.
    std::vector<std::pair<CBullet*, engine::Point>> launches(float seconds) {
        std::vector<std::pair<CBullet*, engine::Point>> found;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            step();
            const auto shots = sky_->addedOf<CBullet>();
            for (size_t i = found.size(); i < shots.size(); ++i) {
                found.emplace_back(shots[i], shots[i]->getData().dir);
            }
        }
        return found;
    }
};

TEST_F(EnemyRockets, AHelicoptersRocketsLeaveLeftwardAtTwoHundredPointsASecond) {
    addHelicopter(ENEMY_HELICOPTER_2, {320, 800});
    const auto rockets = launches(8);
    ASSERT_EQ(rockets.size(), 3u);
    for (const auto& [rocket, dir] : rockets) {
        EXPECT_EQ(rocket->getKind(), 5);
        EXPECT_FLOAT_EQ(rocket->getData().speed, 200);
        EXPECT_EQ(dir, engine::Point(-1, 0));
    }
}

// The plane is the sky's marker at (240, 100); the unit scrolls down at 110 points a second.
TEST_F(EnemyRockets, AGroundUnitsRocketsLeaveTowardThePlaneAtTwoHundredPointsASecond) {
    addGroundUnit(ARMY_UNIT_2, {400, 1500});  // high enough to stay through its first rockets
    const auto rockets = launches(7);
    ASSERT_GE(rockets.size(), 3u);
    for (const Added& added : sky_->added) {
        auto* rocket = dynamic_cast<CBullet*>(added.node.get());
        if (!rocket) {
            continue;
        }
        SCOPED_TRACE(added.frame);
        EXPECT_EQ(rocket->getKind(), 5);
        EXPECT_FLOAT_EQ(rocket->getData().speed, 200);
        // Launched from the unit's position of that frame.
        const engine::Point toPlane = engine::Point{240, 100} - added.position;
        const float length = std::sqrt(toPlane.x * toPlane.x + toPlane.y * toPlane.y);
        for (const auto& [launched, dir] : rockets) {
            if (launched == rocket) {
                EXPECT_NEAR(dir.x, toPlane.x / length, 1e-4);
                EXPECT_NEAR(dir.y, toPlane.y / length, 1e-4);
            }
        }
    }
}

}  // namespace
