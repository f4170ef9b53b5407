/*
 * Holds a list of menu items of which only the one at selectedIndex_ is attached as a child.
 * Changes of index go through showSelected(), which swaps the child and takes over its size.
 * Presses reach just the shown sub-item, while enabling, opacity and colour go to all of them, so
 * a hidden one is up to date when its turn comes.
 */
#include "engine/ui/toggle_menu_item.h"

namespace engine {

ToggleMenuItem* ToggleMenuItem::create(MenuHandler handler,
                                       const std::vector<MenuItem*>& subItems) {
    return autoReleasedOrNull(new ToggleMenuItem, [&](ToggleMenuItem* item) {
        return item->initWithItems(std::move(handler), subItems);
    });
}

bool ToggleMenuItem::initWithItems(MenuHandler handler, const std::vector<MenuItem*>& subItems) {
    if (!initWithHandler(std::move(handler))) {
        return false;
    }
    for (MenuItem* item : subItems) {
        addSubItem(item);
    }
    return true;
}

void ToggleMenuItem::addSubItem(MenuItem* item) {
    if (!item) {
        return;
    }
    // A sub-item takes on the switch's enabled state when added, but not its opacity or colour.
    item->setEnabled(isEnabled());
    subItems_.emplace_back(item);
    // The index is still 0 at the first item, so that one is shown; later ones wait unattached.
    if (subItems_.size() == 1) {
        showSelected();
    }
}

MenuItem* ToggleMenuItem::subItem(size_t index) const {
    return index < subItems_.size() ? subItems_[index].get() : nullptr;
}

void ToggleMenuItem::setSelectedIndex(size_t index) {
    if (index >= subItems_.size()) {
        return;
    }
    selectedIndex_ = index;
    showSelected();
}

void ToggleMenuItem::showSelected() {
    MenuItem* next = selectedItem();
    // Also covers the same item standing at two neighbouring indices: nothing is detached.
    if (next == shown_) {
        return;
    }
    // Read before unselected() below clears it, so that a switch changed while pressed hands the
    // pressed look to the next sub-item.
    bool pressed = shown_ && shown_->isSelected();
    if (shown_) {
        shown_->unselected();
        // Detaching does not destroy the item, since subItems_ still holds a reference.
        removeChild(shown_, false);  // the sub-item keeps its state for when it shows again
    }
    shown_ = next;
    if (shown_) {
        Size size = shown_->contentSize();
        setContentSize(size);
        shown_->setPosition(Point{size.width * 0.5f, size.height * 0.5f});
        addChild(shown_);
        if (pressed) {
            shown_->selected();
        }
    }
}

void ToggleMenuItem::activate() {
    if (isEnabled() && !subItems_.empty()) {
        // With three sub-items, index 2 goes to 0; a single one stays at 0. The step comes before
        // the base call so that the handler reads the new index.
        setSelectedIndex((selectedIndex_ + 1) % subItems_.size());
    }
    MenuItem::activate();
}

void ToggleMenuItem::selected() {
    MenuItem::selected();
    if (shown_) {
        shown_->selected();
    }
}

void ToggleMenuItem::unselected() {
    MenuItem::unselected();
    if (shown_) {
        shown_->unselected();
    }
}

void ToggleMenuItem::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    for (const RefPtr<MenuItem>& item : subItems_) {
        item->setEnabled(enabled);
    }
}

void ToggleMenuItem::setOpacity(unsigned char opacity) {
    MenuItem::setOpacity(opacity);
    for (const RefPtr<MenuItem>& item : subItems_) {
        item->setOpacity(opacity);
    }
}

void ToggleMenuItem::setColour(Rgb colour) {
    MenuItem::setColour(colour);
    for (const RefPtr<MenuItem>& item : subItems_) {
        item->setColour(colour);
    }
}

}  // namespace engine
