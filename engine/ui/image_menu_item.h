#pragma once

#include <string>

#include "engine/ui/sprite_menu_item.h"

namespace engine {

// A sprite item whose pictures are image files. An empty name means no picture for that state.
// A missing file is logged once; a missing normal picture leaves an empty one (size 0 until
// set), a missing selected or disabled one counts as none.
class ImageMenuItem : public SpriteMenuItem {
public:
    static ImageMenuItem* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile = {}, MenuHandler handler = {});
    static ImageMenuItem* create(const std::string& normalFile, const std::string& selectedFile,
                                 MenuHandler handler) {
        return create(normalFile, selectedFile, {}, std::move(handler));
    }
    // No pictures: a tap area (or a plain parent) sized with setContentSize().
    static ImageMenuItem* create();

protected:
    ImageMenuItem() = default;
};

// An item showing a text node (any label); the item takes the label's size. Pressed it is
// tinted, disabled it is greyed.
class LabelMenuItem : public MenuItem {
public:
    static LabelMenuItem* create(Node* label, MenuHandler handler = {});
    virtual bool initWithLabel(Node* label, MenuHandler handler);

    void setLabel(Node* label);
    Node* label() const { return label_; }
    // Takes the label's size again, after its text changed.
    void refreshSize();

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    LabelMenuItem() = default;

private:
    void showState();

    Node* label_ = nullptr;
};

}  // namespace engine
