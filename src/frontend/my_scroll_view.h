#pragma once

#include "engine/ui/scroll_view.h"

// True once a touch that began inside the level list has moved more than 20 points up or down:
// the finger is dragging the list, so lifting it selects no level.
extern bool isScrolling;

// The level list's scroll view. It is offered every touch before the other controls of the
// screen and notes where each one began (LevelSelect::touchY) and whether it became a drag.
class MyScrollView : public engine::ScrollView {
public:
    static MyScrollView* create(engine::Size viewSize);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

protected:
    MyScrollView() = default;
};
