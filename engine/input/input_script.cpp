/*
 * Turns script text into a list of events sorted by frame, then replays them frame by frame into
 * the director. parse() checks a line against the verb table and stops at the first malformed one;
 * firstOf() then finds a frame's events by binary search, which relies on the sort at the end of
 * parse(). Input events and screenshots share the list: injectFrame() sends the former and
 * screenshotsOf() gives the file names of the latter. Neither changes the script, so frames can be
 * asked for in a different order or more than once.
 */
#include "engine/input/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

#include "engine/scene/director.h"

namespace engine {
namespace {

struct Verb {
    ScriptEvent::Kind kind;
    int numbers;        // how many numbers follow it
    bool file = false;  // a file name follows it instead
};

const std::map<std::string, Verb>& verbs() {
    static const std::map<std::string, Verb> table = {
        {"tap", {ScriptEvent::Kind::Tap, 2}},
        {"down", {ScriptEvent::Kind::Down, 2}},
        {"move", {ScriptEvent::Kind::Move, 2}},
        {"up", {ScriptEvent::Kind::Up, 2}},
        {"back", {ScriptEvent::Kind::Back, 0}},
        {"tilt", {ScriptEvent::Kind::Tilt, 2}},
        {"background", {ScriptEvent::Kind::Background, 0}},
        {"foreground", {ScriptEvent::Kind::Foreground, 0}},
        {"screenshot", {ScriptEvent::Kind::Screenshot, 0, true}},
    };
    return table;
}

// The whole token must be a decimal integer from 0 to kMaxFrame: "12" passes, while "12x" fails
// because rest stops at the x, and "-1" fails the range test.
bool parseFrame(const std::string& text, std::int64_t& frame) {
    const char* end = text.data() + text.size();
    auto [rest, error] = std::from_chars(text.data(), end, frame);
    return error == std::errc() && rest == end && frame >= 0 && frame <= InputScript::kMaxFrame;
}

bool parseNumber(const std::string& text, float& number) {
    char* end = nullptr;
    number = std::strtof(text.c_str(), &end);
    // strtof stops at the first character it cannot use, so "1.5x" leaves end short of the text;
    // "inf" and "nan" parse but are turned away by isfinite.
    return !text.empty() && end == text.c_str() + text.size() && std::isfinite(number);
}

}  // namespace

bool InputScript::parse(const std::string& text) {
    events_.clear();
    errorLine_ = 0;
    errorMessage_.clear();
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Events read from earlier lines are dropped too, so a failed parse leaves an empty
        // script.
        auto fail = [&](const std::string& message) {
            errorLine_ = number;
            errorMessage_ = message;
            events_.clear();
            return false;
        };
        // Cut before splitting, so a # inside a file name also starts a comment.
        if (size_t comment = line.find('#'); comment != std::string::npos) {
            line.erase(comment);
        }
        std::istringstream words(line);
        std::vector<std::string> tokens;
        for (std::string word; words >> word;) {
            tokens.push_back(word);
        }
        if (tokens.empty()) {
            continue;
        }
        ScriptEvent event;
        event.line = number;
        if (!parseFrame(tokens[0], event.frame)) {
            return fail("'" + tokens[0] + "' is not a frame number from 0 to " +
                        std::to_string(kMaxFrame));
        }
        if (tokens.size() < 2) {
            return fail("an event is missing after the frame number");
        }
        auto verb = verbs().find(tokens[1]);
        if (verb == verbs().end()) {
            return fail("unknown event '" + tokens[1] + "'");
        }
        event.kind = verb->second.kind;
        // A file verb has its own token count, so numbers is not consulted for it.
        if (verb->second.file) {
            if (tokens.size() != 3) {
                return fail("'" + tokens[1] + "' takes one file name without spaces");
            }
            event.file = tokens[2];
            events_.push_back(event);
            continue;
        }
        // Two tokens for the frame and the verb, plus the numbers: tap needs 4, back needs 2.
        if (static_cast<int>(tokens.size()) != 2 + verb->second.numbers) {
            return fail("'" + tokens[1] + "' takes " + std::to_string(verb->second.numbers) +
                        " numbers");
        }
        if (verb->second.numbers == 2 &&
            (!parseNumber(tokens[2], event.value.x) || !parseNumber(tokens[3], event.value.y))) {
            return fail("'" + tokens[2] + " " + tokens[3] + "' are not two numbers");
        }
        events_.push_back(event);
    }
    // stable_sort keeps lines of the same frame in file order, so a down written before an up at
    // frame 5 is still delivered first.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return true;
}

// Finds the first event at or after the frame, so callers still check the frame: with events at 3
// and 7, asking for 5 gives the one at 7.
std::vector<ScriptEvent>::const_iterator InputScript::firstOf(std::int64_t frame) const {
    return std::lower_bound(
        events_.begin(), events_.end(), frame,
        [](const ScriptEvent& event, std::int64_t wanted) { return event.frame < wanted; });
}

std::vector<std::string> InputScript::screenshotsOf(std::int64_t frame) const {
    std::vector<std::string> files;
    for (auto event = firstOf(frame); event != events_.end() && event->frame == frame; ++event) {
        if (event->kind == ScriptEvent::Kind::Screenshot) {
            files.push_back(event->file);
        }
    }
    return files;
}

void InputScript::injectFrame(std::int64_t frame, Director& director) const {
    for (auto event = firstOf(frame); event != events_.end() && event->frame == frame; ++event) {
        switch (event->kind) {
            case ScriptEvent::Kind::Tap:
                director.injectTap(event->value);
                break;
            case ScriptEvent::Kind::Down:
                director.injectTouchDown(event->value);
                break;
            case ScriptEvent::Kind::Move:
                director.injectTouchMove(event->value);
                break;
            case ScriptEvent::Kind::Up:
                director.injectTouchUp(event->value);
                break;
            case ScriptEvent::Kind::Back:
                director.injectBackKey();
                break;
            case ScriptEvent::Kind::Tilt:
                director.injectTilt(Acceleration{event->value.x, event->value.y, 0, 0});
                break;
            case ScriptEvent::Kind::Background:
                director.injectBackground();
                break;
            case ScriptEvent::Kind::Foreground:
                director.injectForeground();
                break;
            case ScriptEvent::Kind::Screenshot:
                break;  // not input: the launcher takes the picture once the frame is drawn
        }
    }
}

}  // namespace engine
