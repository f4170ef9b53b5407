#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Object;

// Holds the references handed over by Object::autoRelease() until the next drain. The
// director drains it once at the end of every frame.
class AutoReleasePool {
public:
    static AutoReleasePool& shared();

    void add(Object* object);
    // Drops every held reference. Objects released while draining (their destructors may
    // auto-release others) are dropped in the same drain.
    void drain();
    size_t size() const { return objects_.size(); }

private:
    std::vector<Object*> objects_;
};

}  // namespace engine
