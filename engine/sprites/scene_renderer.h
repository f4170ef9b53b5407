#pragma once

#include "engine/render/screen.h"
#include "engine/scene/director.h"
#include "engine/sprites/draw_context.h"

namespace engine {

// Draws the director's frames on a screen: the scene's tree in drawing order from the identity
// transform, then the fade's cover over the whole design area.
class SceneRenderer : public FrameRenderer {
public:
    explicit SceneRenderer(Screen& screen, Rgba clearColour = Rgba{0, 0, 0, 255});

    void beginFrame() override;
    void drawScene(Scene& scene) override;
    void drawFade(Rgba colour) override;
    void endFrame() override;

private:
    Screen& screen_;
    DrawContext context_;
    Rgba clearColour_;
};

}  // namespace engine
