#pragma once

#include <string>
#include <vector>

#include "engine/actions/frame_animation.h"

// Numbered frame series of the battle's pictures ("Explode03_%02d.png" and the like): the
// frames from `first` up to `last`, ending at the first number the frame cache does not hold.
namespace frame_series {

std::vector<engine::SpriteFramePtr> frames(const char* format, int first, int last);

// An auto-released animation of those frames, `delay` seconds each. With no frame it lasts 0 s.
engine::Animation* animation(const char* format, int first, int last, float delay,
                             bool restoreOriginalFrame = false);

}  // namespace frame_series
