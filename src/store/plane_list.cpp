/*
 * Looks up a bean by list position without handing over its ownership.
 */
#include "store/plane_list.h"

AirplaneInfoBean* PlaneList::beanAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= beans_.size()) {
        return nullptr;
    }
    return beans_[static_cast<std::size_t>(index)].get();
}
