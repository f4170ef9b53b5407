/*
 * Turns the command line into LauncherOptions, on top of defaults built from the environment
 * values passed in. parseLauncherOptions sets the defaults and then walks the arguments: an exact
 * flag name sets its bool, and anything else goes to readValueOption, which finds the handler that
 * parses and stores the value. The handlers and the flag table point into the result being filled,
 * so they must not outlive it. The first error ends the walk and is returned as text for the
 * caller to print.
 */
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
    // The whole text must be one decimal number: "12x" leaves a rest, "" and "+5" do not parse, a
    // number too big for 64 bits gives an error, and "-5" parses but is refused as negative. Zero
    // passes.
    if (error != std::errc() || rest != end || value < 0) {
        return std::nullopt;
    }
    return value;
}

std::optional<WindowSize> parseWindowSize(const std::string& text) {
    // Split at the first 'x': "480x800" gives 480 and 800, while "480x800x2" leaves "800x2", which
    // parseCount refuses.
    size_t cross = text.find('x');
    if (cross == std::string::npos) {
        return std::nullopt;
    }
    auto width = parseCount(text.substr(0, cross));
    auto height = parseCount(text.substr(cross + 1));
    // The upper limit also guarantees that the casts to int below lose nothing.
    if (!width || !height || *width < 1 || *height < 1 || *width > 16384 || *height > 16384) {
        return std::nullopt;
    }
    return WindowSize{static_cast<int>(*width), static_cast<int>(*height)};
}

std::string defaultDataDir(const LauncherEnvironment& environment) {
    // An empty value counts as unset; "/data" gives "/data/vorlenk".
    if (!environment.xdgDataHome.empty()) {
        return environment.xdgDataHome + "/vorlenk";
    }
    return environment.home + "/.local/share/vorlenk";
}

// Reads an option's value into the options; false when the value is malformed.
using ValueHandler = std::function<bool(const std::string&)>;

// The options that take a value ("--name VALUE" or "--name=VALUE"), writing into `options`.
std::map<std::string, ValueHandler> valueOptions(LauncherOptions& options) {
    // A text option takes any value but the empty text.
    auto textInto = [](std::string& field) -> ValueHandler {
        // Captures the option's own field, so the handler still works after textInto has returned.
        // The field is overwritten even when the value is then refused.
        return [&field](const std::string& v) {
            field = v;
            return !v.empty();
        };
    };
    return {
        {"--data-dir", textInto(options.dataDir)},
        {"--assets", textInto(options.assetsDir)},
        {"--screenshot", textInto(options.screenshotFile)},
        {"--script", textInto(options.scriptFile)},
        {"--frames",
         [&options](const std::string& v) {
             // A malformed count stores an empty optional, so the stored value also serves as the
             // verdict.
             options.frames = parseCount(v);
             return options.frames.has_value();
         }},
        {"--window",
         [&options](const std::string& v) {
             options.window = parseWindowSize(v);
             return options.window.has_value();
         }},
    };
}

// Reads the option at `i` and its value (moving `i` on past a separate value); the error
// message, or the empty text when it was understood.
std::string readValueOption(const std::vector<std::string>& arguments, size_t& i,
                            const std::map<std::string, ValueHandler>& withValue) {
    const std::string& argument = arguments[i];
    std::string name = argument;
    std::optional<std::string> value;
    // Only the first '=' splits, so "--script=a=b" has the value "a=b".
    if (size_t equals = argument.find('='); equals != std::string::npos) {
        name = argument.substr(0, equals);
        value = argument.substr(equals + 1);
    }
    auto handler = withValue.find(name);
    // Tested before the value, so an unknown name is not reported as lacking one. A flag given a
    // value, such as "--headless=1", also ends here.
    if (handler == withValue.end()) {
        return "unknown option '" + argument + "' (see --help)";
    }
    if (!value) {
        if (i + 1 >= arguments.size()) {
            return "option " + name + " needs a value (see --help)";
        }
        // The next argument is taken as it is, even if it looks like an option: "--script
        // --headless" names a file "--headless". Moving `i` keeps the caller's loop from reading
        // it again.
        value = arguments[++i];
    }
    if (!handler->second(*value)) {
        return "option " + name + ": malformed value '" + *value + "' (see --help)";
    }
    return {};
}

}  // namespace

ParseResult parseLauncherOptions(const std::vector<std::string>& arguments,
                                 const LauncherEnvironment& environment) {
    ParseResult result;
    LauncherOptions& options = result.options;
    options.dataDir = defaultDataDir(environment);
    options.assetsDir = environment.defaultAssetsDir;
    const std::map<std::string, ValueHandler> withValue = valueOptions(options);
    const std::map<std::string, bool*> flags = {
        {"--headless", &options.headless},
        {"--no-java", &options.noJava},
        {"--help", &options.help},
    };

    // A repeated option overwrites the earlier value, so the last one wins. --help does not end
    // the loop, so a mistake after it is still found.
    for (size_t i = 0; i < arguments.size() && result.error.empty(); ++i) {
        if (auto flag = flags.find(arguments[i]); flag != flags.end()) {
            *flag->second = true;
        } else {
            result.error = readValueOption(arguments, i, withValue);
        }
    }
    return result;
}

// The names and defaults here are plain text; keep them in step with the option tables and
// defaultDataDir by hand.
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
