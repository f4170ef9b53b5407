#pragma once

#include "app/launcher_options.h"

namespace vorlenk {

// Starts the engine with the given options and runs it until the game ends. Returns the
// process's exit code.
int runGame(const LauncherOptions& options);

}  // namespace vorlenk
