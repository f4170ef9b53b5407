/*
 * Lays out a row or column of tappable items and turns one finger's touch into selection and
 * activation. Began claims the touch and records its id; moved, ended and cancelled act only on
 * that id. Each asks itemAt() afresh what lies under the finger, and highlight changes pass
 * through select(), which keeps at most one item selected.
 */
#include "engine/ui/menu.h"

#include "engine/scene/director.h"

namespace engine {

Menu::Menu() : ControlTouchDelegate(TouchDispatcher::kMenuPriority, true) {
    setIgnoresAnchorForPosition(true);
    setAnchor(Point{0, 0});
}

Menu::~Menu() = default;

Menu* Menu::create() {
    return create({});
}

Menu* Menu::create(const std::vector<MenuItem*>& items) {
    return autoReleasedOrNull(new Menu, [&](Menu* menu) { return menu->initWithItems(items); });
}

bool Menu::init() {
    return initWithItems({});
}

bool Menu::initWithItems(const std::vector<MenuItem*>& items) {
    if (!Node::init()) {
        return false;
    }
    // The whole design screen; exact fit makes it the window.
    Size window = Director::shared().winSize();
    setContentSize(window);
    setPosition(Point{window.width * 0.5f, window.height * 0.5f});
    for (MenuItem* item : items) {
        addChild(item);
    }
    return true;
}

std::vector<MenuItem*> Menu::items() const {
    std::vector<MenuItem*> found;
    for (Node* child : children()) {
        if (auto* item = dynamic_cast<MenuItem*>(child)) {
            found.push_back(item);
        }
    }
    return found;
}

// Works in two passes: total height first, then placing from the top edge down. Starting at
// -padding cancels the gap after the last item. Two items 40 high with padding 5 give 85, so top
// is 42.5 and the centres land at 22.5 and -22.5.
void Menu::alignItemsVertically(float padding) {
    std::vector<MenuItem*> all = items();
    float height = -padding;
    for (MenuItem* item : all) {
        height += item->contentSize().height * item->scaleY() + padding;
    }
    float top = height * 0.5f;
    for (MenuItem* item : all) {
        float itemHeight = item->contentSize().height * item->scaleY();
        item->setPosition(Point{0, top - itemHeight * 0.5f});
        top -= itemHeight + padding;
    }
}

void Menu::alignItemsHorizontally(float padding) {
    std::vector<MenuItem*> all = items();
    float width = -padding;
    for (MenuItem* item : all) {
        width += item->contentSize().width * item->scaleX() + padding;
    }
    float left = -width * 0.5f;
    for (MenuItem* item : all) {
        float itemWidth = item->contentSize().width * item->scaleX();
        item->setPosition(Point{left + itemWidth * 0.5f, 0});
        left += itemWidth + padding;
    }
}

MenuItem* Menu::itemAt(Point worldPoint) const {
    for (MenuItem* item : items()) {
        if (item->isVisible() && item->isEnabled() && item->containsWorldPoint(worldPoint)) {
            return item;
        }
    }
    return nullptr;
}

void Menu::onEnter() {
    Node::onEnter();
    startTakingTouches();
}

// Clears tracking_ as well as the highlight, since onTouchBegan() refuses every touch while it is
// set and the menu may be entered again.
void Menu::onExit() {
    stopTakingTouches();
    select(nullptr);
    tracking_ = false;
    Node::onExit();
}

// Returns early for the same item, so a finger moving within it doesn't repeat the selected()
// call.
void Menu::select(MenuItem* item) {
    if (selectedItem_.get() == item) {
        return;
    }
    if (selectedItem_) {
        selectedItem_->unselected();
    }
    selectedItem_ = item;
    if (item) {
        item->selected();
    }
}

bool Menu::onTouchBegan(const Touch& touch) {
    if (tracking_ || !enabled_ || !isVisibleInTree()) {
        return false;
    }
    MenuItem* item = itemAt(touch.location);
    if (!item) {
        return false;
    }
    tracking_ = true;
    touchId_ = touch.id;
    select(item);
    return true;
}

void Menu::onTouchMoved(const Touch& touch) {
    if (tracking_ && touch.id == touchId_) {
        select(itemAt(touch.location));
    }
}

void Menu::onTouchEnded(const Touch& touch) {
    if (!tracking_ || touch.id != touchId_) {
        return;
    }
    tracking_ = false;
    // Looked up and held before select(nullptr) drops the menu's own reference.
    RefPtr<MenuItem> item(itemAt(touch.location));
    select(nullptr);
    if (item) {
        // Comes last, with tracking and highlight already reset, because the handler may remove
        // the menu; no member is used afterwards.
        item->activate();
    }
}

void Menu::onTouchCancelled(const Touch& touch) {
    if (tracking_ && touch.id == touchId_) {
        tracking_ = false;
        select(nullptr);
    }
}

}  // namespace engine
