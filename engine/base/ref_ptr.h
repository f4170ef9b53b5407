/*
 * Owns one reference on an intrusively counted object: taking a raw pointer or a copy adds a
 * reference, a move carries it over, and destruction or reassignment drops it. hold() and drop()
 * do the counting, and both pass over null.
 */
#pragma once

#include <cstddef>
#include <utility>

namespace engine {

// A pointer that holds a reference to an engine object for as long as it points at it.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    // Adds a reference of its own, so a new object's first reference still has to be handed over
    // or released.
    RefPtr(T* object) : object_(object) { hold(); }
    RefPtr(const RefPtr& other) : object_(other.object_) { hold(); }
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~RefPtr() { drop(); }

    RefPtr& operator=(const RefPtr& other) {
        reset(other.object_);
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept {
        // Without this check a self-move would drop the reference and end up null.
        if (this != &other) {
            drop();
            object_ = std::exchange(other.object_, nullptr);
        }
        return *this;
    }
    RefPtr& operator=(T* object) {
        reset(object);
        return *this;
    }

    void reset(T* object = nullptr) {
        if (object) {
            object->addRef();  // first, in case object is the one held now
        }
        drop();
        object_ = object;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    friend bool operator==(const RefPtr& a, const RefPtr& b) { return a.object_ == b.object_; }
    friend bool operator==(const RefPtr& a, const T* b) { return a.object_ == b; }

private:
    void hold() {
        if (object_) {
            object_->addRef();
        }
    }
    void drop() {
        // object_ is cleared before the release, so a destructor that looks back at this pointer
        // finds null.
        if (T* object = std::exchange(object_, nullptr)) {
            object->releaseRef();
        }
    }

    T* object_ = nullptr;
};

}  // namespace engine
