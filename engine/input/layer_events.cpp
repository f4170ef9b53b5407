/*
 * Keeps two process-wide lists of layers, one for tilt and one for the back key, in the order the
 * layers were added. The lists do not hold their layers, so a layer has to be removed before it is
 * destroyed.
 */
#include "engine/input/layer_events.h"

#include <algorithm>

#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"

namespace engine {

LayerEventList& LayerEventList::tilt() {
    static LayerEventList* list = new LayerEventList();
    return *list;
}

LayerEventList& LayerEventList::backKey() {
    static LayerEventList* list = new LayerEventList();
    return *list;
}

void LayerEventList::add(Layer* layer) {
    if (layer && !contains(layer)) {
        layers_.push_back(layer);
    }
}

void LayerEventList::remove(Layer* layer) {
    layers_.erase(std::remove(layers_.begin(), layers_.end(), layer), layers_.end());
}

bool LayerEventList::contains(const Layer* layer) const {
    return std::find(layers_.begin(), layers_.end(), layer) != layers_.end();
}

// Gives a copy, so the list may change while the caller walks it; with no running scene it is
// empty.
std::vector<Layer*> LayerEventList::receivers() const {
    Scene* shown = Director::shared().runningScene();
    std::vector<Layer*> result;
    for (Layer* layer : layers_) {
        if (shown && layer->isRunning() && layer->scene() == shown) {
            result.push_back(layer);
        }
    }
    return result;
}

}  // namespace engine
