#pragma once

#include "engine/math/geometry.h"

namespace engine {
class SpriteFrameCache;
}

// The screen facts every screen reads, written once when Global is first created (by the start
// screen, before any other screen is built).
extern engine::Size mScreenSize;               // the window size in design points
extern engine::SpriteFrameCache* m_pCurCache;  // the shared sprite-frame cache
extern int m_eLanguageType;                    // the engine's current language
extern char m_sPrefix[128];                    // prefix of language-specific picture names

class Global {
public:
    // The one instance, created on first call; never freed.
    static Global* shareGlobal();
    static Global* g_Global;

private:
    Global();
};
