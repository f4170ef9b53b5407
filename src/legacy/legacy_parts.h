#pragma once

#include <string>
#include <vector>

#include "engine/actions/frame_animation.h"
#include "engine/math/geometry.h"
#include "engine/ui/menu_item.h"

namespace engine {
class Menu;
class Sprite;
class SpriteMenuItem;
}  // namespace engine

// Pieces the older screens build alike.
namespace legacy_parts {

// The prefix of their language-specific picture names, the same on every device.
inline constexpr const char* kPrefix = "CN_";

// A picture name from a format with the prefix first and at most one number after it
// ("%sPlane%02d.png" gives "CN_Plane03.png").
std::string prefixed(const std::string& prefix, const char* format, int number = 0);

// A button that shows the same frame pressed, released and disabled.
engine::SpriteMenuItem* frameButton(const std::string& frame, engine::MenuHandler handler = {});

// The darkened "MainBG.png" filling the window, behind a list screen.
engine::Sprite* darkBackground(engine::Size winSize);

// A column of buttons with a lock on each, as the older lists have. The button of `index`
// stands `rise` window heights above the window's centre less `step` of its own heights per
// index, carries the index as its user value and gets a lock at `lockAt` of its own size from
// its lower-left corner, less `lockInset` points; it is added to the menu. Returns the lock.
engine::Sprite* addColumnButton(engine::Menu* menu, engine::MenuItem* button, int index, float rise,
                                float step, engine::Point lockAt, float lockInset);
// Shows the lock of every entry above the highest unlocked index and hides the others.
void showLocksAbove(const std::vector<engine::Sprite*>& locks, int highestUnlocked);

// The frames name + a number in `numberFormat` (from 1 to 32), up to the first the frame cache
// does not hold.
std::vector<engine::SpriteFramePtr> numberedFrames(const std::string& name,
                                                   const char* numberFormat);

}  // namespace legacy_parts
