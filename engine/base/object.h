#pragma once

#include <utility>

namespace engine {

// Base of every engine object whose lifetime is shared: an intrusive reference count.
//
// A new object starts with one reference, owned by whoever made it. `autoRelease()` hands that
// reference to the auto-release pool, which drops it at the end of the current frame; by then a
// parent, an array or a holding pointer must have taken its own reference, or the object goes.
// The count is not thread-safe: engine objects live on the main thread.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    void addRef() { ++references_; }
    // Drops one reference; the object is deleted when the last one goes.
    void releaseRef();
    // Hands one reference to the auto-release pool. Returns this, for chaining.
    Object* autoRelease();

    int referenceCount() const { return references_; }

protected:
    virtual ~Object();

private:
    int references_ = 1;
};

// Hands a new object's reference to the pool and gives the object back with its own type.
template <class T>
T* autoReleased(T* object) {
    object->autoRelease();
    return object;
}

// The factory convention: `initialise(object)` runs the new object's initialiser; the object is
// handed back auto-released, or null (and nothing left behind) when initialisation fails.
template <class T, class Initialise>
T* autoReleasedOrNull(T* object, Initialise&& initialise) {
    if (!initialise(object)) {
        object->releaseRef();
        return nullptr;
    }
    return autoReleased(object);
}

// The convention for initialisers named `init`.
template <class T, class... Args>
T* createAutoReleased(Args&&... args) {
    return autoReleasedOrNull(new T(),
                              [&](T* object) { return object->init(std::forward<Args>(args)...); });
}

}  // namespace engine
