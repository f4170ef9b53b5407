/*
 * Passes the director's frame steps on to the screen and draws scene and fade in between. The draw
 * context holds the screen's device, so the screen must outlive the renderer.
 */
#include "engine/sprites/scene_renderer.h"

#include "engine/scene/scene.h"

namespace engine {

SceneRenderer::SceneRenderer(Screen& screen, Rgba clearColour)
    : screen_(screen), context_(screen.device()), clearColour_(clearColour) {}

void SceneRenderer::beginFrame() {
    screen_.beginFrame(clearColour_);
}

void SceneRenderer::drawScene(Scene& scene) {
    scene.visit(context_, AffineTransform::identity());
}

void SceneRenderer::drawFade(Rgba colour) {
    // Asked for at each call, so the cover follows a changed design size.
    Size design = Director::shared().winSize();
    context_.fillRect(AffineTransform::identity(), Rect(0, 0, design.width, design.height), colour);
}

void SceneRenderer::endFrame() {
    screen_.endFrame();
}

}  // namespace engine
