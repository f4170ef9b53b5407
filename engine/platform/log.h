#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Debug, Info, Warn, Error };

// printf-style log with a tag, safe from any thread. Lines go to standard error unless a sink is
// installed (tests install one to see what was logged).
void logMessage(LogLevel level, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

using LogSink =
    std::function<void(LogLevel level, const std::string& tag, const std::string& text)>;

// Replaces where log lines go; an empty sink restores standard error. Returns the previous sink.
LogSink setLogSink(LogSink sink);

// Lines below this level are dropped (default: Info).
void setLogLevel(LogLevel level);

}  // namespace engine

#define ENGINE_LOGD(tag, ...) ::engine::logMessage(::engine::LogLevel::Debug, tag, __VA_ARGS__)
#define ENGINE_LOGI(tag, ...) ::engine::logMessage(::engine::LogLevel::Info, tag, __VA_ARGS__)
#define ENGINE_LOGW(tag, ...) ::engine::logMessage(::engine::LogLevel::Warn, tag, __VA_ARGS__)
#define ENGINE_LOGE(tag, ...) ::engine::logMessage(::engine::LogLevel::Error, tag, __VA_ARGS__)
