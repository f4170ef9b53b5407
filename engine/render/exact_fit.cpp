/*
 * Scales design points to pixels separately on each axis, and sizes a default window that keeps
 * the design's proportions.
 */
#include "engine/render/exact_fit.h"

#include <algorithm>

namespace engine {

// Design sizes not above zero, NaN included, become 1, so neither scale divides by zero.
ExactFit::ExactFit(float designWidth, float designHeight, int pixelWidth, int pixelHeight)
    : designWidth_(designWidth > 0 ? designWidth : 1.0f),
      designHeight_(designHeight > 0 ? designHeight : 1.0f),
      pixelWidth_(std::max(pixelWidth, 1)),
      pixelHeight_(std::max(pixelHeight, 1)) {
    scaleX_ = static_cast<float>(pixelWidth_) / designWidth_;
    scaleY_ = static_cast<float>(pixelHeight_) / designHeight_;
}

PixelSize defaultWindowSize(int usableWidth, int usableHeight) {
    if (usableWidth <= 0 || usableHeight <= 0) {
        return {static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight)};
    }
    // The smaller ratio lets both sides fit; the casts then round down.
    float scale = std::min(usableHeight / kDesignHeight, usableWidth / kDesignWidth);
    return {std::max(1, static_cast<int>(kDesignWidth * scale)),
            std::max(1, static_cast<int>(kDesignHeight * scale))};
}

}  // namespace engine
