/*
 * Keeps a tree of reference-counted nodes and drives its enter and exit hooks, transforms and
 * drawing. The child list stays sorted by z-order, so visit() can draw a subtree in one pass,
 * while enter and exit follow the order of arrival. Hooks may change the tree while it is being
 * walked, so those walks use held copies of the list. Timed calls and actions live in the shared
 * scheduler and action manager; nodes only forward to them, and drop theirs in cleanup() and the
 * destructor.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/actions/action_manager.h"
#include "engine/base/ref_ptr.h"
#include "engine/platform/log.h"
#include "engine/scene/scene.h"
#include "engine/scheduler/scheduler.h"

namespace engine {
namespace {

std::uint64_t nextArrival() {
    static std::uint64_t counter = 0;
    return ++counter;
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    Scheduler::shared().unscheduleAll(this);
    // Dropped, not ended: ending would call back into the subclass parts already destroyed
    // (an animation putting its original frame back on a sprite that is gone).
    ActionManager::shared().forget(this);
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->releaseRef();
    }
}

Node* Node::create() {
    return createAutoReleased<Node>();
}

// ----- children -----

void Node::addChild(Node* child) {
    if (child) {
        addChild(child, child->zOrder_, child->tag_);
    }
}

void Node::addChild(Node* child, int zOrder) {
    if (child) {
        addChild(child, zOrder, child->tag_);
    }
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child || child == this) {
        ENGINE_LOGE("node", "refused to add %s", child ? "a node to itself" : "a null child");
        return;
    }
    if (child->parent_) {
        ENGINE_LOGE("node", "refused to add a node that already has a parent");
        return;
    }
    child->addRef();
    child->zOrder_ = zOrder;
    child->tag_ = tag;
    child->parent_ = this;
    insertChild(child);
    // The child is linked and sorted in before its hook runs, so the hook can already use parent()
    // and scene(). The running_ test keeps a node that is already running from being entered
    // twice.
    if (running_ && !child->running_) {
        child->onEnter();
    }
}

// The binary search needs children_ to be sorted by z-order already. upper_bound finds the place
// after equals: with z-orders -1, 0, 0, 5, a new 0 goes to index 3, just before the 5.
void Node::insertChild(Node* child) {
    child->arrival_ = nextArrival();
    auto place = std::upper_bound(children_.begin(), children_.end(), child->zOrder_,
                                  [](int z, const Node* other) { return z < other->zOrder_; });
    children_.insert(place, child);
}

void Node::eraseChild(Node* child) {
    auto found = std::find(children_.begin(), children_.end(), child);
    if (found != children_.end()) {
        children_.erase(found);
    }
}

void Node::removeChild(Node* child, bool cleanupChild) {
    if (!child || child->parent_ != this || child->leaving_) {
        return;
    }
    RefPtr<Node> keep(child);  // its exit hook may drop other references to it
    child->leaving_ = true;
    if (child->running_) {
        child->onExit();
    }
    if (cleanupChild) {
        child->cleanup();
    }
    child->leaving_ = false;
    // The hooks above may have led to this node's own destruction, and its destructor clears the
    // parent link of its children. The comparison then fails, so children_ is not touched and the
    // reference is not released twice.
    if (child->parent_ == this) {
        eraseChild(child);
        child->parent_ = nullptr;
        child->releaseRef();
    }
}

void Node::removeFromParent(bool cleanupSelf) {
    if (parent_) {
        parent_->removeChild(this, cleanupSelf);
    }
}

void Node::removeChildByTag(int tag, bool cleanupChild) {
    if (Node* child = childByTag(tag)) {
        removeChild(child, cleanupChild);
    } else {
        ENGINE_LOGW("node", "no child with tag %d to remove", tag);
    }
}

// removeChild() edits children_, so the loop walks a held copy. A child already detached by an
// earlier hook fails the parent test there and is skipped; one added by a hook during the loop
// stays.
void Node::removeAllChildren(bool cleanupChildren) {
    std::vector<RefPtr<Node>> snapshot(children_.begin(), children_.end());
    for (const RefPtr<Node>& child : snapshot) {
        removeChild(child.get(), cleanupChildren);
    }
}

// The z-order changes only while the child is out of the list, because insertChild() relies on a
// sorted list. The child also gets a new arrival number, so it moves last in enter and exit order.
// With A and B both at 0, reordering A to 0 gives B, A.
void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->parent_ != this) {
        return;
    }
    eraseChild(child);
    child->zOrder_ = zOrder;
    insertChild(child);
}

void Node::setZOrder(int zOrder) {
    if (parent_) {
        parent_->reorderChild(this, zOrder);
    } else {
        zOrder_ = zOrder;
    }
}

Node* Node::childByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) {
            return child;
        }
    }
    return nullptr;
}

Scene* Node::scene() const {
    const Node* root = this;
    while (root->parent_) {
        root = root->parent_;
    }
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

std::vector<Node*> Node::childrenInAddingOrder() const {
    std::vector<Node*> ordered = children_;
    std::sort(ordered.begin(), ordered.end(),
              [](const Node* a, const Node* b) { return a->arrival_ < b->arrival_; });
    return ordered;
}

// ----- hooks -----

void Node::onEnter() {
    // Set before the children are walked, so a child that a hook adds to this node meanwhile is
    // entered at once by addChild() and needs no place in the copy below.
    running_ = true;
    // A node joining a covered scene starts suspended like its parent; its children read this
    // value in turn as they enter.
    suspended_ = parent_ ? parent_->suspended_ : false;
    std::vector<Node*> ordered = childrenInAddingOrder();
    std::vector<RefPtr<Node>> held(ordered.begin(), ordered.end());
    for (const RefPtr<Node>& child : held) {
        // A sibling's enter hook may have removed it, or already entered it by re-adding it.
        if (child->parent_ == this && !child->running_) {
            child->onEnter();
        }
    }
}

void Node::onExit() {
    // Walked again for children that entered during the walk: an exit hook may add a sibling,
    // which enters at once because this node still runs, and it must leave with the rest. Each
    // child is exited once, even if its own exit leaves it marked running.
    std::vector<Node*> exited;
    for (bool more = true; more;) {
        more = false;
        std::vector<Node*> ordered = childrenInAddingOrder();
        std::vector<RefPtr<Node>> held(ordered.begin(), ordered.end());
        for (const RefPtr<Node>& child : held) {
            if (child->parent_ == this && child->running_ &&
                std::find(exited.begin(), exited.end(), child.get()) == exited.end()) {
                exited.push_back(child.get());
                child->onExit();
                more = true;
            }
        }
    }
    running_ = false;
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    std::vector<RefPtr<Node>> held(children_.begin(), children_.end());
    for (const RefPtr<Node>& child : held) {
        child->cleanup();
    }
}

void Node::setSuspendedInTree(bool suspended) {
    suspended_ = suspended;
    for (Node* child : children_) {
        child->setSuspendedInTree(suspended);
    }
}

// ----- call-backs and actions -----

void Node::schedule(const std::string& key, UpdateFunction function, float interval) {
    Scheduler::shared().schedule(this, key, std::move(function), interval, false);
}

void Node::scheduleOnce(const std::string& key, UpdateFunction function, float delay) {
    Scheduler::shared().schedule(this, key, std::move(function), delay, true);
}

void Node::unschedule(const std::string& key) {
    Scheduler::shared().unschedule(this, key);
}

bool Node::isScheduled(const std::string& key) const {
    return Scheduler::shared().isScheduled(this, key);
}

void Node::unscheduleAll() {
    Scheduler::shared().unscheduleAll(this);
}

Action* Node::runAction(Action* action) {
    ActionManager::shared().add(action, this);
    return action;
}

void Node::stopAllActions() {
    ActionManager::shared().removeAll(this);
}

void Node::stopAction(Action* action) {
    ActionManager::shared().removeFrom(this, action);
}

void Node::stopActionByTag(int tag) {
    ActionManager::shared().removeByTag(tag, this);
}

Action* Node::actionByTag(int tag) const {
    return ActionManager::shared().byTag(tag, this);
}

size_t Node::runningActionCount() const {
    return ActionManager::shared().count(this);
}

// ----- geometry -----

void Node::setScale(float scaleX, float scaleY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
}

void Node::setRotation(float degrees) {
    rotationX_ = degrees;
    rotationY_ = degrees;
}

AffineTransform Node::nodeToParentTransform() const {
    // Clockwise rotation: the x axis (1, 0) lands on (cos, -sin), the y axis (0, 1) on (sin, cos).
    float radiansX = degreesToRadians(rotationX_);
    float radiansY = degreesToRadians(rotationY_);
    AffineTransform t;
    t.a = scaleX_ * std::cos(radiansX);
    t.b = -scaleX_ * std::sin(radiansX);
    t.c = scaleY_ * std::sin(radiansY);
    t.d = scaleY_ * std::cos(radiansY);
    Point pivot = ignoresAnchor_
                      ? Point{}
                      : Point{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    // Chosen so that the pivot lands on position_. Content 100 by 50, anchor (0.5, 0.5), scale 2,
    // rotation 90 and position (10, 20) give a = 0, b = -2, c = 2, d = 0 and pivot (50, 25); then
    // tx = 10 - 50 = -40 and ty = 20 + 100 = 120.
    t.tx = position_.x - (t.a * pivot.x + t.c * pivot.y);
    t.ty = position_.y - (t.b * pivot.x + t.d * pivot.y);
    return t;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform world = nodeToParentTransform();
    for (const Node* up = parent_; up; up = up->parent_) {
        // Each ancestor multiplies from the left, so the node's own transform applies first and
        // the root's last. Draw offsets are left out, which keeps point conversions unaffected by
        // a shake.
        world = up->nodeToParentTransform() * world;
    }
    return world;
}

AffineTransform Node::worldToNodeTransform() const {
    return nodeToWorldTransform().inverted();
}

Point Node::convertToWorldSpace(Point nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

Point Node::convertToNodeSpace(Point worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect(Rect{0, 0, contentSize_.width, contentSize_.height});
}

bool Node::isVisibleInTree() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->visible_) {
            return false;
        }
    }
    return true;
}

// ----- drawing -----

void Node::draw(DrawContext&, const AffineTransform&) {}

void Node::visit(DrawContext& context, const AffineTransform& parentWorld) {
    if (!visible_) {
        return;
    }
    AffineTransform local = nodeToParentTransform();
    // Added after rotation and scale, so the offset is measured in the parent's space. It becomes
    // part of the world transform handed down, so descendants shift with this node.
    local.tx += drawOffset_.x;
    local.ty += drawOffset_.y;
    AffineTransform world = parentWorld * local;
    size_t i = 0;
    // Relies on children_ being sorted: the loop stops at the first non-negative z-order and i
    // carries on from there below. For -2, -1, 0, 3 the first two are drawn behind this node and
    // the others in front.
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) {
        children_[i]->visit(context, world);
    }
    draw(context, world);
    for (; i < children_.size(); ++i) {
        children_[i]->visit(context, world);
    }
}

}  // namespace engine
