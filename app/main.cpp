/*
 * Collects the arguments and environment values, has them parsed, then reports an error, prints
 * the usage or runs the game, whose result becomes the exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/launcher_options.h"
#include "app/run_game.h"
#include "frontend/app_delegate.h"
#include "vorlenk/build_config.h"

namespace {

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

int main(int argc, char** argv) {
    // Skips the program's own name.
    std::vector<std::string> arguments(argv + 1, argv + argc);
    vorlenk::LauncherEnvironment environment{environmentValue("XDG_DATA_HOME"),
                                             environmentValue("HOME"),
                                             vorlenk::build::kBuildAssetDir};
    vorlenk::ParseResult parsed = vorlenk::parseLauncherOptions(arguments, environment);
    // Tested before help, so a faulty command line fails even with --help on it.
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "vorlenk: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(vorlenk::launcherUsage().c_str(), stdout);
        return 0;
    }
    // Passes a factory, so runGame decides when the application is made.
    return vorlenk::runGame(parsed.options, [] { return std::make_unique<AppDelegate>(); });
}
