// Ground units: the fire schedule, caps, scrolling and wrecks, looks, hits.

#include <algorithm>
#include <cmath>

#include "battle/army_sprite.h"
#include "battle/battle_angles.h"
#include "enemy_fixture.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/support/log_capture.h"

namespace {

// Places ground units in a simulated battle, steps it frame by frame, and judges them by what they
// leave behind: bullets recorded in sky_->added, the names of the pictures shown, the score and
// the log. Times are derived from frame numbers at 60 a second, so the step counts in the tests
// are chosen to land just before or just after an expected event. Units sink 110 points a second,
// which ties each starting height to how long a test can run.
class ArmyTest : public EnemyTest {
protected:
    CArmySprite* unit(ARMY_KINDS kind, engine::Point at = {240, 730}) {
        return addGroundUnit(kind, at);
    }
    // The seconds, counted from the unit's first update, at which it fired.
    std::vector<float> firingTimes(std::uint64_t firstUpdate) const {
        std::vector<float> times;
        for (const Added& added : sky_->added) {
            if (dynamic_cast<CBullet*>(added.node.get())) {
                // The + 1 makes the first update count as one elapsed frame: with firstUpdate 100,
                // a shot added in frame 249 gives 150 / 60 = 2.5 s.
                times.push_back(static_cast<float>(added.frame - firstUpdate + 1) / 60);
            }
        }
        return times;
    }
    static std::string picture(const engine::Node* node) {
        // A null node or one that is not a sprite gives an empty name, which shownPictures uses to
        // pass over it.
        auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        return sprite ? sprite->displayedFrameName() : "";
    }
    // The shown pictures of the unit and its turret, in drawing order.
    static std::vector<std::string> shownPictures(const engine::Node* node) {
        std::vector<std::string> shown;
        for (engine::Node* child : node->children()) {
            // The recursion sits inside this test, so a hidden child takes its whole subtree out
            // of the result, even children that are themselves marked visible. The node passed in
            // is not listed.
            if (child->isVisible() && !picture(child).empty()) {
                shown.push_back(picture(child));
                for (const std::string& inner : shownPictures(child)) {
                    shown.push_back(inner);
                }
            }
        }
        return shown;
    }
};

TEST_F(ArmyTest, ShotsComeInBurstsOfThreeThenTwoAfterTwoQuietSeconds) {
    // In 12 s the unit sinks 12 * 110 = 1320 points, from 1500 to 180, still well above the bottom
    // edge.
    unit(ARMY_UNIT_1, {240, 1500});  // high enough to stay for 12 s
    step();
    const std::uint64_t first = engine::Director::shared().frameCount();
    step(12 * 60);
    // Shots within a burst are 0.5 s apart, and a new burst starts 2 s of quiet plus 0.5 s after
    // the last shot: 3.5 + 2.5 = 6.0 and 6.5 + 2.5 = 9.0.
    const float expected[] = {2.5f, 3.0f, 3.5f, 6.0f, 6.5f, 9.0f, 9.5f};
    const std::vector<float> times = firingTimes(first);
    // At least, not exactly: the next shot would be due at 9.5 + 2.5 = 12.0 s, right at the end of
    // the run, and may or may not be recorded.
    ASSERT_GE(times.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_NEAR(times[i], expected[i], 1.5f / 60) << i;
    }
    for (CBullet* shot : sky_->addedOf<CBullet>()) {
        EXPECT_EQ(shot->getKind(), 2);
        EXPECT_FLOAT_EQ(shot->getData().speed, 300);
        EXPECT_EQ(shot->getData().damage, 13);
    }
}

TEST_F(ArmyTest, TheMuzzleIsFortyEightPointsAlongTheTurretTowardThePlane) {
    aim_->setPosition({400, 200});
    CArmySprite* made = unit(ARMY_UNIT_5);
    // 150 frames are 2.5 s, when the first shot is due. It falls in the last frame stepped, so the
    // unit now stands just one frame's scroll below the place it fired from.
    step(150);
    // Must come before the search below, whose result is dereferenced without a check.
    ASSERT_FALSE(sky_->addedOf<CBullet>().empty());
    const Added& shot = *std::find_if(sky_->added.begin(), sky_->added.end(), [](const Added& a) {
        return dynamic_cast<CBullet*>(a.node.get()) != nullptr;
    });
    // Fired before the unit's move of that frame.
    const engine::Point unitAt = made->position() + engine::Point{0, 110.0f * kFrame};
    const engine::Point muzzle = shot.position - unitAt;
    // The unit fired from about (240, 456.8) at a plane at (400, 200), some 302.6 points away, so
    // the muzzle offset is about (25.4, -40.7).
    EXPECT_NEAR(muzzle.length(), 48, 0.1);
    EXPECT_NEAR(battle_angles::rotationToward(muzzle),
                battle_angles::rotationToward(aim_->position() - unitAt), 1.0);
    const engine::Point dir = static_cast<CBullet*>(shot.node.get())->getData().dir;
    EXPECT_NEAR(dir.x, (aim_->position() - unitAt).normalized().x, 1e-3);
}

TEST_F(ArmyTest, KindOneLaunchesARocketEveryOneAndAHalfSeconds) {
    // The test names count kinds from zero, so kind one is ARMY_UNIT_2.
    unit(ARMY_UNIT_2, {240, 1500});
    step();
    const std::uint64_t first = engine::Director::shared().frameCount();
    step(9 * 60);
    const std::vector<float> times = firingTimes(first);
    // Launches at 3.5, 5.0, 6.5 and 8.0 s fit into the 9 s run; the fifth would come at 9.5 s.
    ASSERT_GE(times.size(), 4u);
    EXPECT_NEAR(times[0], 3.5f, 2.5f / 60);
    for (size_t i = 1; i < times.size(); ++i) {
        EXPECT_NEAR(times[i] - times[i - 1], 1.5f, 2.5f / 60);
    }
    for (CBullet* rocket : sky_->addedOf<CBullet>()) {
        EXPECT_EQ(rocket->getKind(), 5);
        EXPECT_EQ(rocket->getData().damage, 26);
    }
}

TEST_F(ArmyTest, ACappedUnitAimsButCannotBeShotNorFireUntilItsCapIsOpen) {
    CArmySprite* made = unit(ARMY_UNIT_3, {240, 600});
    step(2);
    EXPECT_FALSE(made->isCheck());
    // The turret follows the plane at once: straight down at it.
    const auto* turret = made->children().front()->children().front();
    EXPECT_NEAR(std::fmod(turret->rotation() + 360, 360), 0, 0.5);
    stepActionTo(1.4f);  // seven cap pictures of 0.2 s
    EXPECT_TRUE(made->isCheck());
    EXPECT_EQ(picture(made->children().at(3)), "NPC_Tank03_16.png") << "the cap stays open";
    EXPECT_TRUE(sky_->addedOf<CBullet>().empty());
    // 145 frames are about 2.42 s after the cap opened, just short of the 2.5 s at which the first
    // shot is due. The ten frames that follow bring it to 2.58 s, enough for one shot but not for
    // a second.
    step(60 * 2 + 25);
    EXPECT_TRUE(sky_->addedOf<CBullet>().empty()) << "2 s of quiet, then half a second";
    step(10);
    EXPECT_EQ(sky_->addedOf<CBullet>().size(), 1u);
}

TEST_F(ArmyTest, AUnitDestroyedUnderItsCapStaysAWreck) {
    engine::RefPtr<CArmySprite> made = unit(ARMY_UNIT_4, {240, 700});
    step(10);
    made->underAttack(1000);  // only the super bomb reaches it there
    EXPECT_EQ(game().getCurScore(), 100);
    // With the ten frames before the hit this makes about 4.17 s. An intact unit with the timing
    // of the capped one above would have opened after 1.4 s and fired at 3.9 s, so silence here
    // means that the wreck does neither.
    step(4 * 60);
    EXPECT_FALSE(made->isCheck());
    made->underAttack(1000);
    EXPECT_EQ(game().getCurScore(), 100) << "no second kill";
    EXPECT_TRUE(sky_->addedOf<CBullet>().empty());
    // A single name shows that the turret and the cap are hidden as well as the hull's picture
    // changed.
    EXPECT_EQ(shownPictures(made.get()), std::vector<std::string>{"NPC_Tank04_04.png"});
}

TEST_F(ArmyTest, UnitsScrollWithTheGroundAndLeaveBelowTheBottomEdge) {
    // The references keep both units alive after they leave the scene, so that their parent can
    // still be read at the end.
    engine::RefPtr<CArmySprite> alive = unit(ARMY_UNIT_7, {100, 730});
    engine::RefPtr<CArmySprite> wreck = unit(ARMY_UNIT_8, {300, 730});
    step(60);
    EXPECT_NEAR(alive->position().y, 730 - 110, 0.1);
    wreck->underAttack(201);
    EXPECT_EQ(game().getCurScore(), 100);
    step(61);
    EXPECT_NEAR(wreck->position().y, 730 - 121 * 110 * kFrame, 0.2) << "the wreck scrolls on";
    EXPECT_FALSE(wreck->isCheck());
    // About 7.4 s from y 730 to below -88.
    step(static_cast<int>(5.3f * 60));
    // 439 frames have passed, so the unit is at about 730 - 804.8 = -74.8, not yet below -88.
    // Twelve more frames take it to about -96.8.
    EXPECT_NE(alive->parent(), nullptr);
    step(12);
    EXPECT_EQ(alive->parent(), nullptr);
    EXPECT_EQ(wreck->parent(), nullptr);
    EXPECT_EQ(game().getCurScore(), 100) << "leaving alive scores nothing";
}

TEST_F(ArmyTest, WithoutItsPicturesAUnitIsNotSentAndSaysSo) {
    // Has to happen before the unit is created, as does the log capture, because the error is
    // expected during creation.
    engine::SpriteFrameCache::shared().removeFrameByName("NPC_Tank05_03.png");
    engine::testing::LogCapture log;
    engine::RefPtr<CArmySprite> made = unit(ARMY_UNIT_5, {240, 600});
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
    EXPECT_FALSE(made->isCheck());
    made->underAttack(1000);
    EXPECT_EQ(game().getCurScore(), 0);
    // From y 600 the unit needs 688 / 110 = 6.25 s to pass -88, so 7 s covers its departure as
    // well as the time of a first burst.
    step(60 * 7);
    EXPECT_TRUE(sky_->addedOf<CBullet>().empty());
    EXPECT_EQ(made->parent(), nullptr) << "it went with the ground";
}

TEST_F(ArmyTest, KindOneAlwaysKindZeroHalfTheTimeHasTheOtherLook) {
    EXPECT_EQ(picture(unit(ARMY_UNIT_2)->children().front()), "NPC_Tank02_02.png");
    int other = 0;
    for (int i = 0; i < 200; ++i) {
        other += picture(unit(ARMY_UNIT_1)->children().front()) == "NPC_Tank01_02.png";
    }
    // The mean for an even chance is 100 of 200 with a standard deviation of about 7, so these
    // limits lie more than four deviations out and a fair choice very rarely fails them.
    EXPECT_GT(other, 70);
    EXPECT_LT(other, 130);
    EXPECT_EQ(picture(unit(ARMY_UNIT_6)->children().front()), "NPC_Tank06_01.png");
}

TEST_F(ArmyTest, ExactlyZeroSurvivesAndAKillScoresCountsAndPopsUp) {
    engine::RefPtr<CArmySprite> made = unit(ARMY_UNIT_6, {240, 400});
    step();
    // Takes the unit's strength to exactly zero, which still counts as alive; the single point
    // that follows takes it below zero and destroys it.
    made->underAttack(200);
    EXPECT_TRUE(made->isCheck());
    made->underAttack(1);
    EXPECT_FALSE(made->isCheck());
    EXPECT_EQ(game().getCurScore(), 100);
    EXPECT_EQ(game().getDesArmyScoreByIndex(ARMY_UNIT_6), 1) << "kinds 4 and 5 count as one";
    EXPECT_EQ(effectsPlayed("sounds/Explode02.ogg"), 1);
    expectKillPopUps(made->position(), "CN_Assess04.png", 88);
    EXPECT_EQ(shownPictures(made.get()), std::vector<std::string>{"NPC_Tank06_04.png"});
}

TEST_F(ArmyTest, AHitFlashesTheTurretRedForATenthOfASecond) {
    CArmySprite* made = unit(ARMY_UNIT_6, {240, 400});
    step();
    engine::Node* hull = made->children().front();
    // The turret hangs under the hull, not directly under the unit, so a colour passed down from
    // the hull would also show in the check on the hull.
    engine::Node* turret = hull->children().front();
    ASSERT_EQ(picture(turret), "NPC_Tank06_03.png");
    made->underAttack(1);
    EXPECT_EQ(turret->colour(), (engine::Rgb{255, 0, 0}));
    EXPECT_EQ(hull->colour(), (engine::Rgb{255, 255, 255})) << "the hull does not flash";
    // A tenth of a second is six frames. Five frames after the hit the turret must still be red,
    // and after seven it must be back to white, which leaves a frame of slack on either side.
    step(5);
    EXPECT_EQ(turret->colour(), (engine::Rgb{255, 0, 0}));
    step(2);
    EXPECT_EQ(turret->colour(), (engine::Rgb{255, 255, 255}));
}

}  // namespace
