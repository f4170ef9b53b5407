#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/ref_ptr.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"

// What was added to a recording parent, as it was when added. The record holds the node, so that
// a bullet that has left its parent can still be asked about.
struct Added {
    engine::RefPtr<engine::Node> node;
    int tag;
    int zOrder;
    engine::Point position;
    engine::Size size;
    std::uint64_t frame;
};

// The parent of enemies or of the player's plane where no battle layer is needed: a plain node
// that keeps a record of everything added to it (bullets, shadows, pop-ups, items), in the
// order it came.
class RecordingParent : public engine::Node {
public:
    static RecordingParent* create() { return engine::autoReleased(new RecordingParent()); }
    using engine::Node::addChild;
    void addChild(engine::Node* child, int zOrder, int tag) override {
        added.push_back({child, child->tag(), zOrder, child->position(), child->contentSize(),
                         engine::Director::shared().frameCount()});
        engine::Node::addChild(child, zOrder, tag);
    }
    // What was added that is a T, in order.
    template <class T>
    std::vector<T*> addedOf() const {
        std::vector<T*> found;
        for (const Added& entry : added) {
            if (auto* typed = dynamic_cast<T*>(entry.node.get())) {
                found.push_back(typed);
            }
        }
        return found;
    }
    std::vector<Added> added;
};
