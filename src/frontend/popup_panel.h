#pragma once

#include "engine/math/geometry.h"
#include "engine/ui/menu_item.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The font of every number on a pop-up.
inline constexpr const char* kPopupFont = "font/stencil.fnt";
// The shade that the revive and result pop-ups lay over the paused battle.
inline constexpr engine::Rgba kPopupShade{0, 0, 0, 100};

// The panel every pop-up is drawn on: an empty sprite of the given size, centred on the visible
// area, with the shared "PopBg.png" frame stretched to fill it. The pop-up's own pictures and
// menus go into it, placed in its space (origin at its lower left).
engine::Sprite* createPopupPanel(engine::Size size);

// The pop-up's close button ("UI/close_normal.png", pressed "UI/close_pressed.png"), tagged
// `tag`, in a menu one button's size in from the panel's top right corner.
engine::MenuItem* addPopupCloseButton(engine::Node* panel, int tag, engine::MenuHandler handler);
