#pragma once

namespace engine {

// While one lives, the ALSA library (which SDL may use for sound) keeps its own error reports
// to itself: without a sound card it prints several lines of its configuration's failures, and
// the reason the device could not be opened reaches the log anyway, in one line. Does nothing
// where the library is not installed.
class QuietAlsaErrors {
public:
    QuietAlsaErrors();
    ~QuietAlsaErrors();
    QuietAlsaErrors(const QuietAlsaErrors&) = delete;
    QuietAlsaErrors& operator=(const QuietAlsaErrors&) = delete;

private:
    void* library_ = nullptr;
    using SetHandler = int (*)(void (*)(const char*, int, const char*, int, const char*, ...));
    SetHandler setHandler_ = nullptr;
};

}  // namespace engine
