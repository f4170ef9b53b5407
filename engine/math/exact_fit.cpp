/*
 * Derives both axis scales once, at construction, replacing design sizes of zero or less and pixel
 * counts below 1 by 1.
 */
#include "engine/math/exact_fit.h"

#include <algorithm>

namespace engine {

// scaleY_ divides by designHeight_, which must therefore stay declared before it.
ExactFit::ExactFit(float designWidth, float designHeight, int pixelWidth, int pixelHeight)
    : designHeight_(designHeight > 0 ? designHeight : 1.0f),
      scaleX_(static_cast<float>(std::max(pixelWidth, 1)) / (designWidth > 0 ? designWidth : 1.0f)),
      scaleY_(static_cast<float>(std::max(pixelHeight, 1)) / designHeight_) {}

}  // namespace engine
