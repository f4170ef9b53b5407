/*
 * Routes touches to registered delegates and remembers who claimed which touch. touchBegan() asks
 * the delegates in priority order and stores the claimants under the touch's id; moves, ends and
 * cancels go through deliver(), which looks up that entry. Handlers are shared pointers, so a list
 * copied for a dispatch outlives a removal, and the alive flag tells the loop to skip a removed
 * one.
 */
#include "engine/input/touch_dispatcher.h"

#include <algorithm>

#include "engine/base/ref_ptr.h"
#include "engine/scene/director.h"
#include "engine/scene/keep_alive.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {

TouchDelegate::~TouchDelegate() {
    // Runs after the derived parts are gone; removeDelegate() just compares the pointer and calls
    // nothing on it.
    TouchDispatcher::shared().removeDelegate(this);
}

TouchDispatcher& TouchDispatcher::shared() {
    static TouchDispatcher* dispatcher = new TouchDispatcher();  // outlives every delegate
    return *dispatcher;
}

std::shared_ptr<TouchDispatcher::Handler> TouchDispatcher::find(
    const TouchDelegate* delegate) const {
    for (const auto& handler : handlers_) {
        if (handler->delegate == delegate) {
            return handler;
        }
    }
    return nullptr;
}

void TouchDispatcher::addDelegate(TouchDelegate* delegate, int priority, bool swallows) {
    if (!delegate) {
        return;
    }
    // The handler is changed in place, so it keeps its registration order and the touches it has
    // claimed.
    if (auto existing = find(delegate)) {
        existing->priority = priority;
        existing->swallows = swallows;
        return;
    }
    handlers_.push_back(
        std::make_shared<Handler>(Handler{delegate, priority, swallows, ++nextOrder_, true}));
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    auto found = std::find_if(handlers_.begin(), handlers_.end(), [delegate](const auto& handler) {
        return handler->delegate == delegate;
    });
    if (found == handlers_.end()) {
        return;
    }
    (*found)->alive = false;
    // Copies of the handler in a running dispatch or an active touch stay valid, and see alive as
    // false.
    handlers_.erase(found);
}

bool TouchDispatcher::isRegistered(const TouchDelegate* delegate) const {
    return find(delegate) != nullptr;
}

void TouchDispatcher::setPriority(TouchDelegate* delegate, int priority) {
    if (auto handler = find(delegate)) {
        handler->priority = priority;
    }
}

// Sorts a copy, so call-backs may register or unregister during the walk. Delegates A at 0, B at
// -128 and C at 0, registered in that order, come out as B, C, A.
std::vector<std::shared_ptr<TouchDispatcher::Handler>> TouchDispatcher::handlersInOrder() const {
    std::vector<std::shared_ptr<Handler>> ordered = handlers_;
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        if (a->priority != b->priority) {
            return a->priority < b->priority;
        }
        return a->order > b->order;
    });
    return ordered;
}

bool TouchDispatcher::accepts(Handler& handler) {
    if (!handler.alive) {
        return false;
    }
    Node* node = handler.delegate->touchNode();
    // A delegate without a node is not tied to a scene, so being alive is enough.
    if (!node) {
        return true;
    }
    Scene* shown = Director::shared().runningScene();
    return node->isRunning() && node->isVisibleInTree() && shown && node->scene() == shown;
}

void TouchDispatcher::touchBegan(int id, Point location) {
    if (touches_.count(id)) {
        touchCancelled(id, location);  // a touch that never ended
    }
    ActiveTouch active;
    active.touch = Touch{id, location, location, location};
    for (const auto& handler : handlersInOrder()) {
        if (!accepts(*handler)) {
            continue;
        }
        KeepAlive keep(handler->delegate->touchNode());
        if (handler->delegate->onTouchBegan(active.touch)) {
            active.claimedBy.push_back(handler);
            if (handler->swallows) {
                break;
            }
        }
    }
    // An unclaimed touch is not stored, so deliver() ignores its later moves and its end.
    if (!active.claimedBy.empty()) {
        touches_[id] = std::move(active);
    }
}

void TouchDispatcher::deliver(int id, Point location, Phase phase) {
    auto found = touches_.find(id);
    if (found == touches_.end()) {
        return;
    }
    ActiveTouch& active = found->second;
    active.touch.previousLocation = active.touch.location;
    active.touch.location = location;
    Touch touch = active.touch;
    // Copied because a call-back may end or cancel the touch, or clear the dispatcher, which
    // destroys the entry active refers to.
    std::vector<std::shared_ptr<Handler>> claimedBy = active.claimedBy;
    // Erased before the call-backs, so one that begins a touch with the same id does not find this
    // one still open.
    if (phase != Phase::Moved) {
        touches_.erase(found);
    }
    for (const auto& handler : claimedBy) {
        Node* node = handler->alive ? handler->delegate->touchNode() : nullptr;
        if (!handler->alive || (node && !node->isRunning())) {
            continue;  // gone, or left the scene since it claimed the touch
        }
        KeepAlive keep(handler->delegate->touchNode());
        switch (phase) {
            case Phase::Moved:
                handler->delegate->onTouchMoved(touch);
                break;
            case Phase::Ended:
                handler->delegate->onTouchEnded(touch);
                break;
            case Phase::Cancelled:
                handler->delegate->onTouchCancelled(touch);
                break;
        }
    }
}

void TouchDispatcher::touchMoved(int id, Point location) {
    deliver(id, location, Phase::Moved);
}

void TouchDispatcher::touchEnded(int id, Point location) {
    deliver(id, location, Phase::Ended);
}

void TouchDispatcher::touchCancelled(int id, Point location) {
    deliver(id, location, Phase::Cancelled);
}

void TouchDispatcher::cancelAll() {
    // The ids are collected first because touchCancelled() erases from touches_, which would upset
    // a walk over the map itself.
    std::vector<std::pair<int, Point>> open;
    for (const auto& [id, active] : touches_) {
        open.emplace_back(id, active.touch.location);
    }
    for (const auto& [id, location] : open) {
        touchCancelled(id, location);
    }
}

void TouchDispatcher::clear() {
    // A dispatch still walking its copy skips these handlers; touches in progress are dropped
    // without a cancelled call.
    for (const auto& handler : handlers_) {
        handler->alive = false;
    }
    handlers_.clear();
    touches_.clear();
}

}  // namespace engine
