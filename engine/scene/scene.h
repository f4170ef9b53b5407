#pragma once

#include "engine/scene/node.h"

namespace engine {

// The root of a screen's node tree: window-sized, placed by its lower-left corner.
class Scene : public Node {
public:
    Scene();
    static Scene* create();
    bool init() override;
};

}  // namespace engine
