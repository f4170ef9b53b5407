#pragma once

#include <string>
#include <vector>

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

enum class Corner { kBottomLeft, kBottomRight };
// A frame button in a bottom corner of the window, its centre 0.6 of its own size in from the
// corner, placed as an offset from a menu at the window's centre.
engine::SpriteMenuItem* cornerButton(const std::string& frame, engine::MenuHandler handler,
                                     Corner corner);

// The shade that darkens "MainBG.png" behind the older lists and pages.
inline constexpr engine::Rgb kDarkened{51, 51, 51};

// The darkened "MainBG.png" filling the window, behind a list screen.
engine::Sprite* darkBackground(engine::Size winSize);

// The longest numbered frame series the older screens animate.
inline constexpr int kMaxSeriesLength = 32;

// A column of buttons with a lock on each, as the older lists have. The button of `index`
// stands `rise` window heights above the window's centre less `step` of its own heights per
// index, carries the index as its user value and gets a lock at `lockAt` of its own size from
// its lower-left corner, less `lockInset` points; it is added to the menu. Returns the lock.
engine::Sprite* addColumnButton(engine::Menu* menu, engine::MenuItem* button, int index, float rise,
                                float step, engine::Point lockAt, float lockInset);
// Shows the lock of every entry above the highest unlocked index and hides the others.
void showLocksAbove(const std::vector<engine::Sprite*>& locks, int highestUnlocked);

}  // namespace legacy_parts
