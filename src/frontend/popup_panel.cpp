/*
 * Builds the shared frame of a pop-up and its corner close button. The panel comes first, because
 * the button is placed from the panel's content size.
 */
#include "frontend/popup_panel.h"

#include "engine/scene/director.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/image_menu_item.h"
#include "engine/ui/menu.h"

engine::Sprite* createPopupPanel(engine::Size size) {
    engine::Director& director = engine::Director::shared();
    const engine::Point origin = director.visibleOrigin();
    const engine::Size visible = director.visibleSize();

    engine::Sprite* panel = engine::Sprite::create();
    panel->setContentSize(size);
    panel->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);

    engine::Sprite* background = engine::Sprite::createWithFrameName("PopBg.png");
    const engine::Size frame = background->contentSize();
    // An empty frame would divide by zero. A 900 x 700 picture on a 450 x 350 panel is scaled by
    // 0.5 both ways.
    if (frame.width > 0 && frame.height > 0) {
        // Only the background child is scaled, so whatever is added to the panel keeps its own
        // proportions.
        background->setScale(size.width / frame.width, size.height / frame.height);
    }
    background->setPosition(size.width / 2, size.height / 2);
    panel->addChild(background);
    return panel;
}

engine::MenuItem* addPopupCloseButton(engine::Node* panel, int tag, engine::MenuHandler handler) {
    engine::MenuItem* close = engine::ImageMenuItem::create(
        "UI/close_normal.png", "UI/close_pressed.png", "UI/close_pressed.png", std::move(handler));
    close->setTag(tag);
    engine::Menu* menu = engine::Menu::create({close});
    const engine::Size box = panel->contentSize();
    const engine::Size button = close->contentSize();
    // A 50 x 50 button on a 450 x 350 panel puts the menu at (400, 300).
    menu->setPosition(box.width - button.width, box.height - button.height);
    panel->addChild(menu);
    return close;
}
