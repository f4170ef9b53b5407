#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#if defined(__GLIBC__)  // known once a C library header is in
#include <malloc.h>
#endif

#include "app/launcher_options.h"
#include "app/run_game.h"
#include "frontend/app_delegate.h"
#include "vorlenk/build_config.h"

namespace {

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Pictures, their copies and the pixels read back for them come and go with every screen. By
// default glibc raises the size below which it serves blocks from its heap each time a larger
// block is freed, and the heap gives memory back only from its top, so a screen's freed
// pictures would go on counting against the game; fixed limits give such blocks back at once.
void giveLargeBlocksBackAtOnce() {
#if defined(__GLIBC__)
    constexpr int kLargeBlock = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, kLargeBlock);
#endif
}

}  // namespace

int main(int argc, char** argv) {
    giveLargeBlocksBackAtOnce();
    std::vector<std::string> arguments(argv + 1, argv + argc);
    vorlenk::LauncherEnvironment environment{environmentValue("XDG_DATA_HOME"),
                                             environmentValue("HOME"),
                                             vorlenk::build::kBuildAssetDir};
    vorlenk::ParseResult parsed = vorlenk::parseLauncherOptions(arguments, environment);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "vorlenk: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(vorlenk::launcherUsage().c_str(), stdout);
        return 0;
    }
    return vorlenk::runGame(parsed.options, [] { return std::make_unique<AppDelegate>(); });
}
