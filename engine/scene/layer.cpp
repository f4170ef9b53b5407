/*
 * Sets the defaults of scenes and layers and keeps the tilt and back-key lists in step with the
 * layers that are running. Each switch is remembered in a flag, so a layer joins its lists on
 * entering, drops out on leaving and rejoins on the next entry without another call. Touch
 * registration stands apart: the enter and exit hooks here neither add nor remove it.
 */
#include "engine/scene/layer.h"

#include "engine/input/layer_events.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// A switch turned off leaves the list at once; turned on, the layer joins now if it runs, else
// when it enters.
void followSwitch(LayerEventList& list, Layer* layer, bool enabled) {
    if (!enabled) {
        list.remove(layer);
    } else if (layer->isRunning()) {
        list.add(layer);
    }
}

}  // namespace

Scene::Scene() {
    setIgnoresAnchorForPosition(true);
}

Scene* Scene::create() {
    return createAutoReleased<Scene>();
}

bool Scene::init() {
    setContentSize(Director::shared().winSize());
    return true;
}

Layer::Layer() {
    setIgnoresAnchorForPosition(true);
}

Layer::~Layer() {
    // A destroyed layer must not stay listed, because the director takes references to the listed
    // layers when it delivers an event.
    LayerEventList::tilt().remove(this);
    LayerEventList::backKey().remove(this);
}

Layer* Layer::create() {
    return createAutoReleased<Layer>();
}

bool Layer::init() {
    setContentSize(Director::shared().winSize());
    return true;
}

void Layer::registerForTouches(int priority, bool swallows) {
    TouchDispatcher::shared().addDelegate(this, priority, swallows);
}

void Layer::unregisterForTouches() {
    TouchDispatcher::shared().removeDelegate(this);
}

void Layer::setTiltEnabled(bool enabled) {
    // Stored even when the layer is not running, as onEnter() reads it to join the list later.
    tiltEnabled_ = enabled;
    followSwitch(LayerEventList::tilt(), this, enabled);
}

void Layer::setBackKeyEnabled(bool enabled) {
    backKeyEnabled_ = enabled;
    followSwitch(LayerEventList::backKey(), this, enabled);
}

void Layer::onEnter() {
    if (tiltEnabled_) {
        LayerEventList::tilt().add(this);
    }
    if (backKeyEnabled_) {
        LayerEventList::backKey().add(this);
    }
    Node::onEnter();
}

void Layer::onExit() {
    LayerEventList::tilt().remove(this);
    LayerEventList::backKey().remove(this);
    Node::onExit();
}

ColourLayer* ColourLayer::create(Rgba colour) {
    Size window = Director::shared().winSize();
    return create(colour, window.width, window.height);
}

ColourLayer* ColourLayer::create(Rgba colour, float width, float height) {
    return autoReleasedOrNull(new ColourLayer, [&](ColourLayer* layer) {
        return layer->initWithColour(colour, width, height);
    });
}

bool ColourLayer::initWithColour(Rgba colour, float width, float height) {
    if (!Layer::init()) {
        return false;
    }
    // The colour is split: its alpha becomes the node's opacity, so later opacity changes replace
    // it.
    setColour(colour.rgb());
    setOpacity(colour.a);
    // Must follow Layer::init(), which sets the window's size.
    setContentSize(Size{width, height});
    return true;
}

bool ColourLayer::initWithColour(Rgba colour) {
    Size window = Director::shared().winSize();
    return initWithColour(colour, window.width, window.height);
}

}  // namespace engine
