/*
 * Runs the game frame by frame: scene requests and input only queue up when made, and step() later
 * swaps each queue out and works through it at a fixed point. Scene changes alter the stack, whose
 * back is the running scene; a scene fading out is held outside the stack until its time is up.
 * Three flags gate a step: after the end it does nothing, with the loop stopped it still takes
 * background and foreground events, and pause holds back only actions and scheduled call-backs.
 */
#include "engine/scene/director.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/actions/action_manager.h"
#include "engine/base/auto_release_pool.h"
#include "engine/input/layer_events.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/platform/log.h"
#include "engine/scene/application.h"
#include "engine/scene/keep_alive.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scheduler/scheduler.h"

namespace engine {
namespace {

constexpr float kLongestFrame = 0.1f;  // a stall longer than this is not passed on

}  // namespace

Director& Director::shared() {
    static Director* director = new Director();  // outlives every node
    return *director;
}

void Director::setDesignSize(Size size) {
    // A size that is not finite and positive is ignored and the old one stays. Scenes and layers
    // read the size in init(), so set it before creating them.
    if (std::isfinite(size.width) && std::isfinite(size.height) && size.width > 0 &&
        size.height > 0) {
        designSize_ = size;
    }
}

void Director::setFrameInterval(float seconds) {
    if (std::isfinite(seconds) && seconds > 0) {
        frameInterval_ = seconds;
    }
}

// ----- scenes -----

void Director::request(SceneChange change, Scene* scene, float seconds) {
    if (ended_) {
        return;
    }
    if (change != SceneChange::Pop && change != SceneChange::End && !scene) {
        ENGINE_LOGE("director", "refused to show a null scene");
        return;
    }
    // The entry holds a reference, so an auto-released scene survives the pool drain at the end of
    // this frame and is still there when the change is applied.
    pending_.push_back(PendingChange{change, scene, seconds});
}

void Director::runWithScene(Scene* scene) {
    request(SceneChange::Replace, scene);
}

void Director::replaceScene(Scene* scene) {
    request(SceneChange::Replace, scene);
}

void Director::replaceSceneWithFade(Scene* scene, float seconds) {
    request(SceneChange::Fade, scene, seconds);
}

void Director::pushScene(Scene* scene) {
    request(SceneChange::Push, scene);
}

void Director::popScene() {
    request(SceneChange::Pop, nullptr);
}

void Director::end() {
    request(SceneChange::End, nullptr);
}

Scene* Director::runningScene() const {
    return stack_.empty() ? nullptr : stack_.back().get();
}

void Director::leave(Scene* scene) {
    // Keeps the scene valid through both calls, even if its own exit hooks drop the last other
    // reference.
    RefPtr<Scene> keep(scene);
    if (scene->isRunning()) {
        scene->onExit();
    }
    scene->cleanup();
}

void Director::enterOnTop(Scene* scene) {
    // On the stack before its enter hooks run, so runningScene() called from them already returns
    // this scene.
    stack_.emplace_back(scene);
    if (!scene->isRunning()) {
        scene->onEnter();
    }
}

void Director::finishFade() {
    // The member is emptied before the scene leaves, so its exit hooks see isInTransition() as
    // false and a nested call finds nothing to finish.
    if (RefPtr<Scene> outgoing = std::move(fadeOutgoing_)) {
        fadeOutgoing_ = nullptr;
        leave(outgoing.get());
    }
}

void Director::applySceneChanges() {
    // Changes asked for by the hooks that run here wait for the next frame.
    std::deque<PendingChange> changes;
    changes.swap(pending_);
    for (PendingChange& change : changes) {
        if (ended_) {
            return;
        }
        // A fade still under way is cut short, as there is room for only one outgoing scene. Two
        // fades asked for in one frame therefore make the first one's old scene leave at once.
        finishFade();
        switch (change.change) {
            case SceneChange::Replace:
            // Only the top scene is exchanged; covered ones stay beneath. With A and B on the
            // stack, replacing with C gives A and C.
            case SceneChange::Fade: {
                RefPtr<Scene> old;
                if (!stack_.empty()) {
                    old = stack_.back();
                    stack_.pop_back();
                }
                // With no old scene or no positive duration this is a plain replace. That also
                // keeps drawFrame() from dividing by a zero half.
                bool fade = change.change == SceneChange::Fade && old && change.seconds > 0;
                if (old && !fade) {
                    leave(old.get());
                    old.reset();  // released before the new scene enters
                }
                enterOnTop(change.scene.get());
                if (fade) {
                    fadeOutgoing_ = old;
                    fadeDuration_ = change.seconds;
                    fadeElapsed_ = 0;
                }
                break;
            }
            case SceneChange::Push:
                if (!stack_.empty()) {
                    stack_.back()->setSuspendedInTree(true);
                }
                enterOnTop(change.scene.get());
                break;
            case SceneChange::Pop:
                // Popping the last scene, or popping with none, ends the director, and the changes
                // still left in this batch are dropped.
                if (stack_.size() <= 1) {
                    endEverything();
                    return;
                }
                {
                    RefPtr<Scene> top = stack_.back();
                    stack_.pop_back();
                    // The top scene leaves first, so its exit hooks run while the one beneath is
                    // still suspended.
                    leave(top.get());
                    stack_.back()->setSuspendedInTree(false);
                }
                break;
            case SceneChange::End:
                endEverything();
                return;
        }
    }
}

// Every scene leaves, top first, and nothing pending or queued survives.
void Director::leaveAllScenes() {
    // The outgoing scene is not on the stack, so the loop below would miss it.
    finishFade();
    while (!stack_.empty()) {
        RefPtr<Scene> top = stack_.back();
        stack_.pop_back();
        leave(top.get());
    }
    // Cleared after the scenes have left, so that requests made by their exit hooks are thrown
    // away too.
    pending_.clear();
    input_.clear();
}

void Director::endEverything() {
    leaveAllScenes();
    ended_ = true;
    // step() returns early once the director has ended and never reaches its own drain, so the
    // pool is emptied here.
    AutoReleasePool::shared().drain();
}

// ----- frames -----

void Director::startAnimation() {
    animating_ = true;
    // A negative value means no earlier tick, so the next one counts a single frame interval and
    // not the time spent stopped.
    lastTick_ = -1;
}

void Director::step(float dt) {
    if (ended_) {
        return;
    }
    ++frames_;
    Scheduler::shared().beginFrame();
    // An unusable dt still gives a full frame, only one in which no time passes.
    if (!std::isfinite(dt) || dt < 0) {
        dt = 0;
    }
    if (animating_) {
        applySceneChanges();
        if (ended_) {
            return;
        }
    }
    deliverInput();
    // Tested again because input may have just stopped or restarted the loop. After a foreground
    // event this same frame updates and draws, while scene changes wait for the next one.
    if (animating_) {
        if (!paused_) {
            ActionManager::shared().update(dt);
            Scheduler::shared().update(dt);
        }
        // Outside the pause test, so a fade goes on while paused. The frame that starts a fade
        // counts too: a 1 s fade at 0.25 s per frame ends in the fourth frame, before drawing.
        if (fadeOutgoing_) {
            fadeElapsed_ += dt;
            if (fadeElapsed_ >= fadeDuration_) {
                finishFade();
            }
        }
    }
    AutoReleasePool::shared().drain();
    if (animating_) {
        drawFrame();
    }
}

void Director::stepFrames(int frames, float dt) {
    for (int i = 0; i < frames && !ended_; ++i) {
        step(dt);
    }
}

void Director::tick(double nowSeconds) {
    float dt = frameInterval_;
    if (lastTick_ >= 0) {
        // Ticks at 10.0 and 10.5 give 0.1, and a clock that steps back gives 0.
        dt = static_cast<float>(std::clamp(nowSeconds - lastTick_, 0.0, double(kLongestFrame)));
    }
    lastTick_ = nowSeconds;
    step(dt);
}

void Director::drawFrame() {
    if (!renderer_) {
        return;
    }
    renderer_->beginFrame();
    if (fadeOutgoing_) {
        // The scenes change over at full black, which hides the switch. In a 1 s fade the cover is
        // 0.5 at 0.25 s, 1 at 0.5 s with the new scene already drawn, and 0.5 again at 0.75 s.
        float half = fadeDuration_ * 0.5f;
        float cover = 0;
        if (fadeElapsed_ < half) {
            renderer_->drawScene(*fadeOutgoing_);
            cover = fadeElapsed_ / half;
        } else {
            if (Scene* scene = runningScene()) {
                renderer_->drawScene(*scene);
            }
            cover = 1.0f - (fadeElapsed_ - half) / half;
        }
        auto alpha = static_cast<unsigned char>(std::lround(std::clamp(cover, 0.0f, 1.0f) * 255));
        renderer_->drawFade(Rgba{0, 0, 0, alpha});
    } else if (Scene* scene = runningScene()) {
        renderer_->drawScene(*scene);
    }
    renderer_->endFrame();
}

// ----- input -----

void Director::queue(InputKind kind, Point location, int id, Acceleration acceleration) {
    if (!ended_) {
        input_.push_back(InputEvent{kind, location, id, acceleration});
    }
}

void Director::injectTouchDown(Point location, int id) {
    queue(InputKind::Down, location, id);
}
void Director::injectTouchMove(Point location, int id) {
    queue(InputKind::Move, location, id);
}
void Director::injectTouchUp(Point location, int id) {
    queue(InputKind::Up, location, id);
}
void Director::injectTouchCancel(Point location, int id) {
    queue(InputKind::Cancel, location, id);
}
void Director::injectTap(Point location, int id) {
    queue(InputKind::Down, location, id);
    queue(InputKind::Up, location, id);
}
void Director::injectTilt(const Acceleration& acceleration) {
    queue(InputKind::Tilt, {}, 0, acceleration);
}
void Director::injectBackKey() {
    queue(InputKind::Back);
}
void Director::injectBackground() {
    queue(InputKind::Background);
}
void Director::injectForeground() {
    queue(InputKind::Foreground);
}

void Director::deliverInput() {
    std::deque<InputEvent> events;
    // Events queued by the handlers below wait for the next frame, so a handler that injects input
    // cannot keep this loop going.
    events.swap(input_);
    for (const InputEvent& event : events) {
        if (ended_) {
            return;
        }
        // These two pass even with the loop stopped, or it could never restart. The flags are read
        // anew for each event, so touches queued behind a background event are dropped, not kept
        // for later.
        if (event.kind == InputKind::Background || event.kind == InputKind::Foreground) {
            moveToBackground(event.kind == InputKind::Background);
        } else if (animating_ && !inBackground_ && !fadeOutgoing_) {  // else nobody sees it
            deliverToGame(event);
        }
    }
}

void Director::moveToBackground(bool background) {
    // A repeated event changes nothing, so the app's hooks run once per real change.
    if (background == inBackground_) {
        return;
    }
    inBackground_ = background;
    // Without an app the loop itself stops and restarts, as the base hooks do.
    Application* app = Application::current();
    if (background) {
        // Ups are dropped while in the background, so touches still down are cancelled now instead
        // of staying open.
        TouchDispatcher::shared().cancelAll();
        if (app) {
            app->onBackground();
        } else {
            stopAnimation();
        }
    } else if (app) {
        app->onForeground();
    } else {
        startAnimation();
    }
}

void Director::deliverToGame(const InputEvent& event) {
    TouchDispatcher& touches = TouchDispatcher::shared();
    switch (event.kind) {
        case InputKind::Down:
            touches.touchBegan(event.id, event.location);
            break;
        case InputKind::Move:
            touches.touchMoved(event.id, event.location);
            break;
        case InputKind::Up:
            touches.touchEnded(event.id, event.location);
            break;
        case InputKind::Cancel:
            touches.touchCancelled(event.id, event.location);
            break;
        case InputKind::Tilt:
            deliverToLayers(LayerEventList::tilt(),
                            [&event](Layer& layer) { layer.onTilt(event.acceleration); });
            break;
        case InputKind::Back:
            deliverToLayers(LayerEventList::backKey(), [](Layer& layer) { layer.onBackKey(); });
            break;
        // deliverInput() handles these itself; they are listed to complete the switch.
        case InputKind::Background:
        case InputKind::Foreground:
            break;
    }
}

void Director::deliverToLayers(LayerEventList& list, const std::function<void(Layer&)>& deliver) {
    // A copy, since a handler may change the list while it is being walked. The references keep
    // later layers valid until their turn.
    std::vector<RefPtr<Layer>> receivers;
    for (Layer* layer : list.receivers()) {
        receivers.emplace_back(layer);
    }
    for (const RefPtr<Layer>& layer : receivers) {
        if (!list.contains(layer.get())) {
            continue;  // an earlier receiver turned it off or removed it
        }
        KeepAlive hold(layer.get());
        deliver(*layer);
    }
}

void Director::reset() {
    // Scenes leave before the managers below are cleared, so whatever their exit hooks add is
    // wiped as well. The renderer is detached and must be set again before anything is drawn.
    leaveAllScenes();
    paused_ = false;
    animating_ = true;
    inBackground_ = false;
    ended_ = false;
    lastTick_ = -1;
    renderer_ = nullptr;
    designSize_ = kDefaultDesignSize;
    frameInterval_ = 1.0f / 60.0f;
    frameRateShown_ = false;
    windowTitle_.clear();
    AutoReleasePool::shared().drain();
    Scheduler::shared().clear();
    ActionManager::shared().clear();
    TouchDispatcher::shared().clear();
    LayerEventList::tilt().clear();
    LayerEventList::backKey().clear();
}

}  // namespace engine
