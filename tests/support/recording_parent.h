#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/combat_tags.h"
#include "engine/base/ref_ptr.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/sprites/sprite.h"

// What was added to a recording parent, as it was when added. The record holds the node, so that
// a bullet that has left its parent can still be asked about.
struct Added {
    engine::RefPtr<engine::Node> node;
    int tag;     // the tag the child was added with
    int zOrder;  // the z-order it was added at
    engine::Point position;
    engine::Size size;
    std::uint64_t frame;  // the director's frame count
    std::string picture;  // the frame a sprite showed, or ""
    bool fromEscort;      // an enemy bullet leaving from the middle of an enemy plane beside it
};

// The parent of enemies, bosses or the player's plane where no battle layer is needed: a plain
// node that keeps a record of everything added to it (bullets, shadows, pop-ups, items), in the
// order it came.
class RecordingParent : public engine::Node {
public:
    static RecordingParent* create() { return engine::autoReleased(new RecordingParent()); }
    using engine::Node::addChild;
    void addChild(engine::Node* child, int zOrder, int tag) override {
        if (child) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            added.push_back({child, tag, zOrder, child->position(), child->contentSize(),
                             engine::Director::shared().frameCount(),
                             sprite ? sprite->displayedFrameName() : std::string(),
                             isEscortShot(*child, tag)});
        }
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
    // What was added with the tag, in order.
    std::vector<Added> addedWithTag(int tag) const {
        std::vector<Added> found;
        for (const Added& entry : added) {
            if (entry.tag == tag) {
                found.push_back(entry);
            }
        }
        return found;
    }
    std::vector<Added> added;

private:
    // A boss's escort plane fires from the middle of its 84 x 67 box.
    bool isEscortShot(const engine::Node& child, int tag) const {
        if (tag != combat_tag::kEnemyBullet) {
            return false;
        }
        for (const engine::Node* sibling : children()) {
            if (sibling->tag() == combat_tag::kEnemyPlane &&
                sibling->boundingBox().origin + engine::Point{42, 33.5f} == child.position()) {
                return true;
            }
        }
        return false;
    }
};
