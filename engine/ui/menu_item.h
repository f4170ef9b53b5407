#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace engine {

// What a button runs when it is activated; the sender is the item that was tapped.
using MenuHandler = std::function<void(Node* sender)>;

// A member function of `target` as a handler: menuHandler(this, &MainView::selectAircraft).
template <class T, class Sender>
MenuHandler menuHandler(T* target, void (T::*method)(Sender*)) {
    return [target, method](Node* sender) { (target->*method)(static_cast<Sender*>(sender)); };
}

// A tappable entry of a menu. It is anchored at its centre; its content rectangle is what the
// finger must hit, through the whole transform (scale included) of the item and its ancestors.
// The menu selects it while a finger presses it and activates it when the finger lifts on it.
class MenuItem : public Node {
public:
    static MenuItem* create(MenuHandler handler = {});
    virtual bool initWithHandler(MenuHandler handler);

    void setHandler(MenuHandler handler) { handler_ = std::move(handler); }

    // Runs the handler with this item as the sender. Does nothing while disabled.
    virtual void activate();
    // The finger is on it (selected) or left it (unselected).
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return selected_; }

    // A disabled item takes no taps and shows its disabled look.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // True when `worldPoint` lies on the item's content rectangle (edges included).
    bool containsWorldPoint(Point worldPoint) const;

protected:
    MenuItem();

private:
    MenuHandler handler_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace engine
