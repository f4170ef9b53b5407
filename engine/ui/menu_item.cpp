/*
 * Holds the handler and the enabled and selected flags of a tappable item, and does its hit test.
 */
#include "engine/ui/menu_item.h"

#include "engine/base/ref_ptr.h"

namespace engine {

MenuItem::MenuItem() {
    setAnchor(Point{0.5f, 0.5f});
}

MenuItem* MenuItem::create(MenuHandler handler) {
    return autoReleasedOrNull(
        new MenuItem, [&](MenuItem* item) { return item->initWithHandler(std::move(handler)); });
}

bool MenuItem::initWithHandler(MenuHandler handler) {
    handler_ = std::move(handler);
    return init();
}

void MenuItem::activate() {
    if (!enabled_ || !handler_) {
        return;
    }
    // The handler may remove this item (or its whole pop-up), or replace the handler.
    RefPtr<MenuItem> keep(this);
    // Running a copy keeps the callable and its captures alive if handler_ is assigned meanwhile.
    MenuHandler handler = handler_;
    handler(this);
}

void MenuItem::selected() {
    selected_ = true;
}

void MenuItem::unselected() {
    selected_ = false;
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
}

// The point is brought into the item's own space, so the size stays unscaled: 40 wide at scale 2
// is hit across 80 of its parent's units.
bool MenuItem::containsWorldPoint(Point worldPoint) const {
    Size size = contentSize();
    return Rect{0, 0, size.width, size.height}.contains(convertToNodeSpace(worldPoint));
}

}  // namespace engine
