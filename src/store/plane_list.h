#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "store/airplane_info_bean.h"

// The planes in list order (index = plane id - 1 with the first-run rows). Owns its beans; a
// refill from the save file replaces them all, so no one keeps a bean beyond one operation.
class PlaneList {
public:
    PlaneList() = default;
    PlaneList(const PlaneList&) = delete;
    PlaneList& operator=(const PlaneList&) = delete;

    // The bean at index, or null when index is outside the list (an empty or damaged table
    // yields fewer planes than the game knows).
    AirplaneInfoBean* beanAt(int index) const;

    std::size_t size() const { return beans_.size(); }
    bool empty() const { return beans_.empty(); }

    void clear() { beans_.clear(); }
    void append(std::unique_ptr<AirplaneInfoBean> bean) { beans_.push_back(std::move(bean)); }

private:
    std::vector<std::unique_ptr<AirplaneInfoBean>> beans_;
};
