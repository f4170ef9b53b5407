#include "sound/global.h"

#include <cstring>

#include "engine/platform/language.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/director.h"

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
    m_eLanguageType = static_cast<int>(engine::currentLanguage());
    // Every device takes the same picture names, whatever its language.
    std::memset(m_sPrefix, 0, sizeof m_sPrefix);
    std::strcpy(m_sPrefix, "CN_");
}
