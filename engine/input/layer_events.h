#pragma once

#include <vector>

namespace engine {

class Layer;

// The layers that take tilt readings, or the back key, in the order they asked. A layer is in
// the list while it runs with its switch on (see Layer).
class LayerEventList {
public:
    static LayerEventList& tilt();
    static LayerEventList& backKey();

    void add(Layer* layer);
    void remove(Layer* layer);
    bool contains(const Layer* layer) const;
    // The layers now in the list that are in the shown scene, in order.
    std::vector<Layer*> receivers() const;
    void clear() { layers_.clear(); }

private:
    std::vector<Layer*> layers_;
};

}  // namespace engine
