#pragma once

#include <string>
#include <vector>

#include "engine/actions/frame_animation.h"
#include "engine/math/geometry.h"
#include "engine/ui/menu_item.h"

namespace engine {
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

// The frames name + a number in `numberFormat` (from 1 to 32), up to the first the frame cache
// does not hold.
std::vector<engine::SpriteFramePtr> numberedFrames(const std::string& name,
                                                   const char* numberFormat);

}  // namespace legacy_parts
