#pragma once

#include <string>
#include <vector>

#include "engine/jni/java_native.h"

namespace engine {

// The app's hooks into the engine. The game derives its application object from this; making
// one makes it the current application, and destroying it is the app's teardown.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The one running now, or null.
    static Application* current();

    // Called once when the app starts; false means it could not start.
    virtual bool onLaunch() = 0;
    // The app went to the background / came back. The base stops or restarts the director's
    // frame loop; overrides usually do that and pause or resume the music.
    virtual void onBackground();
    virtual void onForeground();

    // The app's native methods for its Java part, registered when the Java VM starts (before
    // the launch). The base has none.
    virtual std::vector<JavaNative> javaNatives() const;

    // One line on what the app is doing now (the screen shown, its state), for the launcher's
    // log of scripted runs; empty from the base.
    virtual std::string describeState() const;
};

}  // namespace engine
