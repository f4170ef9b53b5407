/*
 * Builds the buttons and pictures that several screens share and hands them back as pointers.
 * Corner and column buttons are placed from the window size and their own content size, as offsets
 * from a menu at the window's centre. Each column button carries a lock sprite, whose visibility
 * showLocksAbove sets later from a list that the caller keeps in index order.
 */
#include "legacy/legacy_parts.h"

#include <cstdio>

#include "engine/scene/director.h"
#include "engine/sprites/sprite.h"
#include "engine/ui/menu.h"
#include "engine/ui/sprite_menu_item.h"
#include "frontend/screen_parts.h"

namespace legacy_parts {
namespace {

constexpr float kCornerInset = 0.6f;  // of a corner button's size

}  // namespace

std::string prefixed(const std::string& prefix, const char* format, int number) {
    char name[160];
    // A format without a number, such as "%sBack.png", ignores the extra argument. A longer name
    // is cut to 159 characters to fit the buffer.
    std::snprintf(name, sizeof name, format, prefix.c_str(), number);
    return name;
}

engine::SpriteMenuItem* frameButton(const std::string& frame, engine::MenuHandler handler) {
    return screen_parts::frameButton(frame, frame, std::move(handler));
}

engine::SpriteMenuItem* cornerButton(const std::string& frame, engine::MenuHandler handler,
                                     Corner corner) {
    engine::SpriteMenuItem* button = frameButton(frame, std::move(handler));
    const engine::Size window = engine::Director::shared().winSize();
    const engine::Size size = button->contentSize();
    // In a window 480 wide, a button 100 wide gets x = 240 - 60 = 180 on the right and -180 on the
    // left.
    const float x = window.width / 2 - kCornerInset * size.width;
    button->setPosition(corner == Corner::kBottomRight ? x : -x,
                        kCornerInset * size.height - window.height / 2);
    return button;
}

engine::Sprite* darkBackground(engine::Size winSize) {
    engine::Sprite* background = engine::Sprite::createWithFrameName("MainBG.png");
    background->setPosition(winSize.width / 2, winSize.height / 2);
    background->setColour(kDarkened);
    return background;
}

engine::Sprite* addColumnButton(engine::Menu* menu, engine::MenuItem* button, int index, float rise,
                                float step, engine::Point lockAt, float lockInset) {
    const engine::Size window = engine::Director::shared().winSize();
    const engine::Size size = button->contentSize();
    // With rise 0.3, step 1.01, a window 800 high and a button 60 high, index 2 stands at 240 -
    // 121.2 = 118.8.
    button->setPosition(0, rise * window.height - step * size.height * index);
    button->setUserValue(index);
    engine::Sprite* lock = engine::Sprite::createWithFrameName("Lock.png");
    lock->setPosition(lockAt.x * size.width - lockInset, lockAt.y * size.height);
    button->addChild(lock);
    menu->addChild(button);
    return lock;
}

void showLocksAbove(const std::vector<engine::Sprite*>& locks, int highestUnlocked) {
    for (size_t i = 0; i < locks.size(); ++i) {
        // The cast keeps the comparison signed, so -1 shows every lock; 2 hides locks 0 to 2 and
        // shows the rest.
        locks[i]->setVisible(highestUnlocked < static_cast<int>(i));
    }
}

}  // namespace legacy_parts
