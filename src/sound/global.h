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
    // The one instance, created on first call; never freed. Building it loads the level
    // selection's sheet.
    static Global* shareGlobal();
    static Global* g_Global;

    // The two sheets that only the menus draw from: the level selection's and the main menu's.
    // A battle draws from neither, so it lets both go while it runs (their frames leave the
    // frame cache, their pictures memory); each screen or pop-up that shows one of their frames
    // asks for the sheet as it is built. Asking for a sheet already loaded only reads its list.
    static void loadLevelSelectSheet();
    static void loadMainViewSheet();
    // Takes both sheets' frames out, then drops every picture that nothing shows any more:
    // theirs, and whatever the screen that has gone alone still held.
    static void releaseMenuSheets();

private:
    Global();
};
