#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/math/geometry.h"

namespace engine {

class Action;
class Scene;

// What a renderer draws into. The rendering module defines it; the node tree only passes it on.
class DrawContext;

// A per-frame or timed call-back: it receives the time since it last ran (see Scheduler).
using UpdateFunction = std::function<void(float dt)>;

// A node of the scene tree. It holds its children (each child holds no reference to its
// parent) and carries the transform, visibility, colour and opacity that its subclasses draw
// with.
//
// Geometry. A node's content rectangle is (0, 0, width, height) in its own space; its children
// are placed in that space, so (0, 0) is the node's lower-left content corner whatever its
// anchor. The node-to-parent transform places the anchor point (a fraction of the content size)
// at `position`, after scaling per axis and turning clockwise by `rotation` degrees. The
// Y-axis rotation turns only the node's y axis (a skew used for shadows); setRotation() sets
// both. Scenes and layers ignore their anchor: their position is their lower-left corner.
//
// Lifetime. Adding a child takes a reference to it and removing it drops that reference. A node
// whose update, action step or call-back, or touch call-back is running is held until the
// call-back returns, so a node may remove itself (or its parent) and go on running code.
//
// Running. A node runs while it is in the running scene: its enter hook has run and its exit
// hook has not. Its scheduled call-backs and actions run only while it runs and the director is
// not paused; those set up before it enters wait and start when it enters.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    Node();
    static Node* create();
    // Initialisation run by the factories; false means the object could not be built.
    virtual bool init() { return true; }

    // ----- children -----
    // Every form ends in the three-argument form, so a subclass that overrides that one sees
    // every add. The one-argument form passes the child's own z-order and tag; the two-argument
    // form its own tag. (A subclass overriding only one form should add `using Node::addChild;`
    // to keep the others visible.) Adding to a running parent runs the child's enter hook at
    // once, inside the call, after its parent is set.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    // Every removal goes through here, removeFromParent() too. The child's exit hook runs (if it
    // was running), then its clean-up (if asked), then it is detached and released. Removing a
    // node that is not a child of this one does nothing.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    // Moves a child to a new z-order, last among its new equals. Does not go through addChild.
    void reorderChild(Node* child, int zOrder);

    // Children in drawing order: ascending z, equal z in the order they were added. Walk a copy
    // when the walk may add or remove children.
    const std::vector<Node*>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    // The first child in that order with the tag, or null.
    Node* childByTag(int tag) const;
    Node* parent() const { return parent_; }
    // The scene at the root of this node's tree, or null.
    Scene* scene() const;

    // ----- identity -----
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int zOrder() const { return zOrder_; }
    // Through the parent's reorderChild() when there is a parent.
    void setZOrder(int zOrder);
    std::intptr_t userValue() const { return userValue_; }
    void setUserValue(std::intptr_t value) { userValue_ = value; }

    // ----- hooks -----
    // Enter: the node joined the running scene. The base marks it running, starts its held
    // actions and call-backs, then enters its children in the order they were added. Exit: the
    // base exits the children, then marks the node not running (its actions and call-backs
    // wait). Overrides do their own work and call the base at the point they choose.
    virtual void onEnter();
    virtual void onExit();
    // Stops every action and call-back of this node and of all its descendants.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // ----- call-backs (see Scheduler for timing) -----
    // Every frame when `interval` is 0, else each time `interval` seconds have passed.
    template <class T>
    void schedule(void (T::*method)(float), float interval = 0.0f) {
        schedule(keyOf(method), boundTo(method), interval);
    }
    // Once, after `delay` seconds; then it is gone.
    template <class T>
    void scheduleOnce(void (T::*method)(float), float delay) {
        scheduleOnce(keyOf(method), boundTo(method), delay);
    }
    template <class T>
    void unschedule(void (T::*method)(float)) {
        unschedule(keyOf(method));
    }
    template <class T>
    bool isScheduled(void (T::*method)(float)) const {
        return isScheduled(keyOf(method));
    }
    void schedule(const std::string& key, UpdateFunction function, float interval = 0.0f);
    void scheduleOnce(const std::string& key, UpdateFunction function, float delay);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAll();

    // ----- actions -----
    // Runs the action on this node (held until it ends). Returns it.
    Action* runAction(Action* action);
    // Stops this node's own actions; its children's go on.
    void stopAllActions();
    // Stops one of this node's running actions; a handle to an action that already ended (and
    // may be gone) is ignored.
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* actionByTag(int tag) const;
    size_t runningActionCount() const;

