#include "engine/ui/scroll_view.h"

#include "engine/render/render_device.h"
#include "engine/sprites/draw_context.h"

namespace engine {
namespace {

// Moves the axis to where the container stands when someone else has moved it; an axis
// already there is left alone, so that its animation carries on.
void catchUp(ScrollAxis& axis, float offset) {
    if (offset != axis.offset()) {
        axis.jumpTo(offset);
    }
}

}  // namespace

// Below the menus and beside plain layers; it only watches, so what it claims goes on to
// others too.
ScrollView::ScrollView() : ControlTouchDelegate(0, false) {}

ScrollView::~ScrollView() = default;

ScrollView* ScrollView::create(Size viewSize, Node* container) {
    return autoReleasedOrNull(new ScrollView, [&](ScrollView* view) {
        return view->initWithViewSize(viewSize, container);
    });
}

bool ScrollView::initWithViewSize(Size viewSize, Node* container) {
    if (!init()) {
        return false;
    }
    setViewSize(viewSize);
    if (!container) {
        container = Node::create();
    }
    setContainer(container);
    return true;
}

void ScrollView::setViewSize(Size size) {
    setContentSize(size);
}

void ScrollView::setContentSize(Size size) {
    Node::setContentSize(size);
    updateLimits();
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == container_.get()) {
        return;
    }
    if (container_) {
        removeChild(container_.get(), true);
    }
    container_ = container;
    if (container->parent() != this) {
        container->removeFromParent(false);
        addChild(container);
    }
    updateLimits();
    takeContainerOffset();
}

void ScrollView::setScrollContentSize(Size size) {
    contentSizeSet_ = true;
    scrollContentSize_ = size;
    updateLimits();
}

Size ScrollView::scrollContentSize() const {
    if (contentSizeSet_ || !container_) {
        return scrollContentSize_;
    }
    return container_->contentSize();
}

void ScrollView::updateLimits() {
    Size content = scrollContentSize();
    Size view = viewSize();
    horizontal_.setLimits(view.width, content.width);
    vertical_.setLimits(view.height, content.height);
}

Point ScrollView::contentOffset() const {
    return container_ ? container_->position() : Point{horizontal_.offset(), vertical_.offset()};
}

void ScrollView::takeContainerOffset() {
    Point offset = contentOffset();
    catchUp(horizontal_, offset.x);
    catchUp(vertical_, offset.y);
}

void ScrollView::setContentOffset(Point offset, bool animated) {
    setContentOffset(offset, animated, ScrollAxis::kDefaultAnimation);
}

void ScrollView::setContentOffset(Point offset, bool animated, float duration) {
    if (animated) {
        takeContainerOffset();
        horizontal_.animateTo(offset.x, duration);
        vertical_.animateTo(offset.y, duration);
        // The code's move takes over from a finger that is still down.
        tracking_ = false;
        startMotion();
        return;
    }
    horizontal_.jumpTo(offset.x);
    vertical_.jumpTo(offset.y);
    applyOffset();
}

bool ScrollView::isMoving() const {
    // Unscheduling the view's update from outside stops the motion where it is.
    return (horizontal_.moving() || vertical_.moving()) && !tracking_ &&
           isScheduled(&ScrollView::stepMotion);
}

void ScrollView::applyOffset() {
    Point offset{horizontal_.offset(), vertical_.offset()};
    if (container_) {
        container_->setPosition(offset);
    }
    if (delegate_) {
        RefPtr<ScrollView> keep(this);
        delegate_->onScrolled(this);
    }
}

void ScrollView::startMotion() {
    if (!isScheduled(&ScrollView::stepMotion)) {
        schedule(&ScrollView::stepMotion);
    }
}

void ScrollView::stepMotion(float dt) {
    // The container may have been moved by someone else since the last step.
    Point offset = contentOffset();
    bool changed = false;
    if (horizontal_.moving()) {
        if (!horizontal_.dragging()) {
            catchUp(horizontal_, offset.x);
        }
        changed |= horizontal_.step(dt);
    }
    if (vertical_.moving()) {
        if (!vertical_.dragging()) {
            catchUp(vertical_, offset.y);
        }
        changed |= vertical_.step(dt);
    }
    if (changed) {
        applyOffset();
    }
    if (!horizontal_.moving() && !vertical_.moving()) {
        unschedule(&ScrollView::stepMotion);
    }
}

void ScrollView::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (!enabled) {
        releaseFinger();
    }
    updateRegistration();
}

void ScrollView::updateRegistration() {
    if (touchEnabled_ && isRunning()) {
        startTakingTouches();
    } else {
        stopTakingTouches();
    }
}

void ScrollView::onEnter() {
    Node::onEnter();
    updateRegistration();
}

void ScrollView::onExit() {
    stopTakingTouches();
    releaseFinger();
    Node::onExit();
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (tracking_ || !touchEnabled_ || !isVisibleInTree()) {
        return false;
    }
    Size view = viewSize();
    if (!Rect{0, 0, view.width, view.height}.contains(convertToNodeSpace(touch.location))) {
        return false;
    }
    tracking_ = true;
    touchId_ = touch.id;
    takeContainerOffset();
    if (scrollsHorizontally()) {
        horizontal_.beginDrag();
    } else {
        horizontal_.stop();
    }
    if (scrollsVertically()) {
        vertical_.beginDrag();
    } else {
        vertical_.stop();
    }
    startMotion();  // measures the finger's speed each frame
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (!tracking_ || touch.id != touchId_) {
        return;
    }
    Point delta = convertToNodeSpace(touch.location) - convertToNodeSpace(touch.previousLocation);
    // Carry on from where the container is now: the delegate may have moved it.
    Point offset = contentOffset();
    bool changed = false;
    if (horizontal_.dragging() && delta.x != 0) {
        catchUp(horizontal_, offset.x);
        horizontal_.dragBy(delta.x);
        changed = true;
    }
    if (vertical_.dragging() && delta.y != 0) {
        catchUp(vertical_, offset.y);
        vertical_.dragBy(delta.y);
        changed = true;
    }
    if (changed) {
        applyOffset();
    }
}

void ScrollView::onTouchEnded(const Touch& touch) {
    if (tracking_ && touch.id == touchId_) {
        releaseFinger();
    }
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    onTouchEnded(touch);
}

void ScrollView::releaseFinger() {
    if (!tracking_) {
        return;
    }
    tracking_ = false;
    horizontal_.endDrag();
    vertical_.endDrag();
    if (isRunning()) {
        startMotion();
    }
}

void ScrollView::visit(DrawContext& context, const AffineTransform& parentWorld) {
    if (!isVisible()) {
        return;
    }
    // Only what lies inside the view rectangle is drawn. The rectangle is the view's box on
    // the output (a turned view clips to the box around it).
    AffineTransform local = nodeToParentTransform();
    local.tx += drawOffset().x;
    local.ty += drawOffset().y;
    Size view = viewSize();
    Rect box = (parentWorld * local).applyToRect(Rect{0, 0, view.width, view.height});
    RenderDevice& device = context.device();
    if (!device.pushClip(box)) {
        return;  // nothing of the view is on the output
    }
    Node::visit(context, parentWorld);
    device.popClip();
}

}  // namespace engine
