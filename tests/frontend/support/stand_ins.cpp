// Stand-ins for classes other teams are still building; each goes as soon as its owner's class
// is on main.
#include <cstdio>
#include <cstring>

#include "battle/bullet.h"
#include "battle/game_layer.h"
#include "battle/game_scene.h"
#include "engine/audio/audio_engine.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "frontend/global.h"
#include "frontend/music.h"

// ---- Music, Global ----
namespace {
engine::AudioEngine& audio() {
    return engine::AudioEngine::shared();
}
}  // namespace

void Music::preloadResouse() {
    audio().preloadBackgroundMusic("sounds/MainUI.ogg");
    audio().preloadBackgroundMusic("sounds/Level01.ogg");
    for (const char* effect : {"sounds/Click_01.ogg", "sounds/Item01.ogg", "sounds/Explode01.ogg",
                               "sounds/Explode02.ogg", "sounds/N_Explode03.ogg"}) {
        audio().preloadEffect(effect);
    }
}
void Music::playMainUIBgMusic() {
    audio().playBackgroundMusic("sounds/MainUI.ogg", true);
}
void Music::playClickEffect() {
    audio().playEffect("sounds/Click_01.ogg");
}
void Music::setEffectVolume(float volume) {
    audio().setEffectsVolume(volume);
}
void Music::setBackgroundMusicVolume(float volume) {
    audio().setBackgroundMusicVolume(volume);
}

engine::Size mScreenSize;
engine::SpriteFrameCache* m_pCurCache = nullptr;
int m_eLanguageType = 0;
char m_sPrefix[128] = {};
Global* Global::g_Global = nullptr;
Global* Global::shareGlobal() {
    if (g_Global == nullptr) {
        g_Global = new Global();
    }
    return g_Global;
}
Global::Global() {
    mScreenSize = engine::Director::shared().winSize();
    m_pCurCache = &engine::SpriteFrameCache::shared();
    m_pCurCache->addSpriteFrames("level/LevelSelect.plist", "level/LevelSelect.png");
    std::strcpy(m_sPrefix, "CN_");
}

// ---- The battle's bullets: a picture flying straight on ----
namespace {
class StandInBullet : public CBullet {
public:
    void fly(float dt) { setPosition(position() + data_.dir * (data_.speed * dt)); }
    BULLET_DATA data_;
};
}  // namespace

CBullet* CBullet::createBullet(int tag, BULLET_DATA data, BULLET_KINDS kind) {
    auto* bullet = new StandInBullet();
    char name[32];
    std::snprintf(name, sizeof name, "Bullet_%02d_01.png", kind + 1);
    bullet->initWithFrameName(name);
    bullet->setTag(tag);
    bullet->data_ = data;
    bullet->schedule(&StandInBullet::fly);
    bullet->autoRelease();
    return bullet;
}

// ---- The battle scene: an empty battle layer ----
CGameLayer* g_GameLayer = nullptr;
void CGameLayer::releaseWakeScreenLock() {}
engine::Scene* CGameScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    auto* layer = new CGameLayer();
    layer->autoRelease();
    scene->addChild(layer);
    return scene;
}

int CBullet::getKind() const {
    return static_cast<const StandInBullet*>(this)->data_.type;
}
