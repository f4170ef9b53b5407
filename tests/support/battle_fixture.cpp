#include "support/battle_fixture.h"

#include <cstdint>
#include <memory>

#include "battle/bullet.h"
#include "battle/combat_tags.h"
#include "battle/game_layer.h"
#include "battle/game_scene.h"
#include "battle/player_sprite.h"
#include "engine/audio/audio_engine.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/sprite_menu_item.h"
#include "sound/global.h"
#include "state/global_data.h"
#include "store/db_util.h"
#include "store/plane_list.h"
#include "store/user_info_bean.h"

namespace {

// The sheets the start screen puts into the frame cache, and the iron curtain's animation.
const char* const kSheets[] = {"army/Army",         "bullet/Bullet",          "cloud/Cloud",
                               "effect/Effect",     "enemy/NPC_Plane",        "item/Item",
                               "level/Level_0",     "player/Player",          "UI/UI",
                               "mainView/MainView", "effect/ironcurtain_anim"};

bool showsPicture(const engine::MenuItem& item, const std::string& picture) {
    auto* sprites = dynamic_cast<const engine::SpriteMenuItem*>(&item);
    auto* normal = sprites ? dynamic_cast<engine::Sprite*>(sprites->normalImage()) : nullptr;
    return normal && normal->displayedFrameName() == picture;
}

}  // namespace

void BattleFixture::SetUp() {
    GameFixture::SetUp();
    auto backend = std::make_unique<engine::RecordingAudioBackend>();
    audio_ = backend.get();
    engine::AudioEngine::shared().installBackend(std::move(backend));

    // What the start screen loads; the cache lives for the process, like the game's.
    static bool sheetsLoaded = false;
    if (!sheetsLoaded) {
        std::vector<engine::SpriteFrameCache::Sheet> sheets;
        for (const char* sheet : kSheets) {
            sheets.push_back({std::string(sheet) + ".plist", {}});
        }
        ASSERT_GT(engine::SpriteFrameCache::shared().addSheets(sheets), 0);
        sheetsLoaded = true;
    }
    Global::shareGlobal();

    // What the main menu reads before anything touches the game state.
    ASSERT_EQ(DBUtil::getUserInfoFromDB(CGlobalData::shareUserInfo()), 0);
    DBUtil::getAllPlaneInfo(CGlobalData::shareAllPlaneInfo());
    data()->initProData();
    data()->loadProData();
    runScene(engine::Scene::create());
}

CGlobalData* BattleFixture::data() {
    return CGlobalData::getSingleton();
}

UserInfoBean* BattleFixture::record() {
    return CGlobalData::shareUserInfo();
}

void BattleFixture::choosePlane(int planeId) {
    record()->updatecurrentPlan(std::to_string(planeId));
    data()->setSelectedPlayerID(static_cast<unsigned>(planeId - 1));
    data()->loadProData();
}

void BattleFixture::chooseLevel(int levelId) {
    if (levelId == 16) {
        data()->selecteLevel(levelId);
    } else {
        data()->setLevelID(static_cast<unsigned>(levelId - 1));
    }
}

CGameLayer* BattleFixture::openBattle(int levelId, int planeId) {
    choosePlane(planeId);
    chooseLevel(levelId);
    director().replaceScene(CGameScene::scene());
    advanceFrames();
    return layer();
}

void BattleFixture::tapStart() {
    ASSERT_TRUE(tapItemShowing("UI/prestart/btn_star_play.png")) << "no pre-start pop-up is open";
}

void BattleFixture::tapBoost(const std::string& picture) {
    ASSERT_TRUE(tapItemShowing(picture)) << "no boost button " << picture;
}

void BattleFixture::keepPlaneAlive() {
    constexpr std::uint64_t kRenewFrames = 4 * 60;  // the curtain lasts 5 s
    CPlayerSprite* plane = player();
    if (plane && !plane->isDead() &&
        (!plane->isExistItem(ITEM_IRON_CURTAIN) || director().frameCount() % kRenewFrames == 0)) {
        plane->addItem(ITEM_IRON_CURTAIN);
    }
}

CGameLayer* BattleFixture::startBattle(int levelId, int planeId) {
    openBattle(levelId, planeId);
    tapStart();
    EXPECT_TRUE(advanceUntil(3, [] {
        return player() && player()->getCurState() == CPlayerSprite::kStateFlying;
    })) << "the plane never finished its entry flight";
    return layer();
}

void BattleFixture::switchOffEnemies() {
    CGameLayer* battle = layer();
    ASSERT_NE(battle, nullptr);
    engine::Node* sweeper = engine::Node::create();
    sweeper->schedule("sweep", [battle](float) {
        for (const engine::RefPtr<engine::Node>& target : battle->targets()->snapshot()) {
            const int tag = target->tag();
            if (tag == combat_tag::kEnemyPlane || tag == combat_tag::kGroundUnit ||
                tag == combat_tag::kHelicopter) {
                target->removeFromParent();
            } else if (auto* rocket = dynamic_cast<CBullet*>(target.get())) {
                rocket->removeSelf();
            }
        }
        for (const engine::RefPtr<CBullet>& bullet : battle->enemyBullets()->snapshot()) {
            bullet->removeSelf();
        }
    });
    battle->addChild(sweeper);
}

engine::Node* BattleFixture::layerNode() {
    return findByType<CGameLayer>();
}

CGameLayer* BattleFixture::layer() {
    return static_cast<CGameLayer*>(layerNode());
}

CPlayerSprite* BattleFixture::player() {
    CGameLayer* battle = layer();
    return battle ? battle->getPlayer() : nullptr;
}

engine::Node* BattleFixture::layerChild(int tag) {
    CGameLayer* battle = layer();
    return battle ? battle->childByTag(tag) : nullptr;
}

bool BattleFixture::tapItemShowing(const std::string& picture) {
    return tapMenuItem(
        [&picture](const engine::MenuItem& item) { return showsPicture(item, picture); });
}

bool BattleFixture::isWithin(const engine::Node* node, const engine::Node* root) {
    for (; node != nullptr; node = node->parent()) {
        if (node == root) {
            return true;
        }
    }
    return false;
}

int BattleFixture::effectsPlayed(const std::string& file) const {
    return audio_->count(engine::AudioOp::PlayEffect, file);
}
