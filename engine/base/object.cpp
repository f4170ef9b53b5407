/*
 * Counts references down to deletion, or leaves one for the shared pool to drop later.
 */
#include "engine/base/object.h"

#include <cstdlib>

#include "engine/base/auto_release_pool.h"
#include "engine/platform/log.h"

namespace engine {

Object::~Object() = default;

void Object::releaseRef() {
    if (references_ <= 0) {
        ENGINE_LOGE("object", "an object was released more often than it was held");
        std::abort();
    }
    if (--references_ == 0) {
        delete this;
    }
}

Object* Object::autoRelease() {
    // The count stays as it is here; the pool's drain calls releaseRef() later.
    AutoReleasePool::shared().add(this);
    return this;
}

}  // namespace engine
