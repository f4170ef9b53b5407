#pragma once

#include <functional>

#include "engine/base/ref_ptr.h"
#include "engine/input/control_touch_delegate.h"
#include "engine/scene/node.h"

namespace engine {

enum class SliderEvent { ValueChanged };

// Runs when the player changes a slider's value.
using SliderHandler = std::function<void(Node* sender, SliderEvent event)>;

template <class T, class Sender>
SliderHandler sliderHandler(T* target, void (T::*method)(Sender*, SliderEvent)) {
    return [target, method](Node* sender, SliderEvent event) {
        (target->*method)(static_cast<Sender*>(sender), event);
    };
}

// A horizontal value control made of three pictures: the track (its size is the slider's
// content size), the progress bar drawn over the track from its left end up to the value (a
// sprite is cut there; progress() is then the bar showing it), and the thumb at the value.
// Anchored at its centre.
//
// The player moves the value by pressing on the slider (the thumb jumps there) and dragging;
// every change made so runs the handler. Setting the value from code never runs it. A disabled
// slider takes no touches and its value does not move; a hidden one (or one with a hidden
// ancestor) takes none either. Touches are swallowed; the priority is the menus' unless set.
class ProgressTimer;

class Slider : public Node, public ControlTouchDelegate {
public:
    static Slider* create(Node* track, Node* progress, Node* thumb);
    virtual bool initWithParts(Node* track, Node* progress, Node* thumb);

    void setMinimumValue(float value);
    void setMaximumValue(float value);
    float minimumValue() const { return minimum_; }
    // Kept inside [minimum, maximum]; NaN is ignored.
    void setValue(float value);
    float value() const { return value_; }

    void setHandler(SliderHandler handler) { handler_ = std::move(handler); }

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // The value a touch at `worldPoint` stands for.
    float valueAt(Point worldPoint) const;

    Node* progress() const { return progress_; }
    Node* thumb() const { return thumb_; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    Node* touchNode() override { return this; }

protected:
    Slider();
    ~Slider() override;

private:
    void layout();
    void moveByTouch(const Touch& touch);
    float clamp(float value) const;

    Node* track_ = nullptr;
    Node* progress_ = nullptr;
    ProgressTimer* bar_ = nullptr;  // the progress when it is a picture
    Node* thumb_ = nullptr;
    float minimum_ = 0.0f;
    float maximum_ = 1.0f;
    float value_ = 0.0f;
    bool enabled_ = true;
    bool tracking_ = false;
    int touchId_ = 0;
    float fingerValue_ = 0.0f;  // the value the finger last chose
    SliderHandler handler_;
};

}  // namespace engine
