#pragma once

#include <functional>
#include <memory>

#include "app/launcher_options.h"

namespace engine {
class Application;
}

namespace vorlenk {

// Makes the game's application object (its launch, background and foreground hooks, its Java
// natives; destroying it is the app's teardown).
using ApplicationFactory = std::function<std::unique_ptr<engine::Application>()>;

// Starts the engine with the given options: makes the application, starts the Java part with
// the application's natives, launches it, opens the screen with the design size and title the
// launch set, and runs the frame loop until the game ends or the frame limit is reached.
// Returns the process's exit code: 0 when the run ended normally, 1 when it could not start or
// the screenshot could not be written, 2 for an unreadable or malformed input script (the
// message names the line).
int runGame(const LauncherOptions& options, const ApplicationFactory& makeApplication);

}  // namespace vorlenk
