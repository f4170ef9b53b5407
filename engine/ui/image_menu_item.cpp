#include "engine/ui/image_menu_item.h"

#include "engine/sprites/sprite.h"

namespace engine {
namespace {

Node* pictureOrNull(const std::string& file) {
    return file.empty() ? nullptr : Sprite::createWithFile(file);
}

// A pressed or disabled picture that could not be loaded counts as none, so the normal one
// shows in its place.
Node* optionalPicture(const std::string& file) {
    auto* sprite = static_cast<Sprite*>(pictureOrNull(file));
    return sprite && sprite->texture() ? sprite : nullptr;
}

constexpr Rgb kNormalText{255, 255, 255};
constexpr Rgb kPressedText{255, 220, 120};
constexpr Rgb kDisabledText{126, 126, 126};

}  // namespace

ImageMenuItem* ImageMenuItem::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, MenuHandler handler) {
    return autoReleasedOrNull(new ImageMenuItem, [&](ImageMenuItem* item) {
        return item->initWithImages(pictureOrNull(normalFile), optionalPicture(selectedFile),
                                    optionalPicture(disabledFile), std::move(handler));
    });
}

ImageMenuItem* ImageMenuItem::create() {
    return create({}, {}, {}, {});
}

LabelMenuItem* LabelMenuItem::create(Node* label, MenuHandler handler) {
    return autoReleasedOrNull(new LabelMenuItem, [&](LabelMenuItem* item) {
        return item->initWithLabel(label, std::move(handler));
    });
}

bool LabelMenuItem::initWithLabel(Node* label, MenuHandler handler) {
    if (!initWithHandler(std::move(handler))) {
        return false;
    }
    setLabel(label);
    return true;
}

void LabelMenuItem::setLabel(Node* label) {
    if (label == label_) {
        return;
    }
    if (label_) {
        removeChild(label_, true);
    }
    label_ = label;
    if (label) {
        label->setAnchor(Point{0, 0});
        label->setPosition(Point{0, 0});
        addChild(label);
    }
    refreshSize();
    showState();
}

void LabelMenuItem::refreshSize() {
    setContentSize(label_ ? label_->contentSize() : Size{});
}

void LabelMenuItem::showState() {
    if (label_) {
        label_->setColour(!isEnabled() ? kDisabledText : isSelected() ? kPressedText : kNormalText);
    }
}

void LabelMenuItem::selected() {
    MenuItem::selected();
    showState();
}

void LabelMenuItem::unselected() {
    MenuItem::unselected();
    showState();
}

void LabelMenuItem::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showState();
}

}  // namespace engine
