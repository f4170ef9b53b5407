#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/input/touch.h"

namespace engine {

class Node;

// Something that takes touches through the dispatcher (layers, menus, scroll views, sliders).
class TouchDelegate {
public:
    // True claims the touch: its moves and its end then come here. A claim by a swallowing
    // delegate keeps the touch from every delegate asked after it.
    virtual bool onTouchBegan(const Touch& touch) { return (void)touch, false; }
    virtual void onTouchMoved(const Touch& touch) { (void)touch; }
    virtual void onTouchEnded(const Touch& touch) { (void)touch; }
    // The default treats a cancelled touch like an ended one.
    virtual void onTouchCancelled(const Touch& touch) { onTouchEnded(touch); }

    // The node this delegate belongs to, or null. A delegate with a node is asked only while
    // that node runs in the shown scene and it and every ancestor are visible, and the node is
    // held while its call-back runs.
    virtual Node* touchNode() { return nullptr; }

protected:
    // Unregisters from the dispatcher.
    virtual ~TouchDelegate();
};

// Hands each touch to targeted delegates.
//
// Order: lower priority values are asked first; among equal priorities the delegate registered
// later is asked first. A touch's began goes down that order until a swallowing delegate claims
// it; moved, ended and cancelled go only to the delegates that claimed it, in the same order,
// while their node still runs.
// Touches are delivered while the director is paused, not during a scene transition.
//
// Delegates are not held: a delegate's destructor unregisters it. Registering and unregistering
// during a dispatch is safe: a removed delegate gets no further events, one added takes part
// from the next touch.
class TouchDispatcher {
public:
    // The priority menus take unless told otherwise; below plain layers at 0, so buttons get
    // their taps before a layer that swallows every touch.
    static constexpr int kMenuPriority = -128;

    static TouchDispatcher& shared();

    // Registering again changes the priority and swallow flag of the registration.
    void addDelegate(TouchDelegate* delegate, int priority, bool swallows);
    void removeDelegate(TouchDelegate* delegate);
    bool isRegistered(const TouchDelegate* delegate) const;
    // Does nothing for a delegate that is not registered.
    void setPriority(TouchDelegate* delegate, int priority);

    void touchBegan(int id, Point location);
    void touchMoved(int id, Point location);
    void touchEnded(int id, Point location);
    void touchCancelled(int id, Point location);
    // Cancels every touch in progress (the app goes to the background).
    void cancelAll();

    // Forgets every registration and touch (tests and director reset).
    void clear();

private:
    struct Handler {
        TouchDelegate* delegate;
        int priority;
        bool swallows;
        unsigned long order;  // registration number
        bool alive;
    };
    struct ActiveTouch {
        Touch touch;
        std::vector<std::shared_ptr<Handler>> claimedBy;
    };
    enum class Phase { Moved, Ended, Cancelled };

    std::vector<std::shared_ptr<Handler>> handlersInOrder() const;
    void deliver(int id, Point location, Phase phase);
    static bool accepts(Handler& handler);
    std::shared_ptr<Handler> find(const TouchDelegate* delegate) const;

    std::vector<std::shared_ptr<Handler>> handlers_;
    std::map<int, ActiveTouch> touches_;
    unsigned long nextOrder_ = 0;
};

}  // namespace engine
