#pragma once

#include "engine/input/touch_dispatcher.h"
#include "engine/scene/node.h"

namespace engine {

// A window-sized node, placed by its lower-left corner, that can take touches, tilt readings
// and the back key.
//
// Touches: registerForTouches() registers the layer with the touch dispatcher directly; that
// registration lasts until unregisterForTouches() or the layer's destruction (its exit does not
// end it, but a layer whose scene is not shown gets no touches).
// Tilt and back key: switches. While a switch is on and the layer runs, it gets the events; the
// base exit takes the layer off both lists, and entering again puts it back while the switch
// stays on. All of them are delivered while the director is paused.
class Layer : public Node, public TouchDelegate {
public:
    Layer();
    static Layer* create();
    bool init() override;

    void registerForTouches(int priority, bool swallows);
    void unregisterForTouches();

    void setTiltEnabled(bool enabled);
    bool isTiltEnabled() const { return tiltEnabled_; }
    void setBackKeyEnabled(bool enabled);
    bool isBackKeyEnabled() const { return backKeyEnabled_; }

    // Tilt reading (the base does nothing) and the back key (the base does nothing).
    virtual void onTilt(const Acceleration& acceleration) { (void)acceleration; }
    virtual void onBackKey() {}

    void onEnter() override;
    void onExit() override;
    Node* touchNode() override { return this; }

protected:
    ~Layer() override;

private:
    bool tiltEnabled_ = false;
    bool backKeyEnabled_ = false;
};

// A layer filled with a colour and opacity (drawn by the rendering module). It takes no touches
// of its own and blocks none.
class ColourLayer : public Layer {
public:
    // Window-sized, or of the given size.
    ColourLayer() = default;
    static ColourLayer* create(Rgba colour);
    static ColourLayer* create(Rgba colour, float width, float height);
    virtual bool initWithColour(Rgba colour, float width, float height);
    // The window-sized form.
    bool initWithColour(Rgba colour);
    // Fills the content rectangle (defined by the rendering module).
    void draw(DrawContext& context, const AffineTransform& world) override;
};

}  // namespace engine
