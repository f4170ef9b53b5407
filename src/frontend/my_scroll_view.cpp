/*
 * Watches vertical finger travel on top of the engine's scrolling, which still receives every
 * touch event. The drag flag is cleared when a touch begins and outlasts its end, so code handling
 * the lift can still read it.
 */
#include "frontend/my_scroll_view.h"

#include <cstdlib>

#include "frontend/level_select.h"

bool isScrolling = false;

namespace {

constexpr int kDragThreshold = 20;

}  // namespace

MyScrollView* MyScrollView::create(engine::Size viewSize) {
    return engine::autoReleasedOrNull(new MyScrollView, [&](MyScrollView* view) {
        return view->initWithViewSize(viewSize, nullptr);
    });
}

bool MyScrollView::onTouchBegan(const engine::Touch& touch) {
    LevelSelect::touchY = touch.location.y;
    isScrolling = false;
    return engine::ScrollView::onTouchBegan(touch);
}

void MyScrollView::onTouchMoved(const engine::Touch& touch) {
    // Measured from the touch's start and cut to whole points: 20.9 counts as 20 and is no drag,
    // 21 is.
    const int travel = static_cast<int>(touch.location.y - touch.startLocation.y);
    if (std::abs(travel) > kDragThreshold) {
        isScrolling = true;
    }
    engine::ScrollView::onTouchMoved(touch);
}

void MyScrollView::onTouchEnded(const engine::Touch& touch) {
    engine::ScrollView::onTouchEnded(touch);
}

void MyScrollView::onTouchCancelled(const engine::Touch& touch) {
    engine::ScrollView::onTouchCancelled(touch);
}
