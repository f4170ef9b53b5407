#pragma once

#include "engine/base/ref_ptr.h"
#include "engine/input/control_touch_delegate.h"
#include "engine/scene/node.h"
#include "engine/ui/scroll_axis.h"

namespace engine {

class ScrollView;

// Told of every change of a scroll view's content offset: drags, flings, bounces, animation
// steps and offsets set from code. It may set the offset again from inside the call.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void onScrolled(ScrollView* view) = 0;
    // Zooming is not offered; the call exists for delegates written against it.
    virtual void onZoomed(ScrollView* view) { (void)view; }
};

enum class ScrollDirection { Horizontal, Vertical, Both };

// A window onto a larger container node that the finger drags. The container is a child of
// the view; its position in the view's space is the content offset. The view's own content
// size is its view size, so its anchor places the view like any node.
//
// Drags move the content along the allowed direction, following the container from wherever
// it is now (also after the delegate moved it); when the finger lifts the content flings on,
// slows down and bounces back inside the limits (offsets from view size - content size to 0).
// The fling, the bounce and animated offsets run as the view's own scheduled update, so
// unscheduleAll() on the view stops them where they are.
//
// Touches: registered while running, at its touch priority (0 unless set), never swallowing,
// so the container's menus see the same touch. It claims only touches that begin inside the
// view rectangle while it and its ancestors are visible. Hit tests of the container's items
// are not clipped by the view, only their drawing is.
class ScrollView : public Node, public ControlTouchDelegate {
public:
    static ScrollView* create(Size viewSize, Node* container = nullptr);
    virtual bool initWithViewSize(Size viewSize, Node* container);

    void setViewSize(Size size);
    Size viewSize() const { return contentSize(); }
    // The same as setViewSize().
    void setContentSize(Size size) override;

    // The container keeps its position, which becomes the content offset. The old one is
    // removed.
    void setContainer(Node* container);
    Node* container() const { return container_.get(); }

    // The size of what scrolls; the limits follow it and the offset stays where it is. Until it
    // is set, the container's content size counts.
    void setScrollContentSize(Size size);
    Size scrollContentSize() const;

    void setDirection(ScrollDirection direction) { direction_ = direction; }

    Point contentOffset() const;
    // Without animation the container moves there at once, and a drag or fling under way
    // carries on from there; with animation it moves there over `duration` seconds (at most
    // half a second), ending exactly on `offset`, in place of any drag or fling. Either way the
    // offset is taken as given, even outside the limits.
    void setContentOffset(Point offset, bool animated = false);
    void setContentOffset(Point offset, bool animated, float duration);
    Point minContentOffset() const { return {horizontal_.minOffset(), vertical_.minOffset()}; }

    bool isDragging() const { return tracking_; }
    // True while a fling, bounce or animation is under way.
    bool isMoving() const;

    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }

    void setTouchEnabled(bool enabled);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    Node* touchNode() override { return this; }

    void visit(DrawContext& context, const AffineTransform& parentWorld) override;

protected:
    ScrollView();
    ~ScrollView() override;

private:
    bool scrollsHorizontally() const { return direction_ != ScrollDirection::Vertical; }
    bool scrollsVertically() const { return direction_ != ScrollDirection::Horizontal; }
    void updateLimits();
    // Moves the container to the axes' offsets and tells the delegate.
    void applyOffset();
    void takeContainerOffset();
    void startMotion();
    void stepMotion(float dt);
    void releaseFinger();
    void updateRegistration();

    RefPtr<Node> container_;
    bool contentSizeSet_ = false;
    Size scrollContentSize_;
    ScrollDirection direction_ = ScrollDirection::Both;
    ScrollAxis horizontal_;
    ScrollAxis vertical_;
    ScrollViewDelegate* delegate_ = nullptr;

    bool touchEnabled_ = true;
    bool tracking_ = false;
    int touchId_ = 0;
};

}  // namespace engine