    // ----- geometry -----
    Point position() const { return position_; }
    virtual void setPosition(Point position) { position_ = position; }
    void setPosition(float x, float y) { setPosition(Point{x, y}); }
    Point anchor() const { return anchor_; }
    virtual void setAnchor(Point anchor) { anchor_ = anchor; }
    void setIgnoresAnchorForPosition(bool ignores) { ignoresAnchor_ = ignores; }
    Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size size) { contentSize_ = size; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    // The uniform scale (the x scale when they differ).
    float scale() const { return scaleX_; }
    void setScale(float scale) { setScale(scale, scale); }
    virtual void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX) { setScale(scaleX, scaleY_); }
    void setScaleY(float scaleY) { setScale(scaleX_, scaleY); }
    // Clockwise degrees, exactly as set or animated: never wrapped into a range.
    float rotation() const { return rotationX_; }
    virtual void setRotation(float degrees);
    float yAxisRotation() const { return rotationY_; }
    void setYAxisRotation(float degrees) { rotationY_ = degrees; }

    // A drawing-only offset added to the position when drawing (the screen shake). It moves no
    // bounding box, no touch and no conversion.
    Point drawOffset() const { return drawOffset_; }
    void setDrawOffset(Point offset) { drawOffset_ = offset; }

    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    Point convertToWorldSpace(Point nodePoint) const;
    Point convertToNodeSpace(Point worldPoint) const;
    // The axis-aligned box, in the parent's space, of the content rectangle after this node's
    // transform. Children are not included.
    Rect boundingBox() const;

    // ----- appearance -----
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    // True when this node and every ancestor are visible.
    bool isVisibleInTree() const;
    // The tint of this node alone (children keep theirs); white by default. Read back exactly.
    Rgb colour() const { return colour_; }
    virtual void setColour(Rgb colour) { colour_ = colour; }
    unsigned char opacity() const { return opacity_; }
    virtual void setOpacity(unsigned char opacity) { opacity_ = opacity; }
    // The tint and opacity together, as drawing takes them.
    Rgba drawColour() const { return Rgba{colour_.r, colour_.g, colour_.b, opacity_}; }

    // ----- drawing -----
    // Called once per drawn frame, in drawing order, with this node's world transform (design
    // points to design points, draw offsets included). The base draws nothing.
    virtual void draw(DrawContext& context, const AffineTransform& world);
    // Draws this node's subtree: nothing when hidden; else children with negative z, then this
    // node's draw(), then the others, in children() order. Drawing must not change the tree.
    virtual void visit(DrawContext& context, const AffineTransform& parentWorld);

    // For the scheduler and action manager: running, and not in a scene covered by another.
    bool isActive() const { return running_ && !suspended_; }
    // Suspends or resumes this subtree's actions and call-backs without exit or enter hooks
    // (the director uses it for a scene covered by a pushed one).
    void setSuspendedInTree(bool suspended);

protected:
    ~Node() override;

private:
    template <class T>
    static std::string keyOf(void (T::*method)(float)) {
        std::string key(sizeof method + 1, '\0');
        key[0] = '\x01';  // never clashes with a key made of text
        std::memcpy(key.data() + 1, &method, sizeof method);
        return key;
    }
    template <class T>
    UpdateFunction boundTo(void (T::*method)(float)) {
        T* self = static_cast<T*>(this);
        return [self, method](float dt) { (self->*method)(dt); };
    }
    void insertChild(Node* child);
    void eraseChild(Node* child);
    std::vector<Node*> childrenInAddingOrder() const;

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    int tag_ = kNoTag;
    int zOrder_ = 0;
    std::uint64_t arrival_ = 0;  // when it was added to its parent, for equal z-orders
    std::intptr_t userValue_ = 0;
    bool running_ = false;
    bool suspended_ = false;
    bool leaving_ = false;  // inside its removal, so a nested removal does nothing
    bool visible_ = true;
    bool ignoresAnchor_ = false;
    Point position_;
    Point anchor_;
    Point drawOffset_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotationX_ = 0, rotationY_ = 0;
    Rgb colour_;
    unsigned char opacity_ = 255;
};

}  // namespace engine
