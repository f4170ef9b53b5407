// What a player sees of the plane: drawn headless from the generated art, with its shield,
// wingmen, a volley, a pick-up and a pop-up, and saved for a look.

#include <cstdlib>

#include "battle/assess.h"
#include "battle/item_sprite.h"
#include "engine/render/frame_image.h"
#include "engine/render/screen.h"
#include "engine/sprites/scene_renderer.h"
#include "plane_fixture.h"

namespace plane_test {
namespace {

using PlayerDrawing = PlaneTest;

engine::Rgba colourAt(const engine::FrameImage& image, engine::Point p) {
    return image.at(static_cast<int>(p.x), static_cast<int>(800 - p.y));
}

bool isLit(engine::Rgba c) {
    return c.r + c.g + c.b > 60;
}

TEST_F(PlayerDrawing, ThePlaneItsShieldWingmenAndShotsAreVisible) {
    auto screen = engine::Screen::open({.headless = true});
    ASSERT_NE(screen, nullptr);
    CPlayerSprite* plane = flyingPlane(PLAYER_PLANE_3);
    plane->addItem(ITEM_FIRE_DEFAULT);
    plane->addItem(ITEM_FIRE_DEFAULT);
    plane->addItem(ITEM_WING_MAN);
    plane->addItem(ITEM_SHIELD_TAKEN);
    plane->setTargetPoint({240, 300});
    step(150);  // past the blinking of the first 3 s
    // Only the last volley stays in the picture.
    for (const Added& added : battle_->added) {
        added.node->removeFromParent();
    }
    step(14);
    CItemSprite* item = CItemSprite::createItem(ITEM_FIRE_BALL);
    item->setPosition(380, 600);
    battle_->addChild(item, 42);
    battle_->addChild(CAssess::createAssess({10, {100, 600}}), 58);
    step(2);

    engine::SceneRenderer renderer(*screen);
    renderer.beginFrame();
    renderer.drawScene(*scene_);
    renderer.endFrame();
    const engine::FrameImage image = screen->capture();
    image.savePng(VORLENK_PLAYER_SCREENSHOT);

    EXPECT_TRUE(isLit(colourAt(image, plane->position())));
    EXPECT_TRUE(isLit(colourAt(image, plane->position() + engine::Point{-25, -27.5f})));
    EXPECT_TRUE(isLit(colourAt(image, plane->position() + engine::Point{25, -27.5f})));
    EXPECT_TRUE(isLit(colourAt(image, item->position())));
    EXPECT_FALSE(isLit(colourAt(image, {30, 30})));
}

}  // namespace
}  // namespace plane_test

namespace plane_test {
namespace {

TEST_F(PlayerDrawing, InABattleThePlaneIsDrawnOverTheMap) {
    startBattle(1, 1);
    CPlayerSprite* plane = player();
    plane->addItem(ITEM_WING_MAN);
    plane->setTargetPoint({200, 260});
    drawFrames();
    advanceSeconds(2.5f);
    const engine::FrameImage image = lastFrame();
    image.savePng(VORLENK_BATTLE_SCREENSHOT);

    // Hidden for one frame, the plane leaves the map showing where it was.
    const engine::Point at = plane->position();
    plane->setVisible(false);
    advanceFrames();
    const engine::Rgba with = colourAt(image, at), without = colourAt(lastFrame(), at);
    EXPECT_GT(
        std::abs(with.r - without.r) + std::abs(with.g - without.g) + std::abs(with.b - without.b),
        90);
}

}  // namespace
}  // namespace plane_test
