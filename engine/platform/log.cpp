/*
 * Filters, formats and delivers log messages. logMessage checks the level, builds the text, then
 * hands it to the installed sink or, without one, to stderr. One mutex guards the sink and its
 * calls, so messages from different threads do not mix.
 */
#include "engine/platform/log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {

// Never destroyed: threads that end during process exit may still log.
std::mutex& sinkMutex() {
    static auto* mutex = new std::mutex;
    return *mutex;
}

LogSink& currentSink() {
    static auto* sink = new LogSink;
    return *sink;
}

// Atomic, so that the level test needs no lock.
std::atomic<int> minimumLevel{static_cast<int>(LogLevel::Info)};

char levelLetter(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return 'D';
        case LogLevel::Info:
            return 'I';
        case LogLevel::Warn:
            return 'W';
        case LogLevel::Error:
            return 'E';
    }
    return '?';
}

std::string formatText(const char* format, va_list args) {
    va_list copy;
    // The first vsnprintf only measures, but it uses up its argument list; the second pass needs
    // the untouched original.
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length <= 0) {
        return {};
    }
    // One extra byte for the terminating null, which the returned string leaves out.
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return std::string(buffer.data(), static_cast<size_t>(length));
}

}  // namespace

void logMessage(LogLevel level, const char* tag, const char* format, ...) {
    if (static_cast<int>(level) < minimumLevel.load(std::memory_order_relaxed)) {
        return;
    }
    va_list args;
    va_start(args, format);
    std::string text = formatText(format, args);
    va_end(args);

    std::lock_guard<std::mutex> lock(sinkMutex());
    if (currentSink()) {
        // The mutex is held here and is not recursive, so a sink must not call logMessage or
        // setLogSink itself.
        currentSink()(level, tag ? tag : "", text);
        return;
    }
    std::fprintf(stderr, "%c/%s: %s\n", levelLetter(level), tag ? tag : "", text.c_str());
}

// Waits for a running sink call to finish before swapping. An empty sink brings back stderr
// output.
LogSink setLogSink(LogSink sink) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    LogSink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

void setLogLevel(LogLevel level) {
    minimumLevel.store(static_cast<int>(level));
}

}  // namespace engine
