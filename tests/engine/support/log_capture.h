/*
 * Diverts the engine's log into a list for as long as an object lives, so a test can count lines
 * by level, then puts the earlier sink back.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/platform/log.h"

namespace engine::testing {

// Collects every log line while it lives.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string tag;
        std::string text;
    };

    // The sink holds `this`, so the object must stay in place; nested captures must end in reverse
    // order.
    LogCapture() {
        previous_ =
            setLogSink([this](LogLevel level, const std::string& tag, const std::string& text) {
                lines_.push_back({level, tag, text});
            });
    }
    ~LogCapture() { setLogSink(previous_); }

    const std::vector<Line>& lines() const { return lines_; }
    int count(LogLevel level) const {
        int n = 0;
        for (const Line& line : lines_) {
            n += line.level == level;
        }
        return n;
    }

private:
    std::vector<Line> lines_;
    LogSink previous_;
};

}  // namespace engine::testing
