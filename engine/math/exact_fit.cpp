#include "engine/math/exact_fit.h"

#include <algorithm>

namespace engine {

ExactFit::ExactFit(float designWidth, float designHeight, int pixelWidth, int pixelHeight)
    : designHeight_(designHeight > 0 ? designHeight : 1.0f),
      scaleX_(static_cast<float>(std::max(pixelWidth, 1)) / (designWidth > 0 ? designWidth : 1.0f)),
      scaleY_(static_cast<float>(std::max(pixelHeight, 1)) / designHeight_) {}

PixelSize defaultWindowSize(Size design, int usableWidth, int usableHeight) {
    if (usableWidth <= 0 || usableHeight <= 0 || !(design.width > 0) || !(design.height > 0)) {
        return {std::max(1, static_cast<int>(design.width)),
                std::max(1, static_cast<int>(design.height))};
    }
    float scale = std::min(usableHeight / design.height, usableWidth / design.width);
    return {std::max(1, static_cast<int>(design.width * scale)),
            std::max(1, static_cast<int>(design.height * scale))};
}

}  // namespace engine
