// What a player sees of the enemies and their fire: enemy planes on their routes, the mine layer
// and its mines, a helicopter with its shadow, ground units with a cap and a wreck, and bullets
// of every look, drawn headless from the generated art and saved for a look.

#include <cmath>
#include <filesystem>
#include <string>

#include "battle/army_sprite.h"
#include "battle/enemy_sprite.h"
#include "battle/helicopter_sprite.h"
#include "enemy_fixture.h"
#include "engine/render/frame_image.h"
#include "engine/render/screen.h"
#include "engine/sprites/scene_renderer.h"

namespace {

using CombatDrawing = EnemyTest;

engine::Rgba colourAt(const engine::FrameImage& image, engine::Point p) {
    return image.at(static_cast<int>(p.x), static_cast<int>(800 - p.y));
}

bool isLit(engine::Rgba c) {
    return c.r + c.g + c.b > 60;
}

TEST_F(CombatDrawing, EnemiesUnitsAndBulletsAreVisible) {
    auto screen = engine::Screen::open({.headless = true});
    ASSERT_NE(screen, nullptr);
    aim_->setPosition({240, 60});

    auto fly = [&](int attitude, engine::Point start, ENEMY_KINDS kind, ENEMY_WEAPON weapon) {
        FLY_DATA spawn;
        spawn.attitude = attitude;
        spawn.startPos = start;
        spawn.kind = kind;
        CEnemySprite* made = CEnemySprite::createEnemy(kind, spawn, weapon);
        sky_->addChild(made, 31);
        return made;
    };
    CEnemySprite* diving = fly(3, {0, 730}, ENEMY_PLANE_1, WEAPON_NONE);
    CEnemySprite* circling = fly(9, {240, 730}, ENEMY_PLANE_2, WEAPON_NONE);
    fly(10, {240, 730}, ENEMY_PLANE_3, WEAPON_NONE);
    fly(17, {530, 600}, ENEMY_MINE_LAYER, WEAPON_LAYS_MINES);
    CEnemySprite* gunship = fly(19, {120, 900}, ENEMY_GUNSHIP, WEAPON_AIMED_EVERY_TICK);
    CHelicopterSprite* heli = addHelicopter(ENEMY_HELICOPTER_1, {380, 800});
    CArmySprite* tank = addGroundUnit(ARMY_UNIT_1, {90, 700});
    addGroundUnit(ARMY_UNIT_3, {400, 650});
    CArmySprite* wreck = addGroundUnit(ARMY_UNIT_6, {240, 560});
    // A row of bullets of every look.
    const int types[] = {0, 2, 4, 5, 6, 7, 8, 10, 12, 0, 0};
    const BULLET_KINDS kinds[] = {0, 1, 4, 5, 6, 7, 8, 10, 12, 9, 13};
    for (int i = 0; i < 11; ++i) {
        BULLET_DATA data;
        data.type = types[i];
        data.dir = {0, 1};
        CBullet* shot = CBullet::createBullet(combat_tag::kPlayerBullet, data, kinds[i]);
        shot->setPosition({30.0f + 42 * i, 150});
        sky_->addChild(shot, 40);
    }

    step(8 * 60 / 5);  // 1.6 s
    wreck->underAttack(500);
    step(30);  // the wreck's explosion under way

    engine::SceneRenderer renderer(*screen);
    renderer.beginFrame();
    renderer.drawScene(*scene_);
    renderer.endFrame();
    const engine::FrameImage image = screen->capture();
    image.savePng(VORLENK_COMBAT_SCREENSHOT);

    const std::vector<engine::Node*> shown = {diving, circling, gunship, heli, tank, wreck};
    for (const engine::Node* node : shown) {
        const engine::Point centre = node->boundingBox().centre();
        EXPECT_TRUE(isLit(colourAt(image, centre))) << centre.x << ", " << centre.y;
    }
    EXPECT_TRUE(isLit(colourAt(image, {30, 150})));
    EXPECT_FALSE(isLit(colourAt(image, {470, 60})));
}

}  // namespace

namespace {

using BattleDrawing = CombatTest;

// Half a minute into level 1 with the plane weaving and firing all it has: the picture goes to
// the build's screenshots for a look.
TEST_F(BattleDrawing, ABusyMomentOfLevelOne) {
    startBattle(1);
    touchDown({240, 80});
    for (int frame = 0; frame < 30 * 60; ++frame) {
        keepPlaneAlive();
        if (frame % (5 * 60) == 0) {
            for (ITEM_KINDS item : {ITEM_FIRE_DEFAULT, ITEM_FIRE_DEFAULT, ITEM_WING_MAN,
                                    ITEM_TRACK_ROCKET, ITEM_SIDE_BULLET}) {
                player()->addItem(item);
            }
        }
        director().injectTouchMove({240 + 200 * std::sin(frame * kFrame * 0.9f), 80});
        advanceFrames();
    }
    drawFrames();
    advanceFrames();
    const engine::FrameImage image = lastFrame();
    ASSERT_EQ(image.width, 480);
    std::filesystem::create_directories(VORLENK_SCREENSHOT_DIR);
    EXPECT_TRUE(image.savePng(std::string(VORLENK_SCREENSHOT_DIR) + "/combat_battle.png"));
    int onScreen = 0;
    for (const engine::RefPtr<engine::Node>& target : layer()->targets()->snapshot()) {
        const engine::Point at = target->boundingBox().centre();
        onScreen += at.x > 0 && at.x < 480 && at.y > 0 && at.y < 800;
    }
    EXPECT_GE(onScreen, 3) << "a busy moment has enemies to show";
}

}  // namespace
