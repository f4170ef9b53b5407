#include "app/launcher_options.h"

#include <charconv>
#include <functional>
#include <map>

namespace vorlenk {
namespace {

std::optional<std::int64_t> parseCount(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [rest, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || rest != end || value < 0) {
        return std::nullopt;
    }
    return value;
}

std::optional<WindowSize> parseWindowSize(const std::string& text) {
    size_t cross = text.find('x');
    if (cross == std::string::npos) {
        return std::nullopt;
    }
    auto width = parseCount(text.substr(0, cross));
    auto height = parseCount(text.substr(cross + 1));
    if (!width || !height || *width < 1 || *height < 1 || *width > 16384 || *height > 16384) {
        return std::nullopt;
    }
    return WindowSize{static_cast<int>(*width), static_cast<int>(*height)};
}

std::string defaultDataDir(const LauncherEnvironment& environment) {
    if (!environment.xdgDataHome.empty()) {
        return environment.xdgDataHome + "/vorlenk";
    }
    return environment.home + "/.local/share/vorlenk";
}

}  // namespace

ParseResult parseLauncherOptions(const std::vector<std::string>& arguments,
                                 const LauncherEnvironment& environment) {
    ParseResult result;
    LauncherOptions& options = result.options;
    options.dataDir = defaultDataDir(environment);
    options.assetsDir = environment.defaultAssetsDir;

    using ValueHandler = std::function<bool(const std::string&)>;
    // A text option takes any value but the empty text.
    auto textInto = [](std::string& field) -> ValueHandler {
        return [&field](const std::string& v) {
            field = v;
            return !v.empty();
        };
    };
    const std::map<std::string, ValueHandler> withValue = {
        {"--data-dir", textInto(options.dataDir)},
        {"--assets", textInto(options.assetsDir)},
        {"--screenshot", textInto(options.screenshotFile)},
        {"--script", textInto(options.scriptFile)},
        {"--frames",
         [&](const std::string& v) {
             options.frames = parseCount(v);
             return options.frames.has_value();
         }},
        {"--window",
         [&](const std::string& v) {
             options.window = parseWindowSize(v);
             return options.window.has_value();
         }},
    };
    const std::map<std::string, bool*> flags = {
        {"--headless", &options.headless},
        {"--no-java", &options.noJava},
        {"--help", &options.help},
    };

    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (auto flag = flags.find(argument); flag != flags.end()) {
            *flag->second = true;
            continue;
        }
        std::string name = argument;
        std::optional<std::string> value;
        if (size_t equals = argument.find('='); equals != std::string::npos) {
            name = argument.substr(0, equals);
            value = argument.substr(equals + 1);
        }
        auto handler = withValue.find(name);
        if (handler == withValue.end()) {
            result.error = "unknown option '" + argument + "' (see --help)";
            return result;
        }
        if (!value) {
            if (i + 1 >= arguments.size()) {
                result.error = "option " + name + " needs a value (see --help)";
                return result;
            }
            value = arguments[++i];
        }
        if (!handler->second(*value)) {
            result.error = "option " + name + ": malformed value '" + *value + "' (see --help)";
            return result;
        }
    }
    return result;
}

std::string launcherUsage() {
    return "usage: vorlenk [options]\n"
           "  --data-dir DIR     where the game keeps its save file and settings\n"
           "                     (default: $XDG_DATA_HOME/vorlenk, else ~/.local/share/vorlenk)\n"
           "  --assets DIR       the game's assets (default: the build's generated assets)\n"
           "  --headless         no window and no audio device; fixed 1/60 s frames\n"
           "  --frames N         quit after N frames\n"
           "  --screenshot FILE  save the last frame drawn as a PNG\n"
           "  --script FILE      play scripted input (one event per line)\n"
           "  --window WxH       window size in pixels\n"
           "  --no-java          run without the Java VM\n"
           "  --help             show this text\n";
}

}  // namespace vorlenk
