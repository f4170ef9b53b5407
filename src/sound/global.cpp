/*
 * Fills the globals that screens share, once, in the Global constructor, and loads or releases the
 * two menu sheets. Until the first shareGlobal call the cache pointer is null and the prefix
 * empty, so that call must come before any use of them. The sheet methods are static and work
 * without the instance.
 */
#include "sound/global.h"

#include <cstring>

#include "engine/platform/language.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"

namespace {

constexpr const char* kLevelSelectSheet = "level/LevelSelect.plist";
constexpr const char* kMainViewSheet = "mainView/MainView.plist";

}  // namespace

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
    loadLevelSelectSheet();
    m_eLanguageType = static_cast<int>(engine::currentLanguage());
    // Every device takes the same picture names, whatever its language.
    std::memset(m_sPrefix, 0, sizeof m_sPrefix);
    std::strcpy(m_sPrefix, "CN_");
}

void Global::loadLevelSelectSheet() {
    engine::SpriteFrameCache::shared().addSpriteFrames(kLevelSelectSheet, "level/LevelSelect.png");
}

void Global::loadMainViewSheet() {
    engine::SpriteFrameCache::shared().addSpriteFrames(kMainViewSheet, "mainView/MainView.png");
}

void Global::releaseMenuSheets() {
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::shared();
    // Sheets are removed by the same list names they were loaded under, which is why both paths
    // are shared constants.
    frames.removeSpriteFrames(kLevelSelectSheet);
    frames.removeSpriteFrames(kMainViewSheet);
    // Comes after the removals, since frames still in the cache could keep their pictures in use.
    engine::TextureCache::shared().removeUnusedTextures();
}
