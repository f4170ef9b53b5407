// The picture of the core's colour layer: its content rectangle filled with its colour and
// opacity.
#include "engine/scene/layer.h"
#include "engine/sprites/draw_context.h"

namespace engine {

void ColourLayer::draw(DrawContext& context, const AffineTransform& world) {
    context.fillRect(world, Rect(Point{}, contentSize()), drawColour());
}

}  // namespace engine
