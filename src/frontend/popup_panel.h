#pragma once

#include "engine/math/geometry.h"

namespace engine {
class Sprite;
}

// The font of every number on a pop-up.
inline constexpr const char* kPopupFont = "font/stencil.fnt";
// The shade that the revive and result pop-ups lay over the paused battle.
inline constexpr engine::Rgba kPopupShade{0, 0, 0, 100};

// The panel every pop-up is drawn on: an empty sprite of the given size, centred on the visible
// area, with the shared "PopBg.png" frame stretched to fill it. The pop-up's own pictures and
// menus go into it, placed in its space (origin at its lower left).
engine::Sprite* createPopupPanel(engine::Size size);
