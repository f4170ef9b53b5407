/*
 * Turns touches into a value between two bounds and shows it with three child nodes. A touch
 * passes through onTouchBegan() to moveByTouch(), where valueAt() maps its point to a value,
 * layout() moves the parts and the handler runs; the value setters end in layout() too, but skip
 * the handler. From an accepted press until lift, cancel, disabling or exit, tracking_ and
 * touchId_ tie the slider to one finger.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/sprites/progress_timer.h"
#include "engine/sprites/sprite.h"

namespace engine {
namespace {

// How a disabled slider looks: its pictures darkened.
constexpr Rgb kEnabledTint{255, 255, 255};
constexpr Rgb kDisabledTint{128, 128, 128};

}  // namespace

Slider::Slider() : ControlTouchDelegate(TouchDispatcher::kMenuPriority, true) {
    setAnchor(Point{0.5f, 0.5f});
}

Slider::~Slider() = default;

Slider* Slider::create(Node* track, Node* progress, Node* thumb) {
    return autoReleasedOrNull(
        new Slider, [&](Slider* slider) { return slider->initWithParts(track, progress, thumb); });
}

bool Slider::initWithParts(Node* track, Node* progress, Node* thumb) {
    if (!init() || !track || !progress || !thumb) {
        return false;
    }
    track_ = track;
    // A picture shows as a bar cut at the value; any other node is stretched to it.
    if (auto* picture = dynamic_cast<Sprite*>(progress)) {
        ProgressTimer* bar = ProgressTimer::create(picture);
        bar->setType(ProgressTimer::Type::Bar);
        // Fixed at the left edge and changing only in x, the bar grows rightwards.
        bar->setMidpoint(Point{0, 0.5f});
        bar->setBarChangeRate(Point{1, 0});
        bar_ = bar;
        // From here on the bar stands in for the sprite, so the anchor and addChild() below apply
        // to the bar.
        progress = bar;
    }
    progress_ = progress;
    thumb_ = thumb;
    // Must come before layout(), which places the parts by the content size.
    setContentSize(track->contentSize());
    track->setAnchor(Point{0.5f, 0.5f});
    progress->setAnchor(Point{0, 0.5f});
    thumb->setAnchor(Point{0.5f, 0.5f});
    addChild(track, 0);
    addChild(progress, 1);
    addChild(thumb, 2);
    layout();
    return true;
}

float Slider::clamp(float value) const {
    // std::clamp needs ordered bounds, so a maximum below the minimum counts as equal to it: with
    // 5 and 1, every value becomes 5.
    return std::clamp(value, minimum_, std::max(minimum_, maximum_));
}

void Slider::setMinimumValue(float value) {
    if (!std::isnan(value)) {
        minimum_ = value;
        // The value is pulled inside the new bounds without telling the handler.
        value_ = clamp(value_);
        layout();
    }
}

void Slider::setMaximumValue(float value) {
    if (!std::isnan(value)) {
        maximum_ = value;
        value_ = clamp(value_);
        layout();
    }
}

void Slider::setValue(float value) {
    if (!std::isnan(value)) {
        value_ = clamp(value);
        layout();
    }
}

void Slider::layout() {
    if (!track_) {
        return;
    }
    Size size = contentSize();
    float range = maximum_ - minimum_;
    // With bounds 10 and 20, value 15 gives 0.5; an empty or reversed range gives 0 instead of
    // dividing by it.
    float fraction = range > 0 ? (value_ - minimum_) / range : 0.0f;
    track_->setPosition(Point{size.width * 0.5f, size.height * 0.5f});
    progress_->setPosition(Point{0, size.height * 0.5f});
    if (bar_) {
        bar_->setPercentage(fraction * 100.0f);
    } else {
        float barWidth = progress_->contentSize().width;
        // At fraction 0.5 on a slider 200 wide, a node 50 wide gets scale 2 and so covers 100.
        progress_->setScaleX(barWidth > 0 ? fraction * size.width / barWidth : 0.0f);
    }
    thumb_->setPosition(Point{fraction * size.width, size.height * 0.5f});
}

void Slider::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Drops the drag under way; enabling again does not resume it.
    if (!enabled) {
        tracking_ = false;
    }
    // The sprite inside the bar is tinted as well as the bar itself.
    Node* barPicture = bar_ ? bar_->sprite() : nullptr;
    for (Node* part : {track_, progress_, thumb_, barPicture}) {
        if (part) {
            part->setColour(enabled ? kEnabledTint : kDisabledTint);
        }
    }
}

float Slider::valueAt(Point worldPoint) const {
    float width = contentSize().width;
    // Written this way round, the test also catches a NaN width.
    if (!(width > 0)) {
        return minimum_;
    }
    // Points beyond either end count as that end. On a width of 200 with bounds 0 and 10, a local
    // x of 150 gives 7.5.
    float fraction = std::clamp(convertToNodeSpace(worldPoint).x / width, 0.0f, 1.0f);
    return clamp(minimum_ + fraction * (maximum_ - minimum_));
}

void Slider::onEnter() {
    Node::onEnter();
    startTakingTouches();
}

void Slider::onExit() {
    stopTakingTouches();
    // A drag cut off by leaving the scene must not block the first press after coming back.
    tracking_ = false;
    Node::onExit();
}

bool Slider::onTouchBegan(const Touch& touch) {
    if (tracking_ || !enabled_ || !isVisibleInTree() || !track_) {
        return false;
    }
    // The track, made as tall as the thumb so that the thumb can be caught anywhere on it.
    Size size = contentSize();
    float height = std::max(size.height, thumb_->contentSize().height * thumb_->scaleY());
    Point local = convertToNodeSpace(touch.location);
    // For a 200 by 10 track and an unscaled 30 by 40 thumb this is x -15 to 215 and y -15 to 25,
    // so the thumb can be caught at both ends.
    Rect area{-thumb_->contentSize().width * 0.5f, (size.height - height) * 0.5f,
              size.width + thumb_->contentSize().width, height};
    if (!area.contains(local)) {
        return false;
    }
    tracking_ = true;
    touchId_ = touch.id;
    // Starting from the current value means a press exactly on it runs no handler.
    fingerValue_ = value_;
    moveByTouch(touch);
    return true;
}

void Slider::moveByTouch(const Touch& touch) {
    if (!enabled_) {
        return;
    }
    // Only the finger's own movement counts: a value the handler put back is not undone by a
    // finger that stays where it was.
    float next = valueAt(touch.location);
    if (next == fingerValue_) {
        return;
    }
    fingerValue_ = next;
    value_ = next;
    layout();
    if (handler_) {
        // The handler may release the slider or set another handler; the reference and the copy
        // keep both alive until the call returns.
        RefPtr<Slider> keep(this);
        SliderHandler handler = handler_;
        handler(this, SliderEvent::ValueChanged);
    }
}

void Slider::onTouchMoved(const Touch& touch) {
    if (tracking_ && touch.id == touchId_) {
        moveByTouch(touch);
    }
}

void Slider::onTouchEnded(const Touch& touch) {
    if (tracking_ && touch.id == touchId_) {
        // The lifting point counts as a last move, so the handler can run once more here.
        moveByTouch(touch);
        tracking_ = false;
    }
}

void Slider::onTouchCancelled(const Touch& touch) {
    if (tracking_ && touch.id == touchId_) {
        // The value stays where the drag left it.
        tracking_ = false;
    }
}

}  // namespace engine
