/*
 * Keeps a list of object references and drops them in batches, going round again while releases
 * add more.
 */
#include "engine/base/auto_release_pool.h"

#include "engine/base/object.h"

namespace engine {

AutoReleasePool& AutoReleasePool::shared() {
    static AutoReleasePool* pool = new AutoReleasePool();  // outlives every static object
    return *pool;
}

void AutoReleasePool::add(Object* object) {
    if (object) {
        objects_.push_back(object);
    }
}

void AutoReleasePool::drain() {
    while (!objects_.empty()) {
        std::vector<Object*> batch;
        // Swapping first leaves objects_ free to grow while the batch is walked.
        batch.swap(objects_);
        for (Object* object : batch) {
            object->releaseRef();
        }
    }
}

}  // namespace engine
