// The launcher's command line: the input is its arguments, separated by zero bytes.
#include "app/launcher_options.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments = fuzz::pieces(fuzz::text(data, size), '\0');
    // For empty input pieces() still returns one empty string, so the list is cleared to stand for
    // a launch with no arguments.
    if (size == 0) {
        arguments.clear();
    }
    const vorlenk::ParseResult result =
        vorlenk::parseLauncherOptions(arguments, {"/xdg", "/home/player", "/assets"});
    // An accepted command line must give a window of at least 1 x 1, if any; zero frames is
    // allowed.
    if (result.error.empty()) {
        const auto& window = result.options.window;
        if ((window && (window->width < 1 || window->height < 1)) ||
            (result.options.frames && *result.options.frames < 0) ||
            result.options.dataDir.empty() || result.options.assetsDir.empty()) {
            __builtin_trap();
        }
    }
    return 0;
}
