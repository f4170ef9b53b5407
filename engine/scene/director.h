#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/ref_ptr.h"
#include "engine/input/touch.h"
#include "engine/math/geometry.h"

namespace engine {

class Layer;
class LayerEventList;
class Scene;

// What draws the director's frames; the rendering module attaches one. For each drawn frame the
// director calls beginFrame(), drawScene() for the scene to show (which usually visits it with
// the identity transform), drawFade() while a fade transition covers it, then endFrame().
class FrameRenderer {
public:
    virtual ~FrameRenderer() = default;
    virtual void beginFrame() = 0;
    virtual void drawScene(Scene& scene) = 0;
    // A window-sized fill over the scene; the alpha is how far it covers.
    virtual void drawFade(Rgba colour) = 0;
    virtual void endFrame() = 0;
};

// Runs the frame loop: the scene stack, pause, the frame's order of work and input.
//
// One frame, step(dt):
//   1. scene changes asked for since the last frame take effect (a safe point: the callers
//      have returned). The old scene's exit hooks and clean-up run and it is released, then the
//      new scene enters. This happens while paused too;
//   2. queued input is delivered: touches, tilt, back key, background and foreground (input is
//      delivered while paused, but not during a fade or while the loop is stopped);
//   3. unless paused: the actions step, then the scheduled call-backs run, all with this dt;
//   4. a fade transition moves on;
//   5. the auto-release pool is drained;
//   6. the frame is drawn when a renderer is attached.
// Pausing is a flag, not a count: pause twice and one resume runs again. Time spent paused or
// with the loop stopped never reaches a dt.
class Director {
public:
    static Director& shared();

    // ----- screen -----
    // The design area in points, stretched to the window on each axis (exact fit). The app
    // sets its own at launch; until then (and after a reset) it is the default, a portrait
    // phone screen.
    static constexpr Size kDefaultDesignSize{480, 800};
    void setDesignSize(Size size);
    Size winSize() const { return designSize_; }
    Size visibleSize() const { return designSize_; }
    Point visibleOrigin() const { return {}; }
    void setFrameInterval(float seconds);
    float frameInterval() const { return frameInterval_; }
    void setFrameRateShown(bool shown) { frameRateShown_ = shown; }
    bool isFrameRateShown() const { return frameRateShown_; }
    // The title of the app's window on a desktop, given to the window when it opens.
    void setWindowTitle(const std::string& title) { windowTitle_ = title; }
    const std::string& windowTitle() const { return windowTitle_; }

    // ----- scenes (all take effect at the start of the next frame, in the order asked) -----
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    // Fades through black over `seconds`: the old scene darkens in the first half, the new one
    // (which enters when the fade starts) brightens in the second; the old scene leaves at the
    // end. No input is delivered during the fade.
    void replaceSceneWithFade(Scene* scene, float seconds);
    // Covers the running scene with a new one. The covered scene keeps its state: its actions,
    // call-backs and input stop without its exit hooks, and come back when it is uncovered.
    void pushScene(Scene* scene);
    // Removes the top scene and uncovers the one beneath; ends the director when none is left.
    void popScene();
    // Removes every scene and stops the frame loop for good (the app closes).
    void end();

    Scene* runningScene() const;
    size_t sceneStackDepth() const { return stack_.size(); }
    bool hasPendingSceneChange() const { return !pending_.empty(); }
    bool isInTransition() const { return fadeOutgoing_ != nullptr; }
    bool hasEnded() const { return ended_; }

    // ----- pause and the frame loop -----
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    // Stops and restarts the frame loop (background and foreground). While stopped a step does
    // nothing but wait for the foreground.
    void stopAnimation() { animating_ = false; }
    void startAnimation();
    bool isAnimating() const { return animating_; }

    // One whole frame with the given dt (headless runs and tests pass 1/60 s).
    void step(float dt);
    // `frames` whole frames of `dt` each.
    void stepFrames(int frames, float dt = 1.0f / 60.0f);
    // One frame of a real-time loop: dt is the time since the last tick, at most 0.1 s; the
    // first tick after start or restart counts one frame interval.
    void tick(double nowSeconds);
    std::uint64_t frameCount() const { return frames_; }

    // Draws the current frame through the renderer (also done by step()).
    void drawFrame();
    void setFrameRenderer(FrameRenderer* renderer) { renderer_ = renderer; }

    // ----- input, queued and delivered at the start of the next frame (design points) -----
    void injectTouchDown(Point location, int id = 0);
    void injectTouchMove(Point location, int id = 0);
    void injectTouchUp(Point location, int id = 0);
    void injectTouchCancel(Point location, int id = 0);
    // Down and up at the same place, both in the next frame.
    void injectTap(Point location, int id = 0);
    void injectTilt(const Acceleration& acceleration);
    void injectBackKey();
    void injectBackground();
    void injectForeground();

    // Ends every scene and forgets all state: pending changes, input, call-backs, actions and
    // touch registrations. For tests, and for the launcher before it exits.
    void reset();

private:
    enum class SceneChange { Replace, Fade, Push, Pop, End };
    struct PendingChange {
        SceneChange change;
        RefPtr<Scene> scene;
        float seconds;
    };
    enum class InputKind { Down, Move, Up, Cancel, Tilt, Back, Background, Foreground };
    struct InputEvent {
        InputKind kind;
        Point location;
        int id;
        Acceleration acceleration;
    };

    Director() = default;
    void request(SceneChange change, Scene* scene, float seconds = 0);
    void applySceneChanges();
    void enterOnTop(Scene* scene);
    static void leave(Scene* scene);
    void finishFade();
    void leaveAllScenes();
    void endEverything();
    void deliverInput();
    void moveToBackground(bool background);
    void deliverToGame(const InputEvent& event);
    // To each layer on the list, in its order, while it stays on it; each held meanwhile.
    static void deliverToLayers(LayerEventList& list, const std::function<void(Layer&)>& deliver);
    void queue(InputKind kind, Point location = {}, int id = 0, Acceleration acceleration = {});

    Size designSize_ = kDefaultDesignSize;
    float frameInterval_ = 1.0f / 60.0f;
    bool frameRateShown_ = false;
    std::string windowTitle_;
    std::vector<RefPtr<Scene>> stack_;
    std::deque<PendingChange> pending_;
    RefPtr<Scene> fadeOutgoing_;
    float fadeDuration_ = 0;
    float fadeElapsed_ = 0;
    bool paused_ = false;
    bool animating_ = true;
    bool inBackground_ = false;
    bool ended_ = false;
    std::uint64_t frames_ = 0;
    double lastTick_ = -1;
    FrameRenderer* renderer_ = nullptr;
    std::deque<InputEvent> input_;
};

}  // namespace engine
