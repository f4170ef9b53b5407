#pragma once

#include "engine/ui/menu_item.h"

namespace engine {

// A button drawn with one of three pictures (any nodes, usually sprites): the normal one, the
// selected one while pressed, the disabled one while disabled. A missing selected or disabled
// picture shows the normal one instead. The item's content size is its normal picture's.
// Children the game adds to the item are drawn over the pictures.
class SpriteMenuItem : public MenuItem {
public:
    static SpriteMenuItem* create(Node* normal, Node* selected, Node* disabled = nullptr,
                                  MenuHandler handler = {});
    static SpriteMenuItem* create(Node* normal, Node* selected, MenuHandler handler) {
        return create(normal, selected, nullptr, std::move(handler));
    }
    virtual bool initWithImages(Node* normal, Node* selected, Node* disabled, MenuHandler handler);

    // Replacing a picture takes effect at once; a new normal picture also sets the content size.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* normalImage() const { return normal_; }
    Node* selectedImage() const { return selected_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    // Passed on to the pictures.
    void setOpacity(unsigned char opacity) override;
    void setColour(Rgb colour) override;

protected:
    SpriteMenuItem() = default;

private:
    // Below anything the game adds to the item.
    static constexpr int kImageZOrder = -(1 << 30);

    void replaceImage(Node*& slot, Node* image);
    void showCurrentImage();

    Node* normal_ = nullptr;
    Node* selected_ = nullptr;
    Node* disabled_ = nullptr;
};

}  // namespace engine
