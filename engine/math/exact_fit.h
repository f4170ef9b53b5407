#pragma once

#include "engine/math/geometry.h"

namespace engine {

// The mapping between the design area (points, origin bottom left, y up) and a window or
// surface (pixels, origin top left, y down). Exact fit stretches each axis on its own, so the
// whole design area always fills the whole output, whatever its aspect ratio.
class ExactFit {
public:
    ExactFit() = default;
    ExactFit(float designWidth, float designHeight, int pixelWidth, int pixelHeight);

    float toPixelX(float designX) const { return designX * scaleX_; }
    float toPixelY(float designY) const { return (designHeight_ - designY) * scaleY_; }
    float toDesignX(float pixelX) const { return pixelX / scaleX_; }
    float toDesignY(float pixelY) const { return designHeight_ - pixelY / scaleY_; }

private:
    float designHeight_ = 1.0f;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
};

// A size in whole pixels.
struct PixelSize {
    int width = 0;
    int height = 0;
};

}  // namespace engine
