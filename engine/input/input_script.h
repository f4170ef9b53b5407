#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/geometry.h"

namespace engine {

class Director;

// Scripted input for headless runs: one event per line,
//   FRAME tap X Y | FRAME down X Y | FRAME move X Y | FRAME up X Y
//   FRAME back | FRAME tilt AX AY | FRAME background | FRAME foreground
//   FRAME screenshot FILE
// FRAME counts the frames the launcher runs from 0; an event of frame F is delivered at the
// start of frame F, and a screenshot is the picture of frame F once it is drawn. X and Y are
// design points, AX and AY tilt in units of g, FILE a path without spaces. A '#' starts a
// comment; blank lines are skipped. Lines need not be in frame order.
struct ScriptEvent {
    enum class Kind { Tap, Down, Move, Up, Back, Tilt, Background, Foreground, Screenshot };
    std::int64_t frame = 0;
    Kind kind = Kind::Tap;
    Point value;       // the location, or the tilt's x and y
    std::string file;  // where a screenshot goes
    int line = 0;
};

class InputScript {
public:
    // The highest frame number a script may name (about a year at 60 frames a second), so that
    // the frame after the last one is always a number too.
    static constexpr std::int64_t kMaxFrame = 2147483647;

    // Parses the text; on a malformed line returns false with that line's number and a message.
    bool parse(const std::string& text);
    int errorLine() const { return errorLine_; }
    const std::string& errorMessage() const { return errorMessage_; }

    // The events in frame order (lines of one frame in file order).
    const std::vector<ScriptEvent>& events() const { return events_; }
    std::int64_t lastFrame() const { return events_.empty() ? -1 : events_.back().frame; }

    // Queues the input events of `frame` with the director's input injection.
    void injectFrame(std::int64_t frame, Director& director) const;
    // The files the pictures of `frame` go to, in file order (usually none).
    std::vector<std::string> screenshotsOf(std::int64_t frame) const;

private:
    std::vector<ScriptEvent>::const_iterator firstOf(std::int64_t frame) const;

    std::vector<ScriptEvent> events_;
    int errorLine_ = 0;
    std::string errorMessage_;
};

}  // namespace engine
