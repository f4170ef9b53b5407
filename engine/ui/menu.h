#pragma once

#include <vector>

#include "engine/base/ref_ptr.h"
#include "engine/input/control_touch_delegate.h"
#include "engine/ui/menu_item.h"

namespace engine {

// A node holding menu items, which stand at offsets from it. A new menu stands at the window's
// centre; its anchor is ignored, and a content size set on it (for a blocker, say) changes
// nothing about where its items sit.
//
// Touches. While it runs, the menu is registered with the touch dispatcher at its touch
// priority (TouchDispatcher::kMenuPriority unless set), swallowing what it claims. It claims a
// touch that begins on a visible, enabled item, when the menu is enabled and it and all its
// ancestors are visible; when items overlap, the first in child order wins. While the finger is
// down the item under it is selected; when it lifts the item under it, if any, is activated.
// A cancelled touch only unselects. One touch at a time.
class Menu : public Node, public ControlTouchDelegate {
public:
    // Space between items when aligning without a padding of one's own.
    static constexpr float kDefaultPadding = 5.0f;

    static Menu* create();
    static Menu* create(const std::vector<MenuItem*>& items);
    bool init() override;
    virtual bool initWithItems(const std::vector<MenuItem*>& items);

    void setEnabled(bool enabled) { enabled_ = enabled; }

    // Stacks the items in child order, centred on the menu's origin: top to bottom, or left to
    // right, each taking its scaled size, `padding` apart; the other coordinate becomes 0.
    void alignItemsVertically(float padding = kDefaultPadding);
    void alignItemsHorizontally(float padding = kDefaultPadding);

    // The menu's items in child order.
    std::vector<MenuItem*> items() const;
    // The first visible, enabled item under `worldPoint`, or null.
    MenuItem* itemAt(Point worldPoint) const;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    Node* touchNode() override { return this; }

protected:
    Menu();
    ~Menu() override;

private:
    void select(MenuItem* item);

    bool enabled_ = true;
    bool tracking_ = false;
    int touchId_ = 0;
    RefPtr<MenuItem> selectedItem_;
};

}  // namespace engine
