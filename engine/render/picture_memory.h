#pragma once

#include <cstddef>
#include <memory>

struct SDL_Surface;

namespace engine {

// Memory for one decoded picture, mapped for it alone, so that letting the picture go gives
// the memory back to the system at once. The heap would mostly keep a large freed block for
// the process (glibc serves blocks below its mapping threshold, which rises with every large
// block freed, from heaps that shrink only at their top), so a sheet let go after its upload
// would still count.
class PictureMemory {
public:
    // Null when the system has no memory for it.
    static std::unique_ptr<PictureMemory> allocate(size_t bytes);
    ~PictureMemory();
    PictureMemory(const PictureMemory&) = delete;
    PictureMemory& operator=(const PictureMemory&) = delete;

    void* data() const { return data_; }

private:
    PictureMemory(void* data, size_t size) : data_(data), size_(size) {}

    void* data_;
    size_t size_;
};

// Decoded pixels: an SDL surface, with the memory its pixels lie on when the surface does not
// own them (null when it does, or when nothing is decoded).
struct DecodedPicture {
    SDL_Surface* surface = nullptr;
    std::unique_ptr<PictureMemory> memory;
};

}  // namespace engine
