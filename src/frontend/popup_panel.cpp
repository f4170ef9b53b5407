#include "frontend/popup_panel.h"

#include "engine/scene/director.h"
#include "engine/sprites/sprite.h"

engine::Sprite* createPopupPanel(engine::Size size) {
    engine::Director& director = engine::Director::shared();
    const engine::Point origin = director.visibleOrigin();
    const engine::Size visible = director.visibleSize();

    engine::Sprite* panel = engine::Sprite::create();
    panel->setContentSize(size);
    panel->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);

    engine::Sprite* background = engine::Sprite::createWithFrameName("PopBg.png");
    const engine::Size frame = background->contentSize();
    if (frame.width > 0 && frame.height > 0) {
        background->setScale(size.width / frame.width, size.height / frame.height);
    }
    background->setPosition(size.width / 2, size.height / 2);
    panel->addChild(background);
    return panel;
}
