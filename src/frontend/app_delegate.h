#pragma once

#include <string>
#include <vector>

#include "engine/scene/application.h"

// The game's application object, the engine's way into the game: the launch hook sets up the
// screen and the frame loop and shows the first scene, the background and foreground hooks
// stop and restart the frame loop and the music, and its destruction is the app's teardown.
// It also names the native methods the Java part calls.
class AppDelegate : public engine::Application {
public:
    AppDelegate() = default;
    // Teardown: the statistics upload ends (no worker may outlive the save store or the Java
    // VM), then the audio engine (it releases every sound).
    ~AppDelegate() override;

    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;

    // The network-state notice, which runs a statistics upload step.
    std::vector<engine::JavaNative> javaNatives() const override;

    // The screen shown and, in a battle, its state, clock, plane, lives, score and pop-up: what
    // a scripted run's log ties to each of its pictures.
    std::string describeState() const override;

    // What the launch sets before it shows the first scene: the game's names (the window's
    // title, the settings file's), the design size with exact fit, no frame-rate display and
    // the 1/60 s frame interval. The game's tests start from it too.
    static void applyEngineSettings();
};
