#pragma once

namespace engine::ui_detail {

// The factory convention for initialisers that take arguments: `initialise(object)` runs the
// object's own init; on failure the object goes, else it is handed to the auto-release pool.
template <class T, class Initialise>
T* autoReleasedOrNull(T* object, Initialise&& initialise) {
    if (!initialise(object)) {
        object->releaseRef();
        return nullptr;
    }
    object->autoRelease();
    return object;
}

}  // namespace engine::ui_detail
