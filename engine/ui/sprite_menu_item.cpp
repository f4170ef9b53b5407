/*
 * Keeps three picture slots as children of a menu item and makes visible the one that fits its
 * state. The setters go through replaceImage(), which swaps a child, and every change of picture
 * or state ends in showCurrentImage(), which reads the enabled and selected flags afresh.
 */
#include "engine/ui/sprite_menu_item.h"

namespace engine {

SpriteMenuItem* SpriteMenuItem::create(Node* normal, Node* selected, Node* disabled,
                                       MenuHandler handler) {
    return autoReleasedOrNull(new SpriteMenuItem, [&](SpriteMenuItem* item) {
        return item->initWithImages(normal, selected, disabled, std::move(handler));
    });
}

bool SpriteMenuItem::initWithImages(Node* normal, Node* selected, Node* disabled,
                                    MenuHandler handler) {
    if (!initWithHandler(std::move(handler))) {
        return false;
    }
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

// `slot` refers to one of the three members, so assigning it changes what the later checks see.
// Null empties the slot.
void SpriteMenuItem::replaceImage(Node*& slot, Node* image) {
    if (slot == image) {
        return;
    }
    // A node already in another slot is a child by now and must not be added twice.
    if (image && image->parent() != this) {
        // The picture covers the item's content rectangle from its lower-left corner.
        image->setAnchor(Point{0, 0});
        image->setPosition(Point{0, 0});
        addChild(image, kImageZOrder);
    }
    Node* old = slot;
    // Assigned before the test below, which has to see the slots as they are now. If one node is
    // both normal and selected, replacing the normal picture leaves it in place as the selected
    // one.
    slot = image;
    // One node may serve in several slots; it goes only when no slot shows it any more.
    if (old && old != normal_ && old != selected_ && old != disabled_) {
        removeChild(old, true);
    }
    showCurrentImage();
}

void SpriteMenuItem::setNormalImage(Node* image) {
    replaceImage(normal_, image);
    // Clearing the normal picture keeps the last content size.
    if (image) {
        setContentSize(image->contentSize());
    }
}

void SpriteMenuItem::setSelectedImage(Node* image) {
    replaceImage(selected_, image);
}

void SpriteMenuItem::setDisabledImage(Node* image) {
    replaceImage(disabled_, image);
}

void SpriteMenuItem::showCurrentImage() {
    Node* shown = normal_;
    // Disabled wins over selected: a disabled item without a disabled picture shows the normal one
    // even while selected.
    if (!isEnabled() && disabled_) {
        shown = disabled_;
    } else if (isEnabled() && isSelected() && selected_) {
        shown = selected_;
    }
    for (Node* image : {normal_, selected_, disabled_}) {
        if (image) {
            // Compares nodes, not slots, so a node serving in several slots stays visible if any
            // of them is the shown one.
            image->setVisible(image == shown);
        }
    }
}

void SpriteMenuItem::selected() {
    MenuItem::selected();
    showCurrentImage();
}

void SpriteMenuItem::unselected() {
    MenuItem::unselected();
    showCurrentImage();
}

void SpriteMenuItem::setEnabled(bool enabled) {
    // The base goes first because showCurrentImage() reads the flag it sets.
    MenuItem::setEnabled(enabled);
    showCurrentImage();
}

void SpriteMenuItem::setOpacity(unsigned char opacity) {
    MenuItem::setOpacity(opacity);
    // Reaches the pictures in the slots now; replaceImage() passes no opacity on to later ones.
    for (Node* image : {normal_, selected_, disabled_}) {
        if (image) {
            image->setOpacity(opacity);
        }
    }
}

void SpriteMenuItem::setColour(Rgb colour) {
    MenuItem::setColour(colour);
    for (Node* image : {normal_, selected_, disabled_}) {
        if (image) {
            image->setColour(colour);
        }
    }
}

}  // namespace engine
