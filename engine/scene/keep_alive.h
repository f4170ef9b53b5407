#pragma once

#include <vector>

#include "engine/base/ref_ptr.h"
#include "engine/scene/node.h"

namespace engine {

// Holds a node and every ancestor for as long as it lives. Call-backs that run on a node often
// act on an ancestor (a menu's handler on its pop-up, a child's animation on its enemy), and
// that ancestor may remove itself and go on running; holding the chain keeps it valid until the
// call-back returns.
class KeepAlive {
public:
    explicit KeepAlive(Node* node) {
        for (Node* up = node; up; up = up->parent()) {
            held_.emplace_back(up);
        }
    }

private:
    std::vector<RefPtr<Node>> held_;
};

}  // namespace engine
