#include "engine/render/side_by_side_decode.h"

#include <SDL.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/render/decode_schedule.h"
#include "engine/render/png_file.h"

namespace engine {
namespace {

// The largest picture, and never less than a small batch that may all go at once: the largest
// is then decoded and handed over alone, the only time it is held twice, before the others
// are decoded at all.
std::optional<size_t> waveBudget(const std::vector<size_t>& bytes) {
    constexpr size_t kSmallBatch = size_t{8} << 20;
    if (bytes.empty()) {
        return std::nullopt;
    }
    return std::max(*std::max_element(bytes.begin(), bytes.end()), kSmallBatch);
}

// SDL shares one record per pixel format among all its surfaces, counted under a spin lock of
// its own that ThreadSanitizer cannot see into. Holding the records of the formats decoding
// makes (our PNG pictures and converted ones in 32-bit ARGB, JPEG pictures in RGB24) for the
// whole batch means each is made before the workers start and freed after they are joined,
// never by a worker, so the sharing needs no lock that only SDL knows of.
class HeldPixelFormats {
public:
    HeldPixelFormats() {
        for (Uint32 format :
             {SDL_PIXELFORMAT_BGRA32, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB24}) {
            if (SDL_PixelFormat* record = SDL_AllocFormat(format)) {
                held_.push_back(record);
            }
        }
    }
    ~HeldPixelFormats() {
        for (SDL_PixelFormat* record : held_) {
            SDL_FreeFormat(record);
        }
    }
    HeldPixelFormats(const HeldPixelFormats&) = delete;
    HeldPixelFormats& operator=(const HeldPixelFormats&) = delete;

private:
    std::vector<SDL_PixelFormat*> held_;
};

}  // namespace

void decodeSideBySide(const std::vector<std::string>& fullPaths, bool inWaves,
                      const HandOver& handOver) {
    const HeldPixelFormats heldFormats;
    struct Job {
        std::unique_ptr<Texture> texture;
        std::string error;
    };
    std::vector<Job> jobs(fullPaths.size());
    std::vector<size_t> bytes;
    for (const std::string& path : fullPaths) {
        std::optional<PixelSize> size = pngFileSize(path);
        bytes.push_back(size ? size_t(size->width) * size_t(size->height) * 4 : 0);
    }
    DecodeSchedule schedule(bytes, inWaves ? waveBudget(bytes) : std::nullopt);
    std::mutex mutex;  // guards the schedule and `decoded`
    std::condition_variable changed;
    std::deque<size_t> decoded;
    // Decodes a job outside the lock and queues it for its hand-over.
    auto decodeAndQueue = [&](std::unique_lock<std::mutex>& lock, size_t i) {
        lock.unlock();
        jobs[i].texture = Texture::decodeFile(fullPaths[i], &jobs[i].error);
        lock.lock();
        decoded.push_back(i);
        changed.notify_all();
    };
    auto work = [&] {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            std::optional<size_t> job;
            changed.wait(lock, [&] { return schedule.allStarted() || (job = schedule.start()); });
            if (!job) {
                return;
            }
            decodeAndQueue(lock, *job);
        }
    };
    // SDL's own threads, so that the per-thread error text SDL keeps is freed when they end.
    auto run = [](void* data) -> int {
        (*static_cast<decltype(work)*>(data))();
        return 0;
    };
    size_t workers =
        std::min<size_t>(jobs.size(), std::max(1u, std::thread::hardware_concurrency()));
    std::vector<SDL_Thread*> threads;
    for (size_t i = 1; i < workers; ++i) {
        if (SDL_Thread* thread = SDL_CreateThread(run, "texture decode", &work)) {
            threads.push_back(thread);
        }
    }
    for (size_t handled = 0; handled < jobs.size(); ++handled) {
        std::unique_lock<std::mutex> lock(mutex);
        while (decoded.empty()) {
            if (std::optional<size_t> job = schedule.start()) {
                decodeAndQueue(lock, *job);
            } else {
                changed.wait(lock);
            }
        }
        const size_t i = decoded.front();
        decoded.pop_front();
        lock.unlock();
        handOver(i, std::move(jobs[i].texture), jobs[i].error);
        lock.lock();
        schedule.handedOver(i);
        changed.notify_all();
    }
    for (SDL_Thread* thread : threads) {
        SDL_WaitThread(thread, nullptr);
    }
}

}  // namespace engine
