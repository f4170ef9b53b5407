/*
 * Builds frame lists from a printf-style name pattern and a number range, looking each name up in
 * the shared frame cache, and wraps such a list in an animation.
 */
#include "battle/frame_series.h"

#include <cstdio>

#include "engine/render/sprite_frame_cache.h"

namespace frame_series {

std::vector<engine::SpriteFramePtr> frames(const char* format, int first, int last) {
    const engine::SpriteFrameCache& cache = engine::SpriteFrameCache::shared();
    std::vector<engine::SpriteFramePtr> found;
    for (int n = first; n <= last; ++n) {
        char name[64];
        std::snprintf(name, sizeof name, format, n);
        engine::SpriteFramePtr frame = cache.frameByName(name);
        if (!frame) {
            // With frames 1, 2 and 4 cached, a call for 1 to 4 yields two.
            break;
        }
        found.push_back(std::move(frame));
    }
    return found;
}

engine::Animation* animation(const char* format, int first, int last, float delay,
                             bool restoreOriginalFrame) {
    return engine::Animation::create(frames(format, first, last), delay, restoreOriginalFrame);
}

}  // namespace frame_series
