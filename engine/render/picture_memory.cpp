/*
 * Maps private anonymous pages for one picture and unmaps them with the object; a size of zero is
 * turned away first, since mmap does not accept it.
 */
#include "engine/render/picture_memory.h"

#include <sys/mman.h>

namespace engine {

std::unique_ptr<PictureMemory> PictureMemory::allocate(size_t bytes) {
    if (bytes == 0) {
        return nullptr;
    }
    void* data = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (data == MAP_FAILED) {
        return nullptr;
    }
    return std::unique_ptr<PictureMemory>(new PictureMemory(data, bytes));
}

PictureMemory::~PictureMemory() {
    munmap(data_, size_);
}

}  // namespace engine
