// The ground units' turrets: where each kind mounts its turret on the hull and what it turns
// about, and which kinds turn it toward the player's plane.

#include <cmath>
#include <string>

#include "enemy_fixture.h"

namespace {

class GroundTurret : public EnemyTest {
protected:
    // The hull: the unit's child showing picture 1 or 2.
    static engine::Sprite* hull(const CArmySprite* made) {
        for (engine::Node* child : made->children()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && (sprite->displayedFrameName().ends_with("_01.png") ||
                           sprite->displayedFrameName().ends_with("_02.png"))) {
                return sprite;
            }
        }
        return nullptr;
    }
    // The turret: the hull's child showing picture 3.
    static engine::Sprite* turret(const CArmySprite* made) {
        engine::Sprite* body = hull(made);
        for (engine::Node* child : body ? body->children() : std::vector<engine::Node*>{}) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->displayedFrameName().ends_with("_03.png")) {
                return sprite;
            }
        }
        return nullptr;
    }
};

TEST_F(GroundTurret, EachKindMountsItsTurretWhereItsHullSays) {
    const struct {
        int kind;
        engine::Point place;  // factors of the hull's width and height
        engine::Point anchor;
    } cases[] = {
        {0, {0.5f, 0.4f}, {0.5f, 0.75f}},  {1, {0.5f, 0.5f}, {0.5f, 0.714f}},
        {2, {0.75f, 0.7f}, {0.5f, 0.78f}}, {3, {0.75f, 0.5f}, {0.5f, 0.68f}},
        {4, {0.55f, 0.5f}, {0.5f, 0.7f}},  {5, {0.5f, 0.5f}, {0.5f, 0.7f}},
        {6, {0.5f, 0.5f}, {0.5f, 0.5f}},   {7, {0.5f, 0.5f}, {0.5f, 0.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        CArmySprite* made = addGroundUnit(c.kind, {240, 600});
        engine::Sprite* body = hull(made);
        engine::Sprite* gun = turret(made);
        ASSERT_NE(body, nullptr);
        ASSERT_NE(gun, nullptr);
        const engine::Size size = body->contentSize();
        EXPECT_FLOAT_EQ(gun->position().x, c.place.x * size.width);
        EXPECT_FLOAT_EQ(gun->position().y, c.place.y * size.height);
        EXPECT_FLOAT_EQ(gun->anchor().x, c.anchor.x);
        EXPECT_FLOAT_EQ(gun->anchor().y, c.anchor.y);
    }
}

// The plane is the sky's marker at (240, 100). From (400, 600) it lies 160 points left and 500
// below: the bearing is 180 + atan(160 / 500) = 197.74 degrees, and the turret picture, which
// points down at rotation 0, turns to 197.74 + 180 (17.74 once round).
TEST_F(GroundTurret, KindsUpToFiveAimTheirTurretAtThePlaneSixAndSevenHoldItStill) {
    for (int kind = 0; kind <= 7; ++kind) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        CArmySprite* made = addGroundUnit(kind, {400, 600});
        step();
        const float turned = std::fmod(turret(made)->rotation() + 720.0f, 360.0f);
        if (kind <= 5) {
            EXPECT_NEAR(turned, 17.74f, 0.1f);
        } else {
            EXPECT_EQ(turret(made)->rotation(), 0.0f);
        }
        made->removeFromParent();
    }
}

}  // namespace
