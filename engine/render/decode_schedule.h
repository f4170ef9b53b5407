#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace engine {

// The order in which a batch of pictures is decoded side by side, when each goes to a renderer
// (which keeps a copy of its own) as soon as it is decoded: in waves, largest pictures first,
// each wave as many as fit a budget, and the next wave only once the whole of this one has
// been handed over. A picture's two copies then overlap while the pictures of later waves are
// not yet decoded, instead of the whole batch waiting decoded while its largest picture is
// copied. Not thread-safe: the caller guards it.
class DecodeSchedule {
public:
    // `bytes[i]`: what job i will hold once decoded, 0 when not known (it then counts as the
    // whole budget). A wave holds at least one job, whatever its size. Without a budget all
    // jobs make one wave.
    DecodeSchedule(std::vector<size_t> bytes, std::optional<size_t> budget);

    // The job to decode next, when it may start now.
    std::optional<size_t> start();
    void handedOver(size_t job);
    bool allStarted() const { return next_ == order_.size(); }

private:
    size_t cost(size_t job) const;

    std::vector<size_t> bytes_;
    std::vector<size_t> order_;
    std::optional<size_t> budget_;
    size_t next_ = 0;
    size_t waveBytes_ = 0;
    size_t waiting_ = 0;     // jobs of this wave not yet handed over
    bool waveFull_ = false;  // the next job did not fit: it opens the next wave
};

}  // namespace engine
