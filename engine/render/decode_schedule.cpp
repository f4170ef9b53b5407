#include "engine/render/decode_schedule.h"

#include <algorithm>
#include <numeric>

namespace engine {

DecodeSchedule::DecodeSchedule(std::vector<size_t> bytes, std::optional<size_t> budget)
    : bytes_(std::move(bytes)), order_(bytes_.size()), budget_(budget) {
    std::iota(order_.begin(), order_.end(), size_t{0});
    std::stable_sort(order_.begin(), order_.end(),
                     [this](size_t a, size_t b) { return cost(a) > cost(b); });
}

size_t DecodeSchedule::cost(size_t job) const {
    if (!budget_) {
        return bytes_[job];
    }
    return bytes_[job] == 0 ? *budget_ : std::min(bytes_[job], *budget_);
}

std::optional<size_t> DecodeSchedule::start() {
    if (allStarted()) {
        return std::nullopt;
    }
    if (waiting_ == 0) {  // the last wave is handed over whole: a new one begins
        waveBytes_ = 0;
        waveFull_ = false;
    }
    const size_t job = order_[next_];
    if (waiting_ > 0 && budget_ && (waveFull_ || cost(job) > *budget_ - waveBytes_)) {
        waveFull_ = true;  // in order only: a small picture does not slip past a large one
        return std::nullopt;
    }
    ++next_;
    ++waiting_;
    waveBytes_ += cost(job);
    return job;
}

void DecodeSchedule::handedOver(size_t job) {
    (void)job;
    --waiting_;
}

}  // namespace engine
