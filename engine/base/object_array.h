#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/base/object.h"
#include "engine/base/ref_ptr.h"

namespace engine {

// An engine object that holds a reference to each member, in the order they were appended.
// Removing an absent member is harmless. Walk `snapshot()` when the walk may change the array
// (members' call-backs appending or removing members).
template <class T>
class ObjectArray : public Object {
public:
    static ObjectArray* create() { return createAutoReleased<ObjectArray>(); }
    bool init() { return true; }

    void append(T* object) {
        if (object) {
            members_.emplace_back(object);
        }
    }
    // Removes the first occurrence; false when it was not there.
    bool remove(const T* object) {
        auto found = std::find(members_.begin(), members_.end(), object);
        if (found == members_.end()) {
            return false;
        }
        members_.erase(found);
        return true;
    }

    bool contains(const T* object) const {
        return std::find(members_.begin(), members_.end(), object) != members_.end();
    }
    size_t count() const { return members_.size(); }
    bool empty() const { return members_.empty(); }
    T* at(size_t index) const { return index < members_.size() ? members_[index].get() : nullptr; }

    // The members as they are now, each held for as long as the copy lives.
    std::vector<RefPtr<T>> snapshot() const { return members_; }

    auto begin() const { return members_.begin(); }
    auto end() const { return members_.end(); }

private:
    std::vector<RefPtr<T>> members_;
};

}  // namespace engine
