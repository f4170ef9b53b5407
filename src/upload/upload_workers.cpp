#include "upload/upload_workers.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <system_error>

#include "engine/platform/log.h"

namespace upload {

namespace {

constexpr const char* kTag = "upload";

void shutdownAtExit() {
    UploadWorkers::shared().shutdown();
}

}  // namespace

UploadWorkers& UploadWorkers::shared() {
    static UploadWorkers* workers = new UploadWorkers;
    return *workers;
}

UploadWorkers::UploadWorkers() : wakeFd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (wakeFd_ < 0) {
        ENGINE_LOGW(kTag, "no wake-up descriptor; shutdown waits for pending replies");
    }
}

bool UploadWorkers::start(std::function<void()> work) {
    bool started = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        std::list<std::thread> finished = takeFinished();
        if (!stopping_) {
            if (!exitHandlerInstalled_) {
                // Registered only now, after the store has been used: exit handlers run before
                // the destructors of everything constructed earlier, so the workers are joined
                // while the store is still alive.
                exitHandlerInstalled_ = std::atexit(shutdownAtExit) == 0;
            }
            auto worker = workers_.emplace(workers_.end());
            try {
                worker->thread = std::thread([this, worker, work = std::move(work)] {
                    work();
                    finish(worker);
                });
                ++running_;
                started = true;
            } catch (const std::system_error& error) {
                workers_.erase(worker);
                ENGINE_LOGW(kTag, "cannot start an upload worker: %s", error.what());
            }
        }
        // Joined under the lock: a thread taken off the list is out of shutdown's sight, so it
        // must be gone before shutdown can look. A finished worker never takes this lock again.
        for (std::thread& thread : finished) {
            thread.join();
        }
    }
    return started;
}

void UploadWorkers::finish(std::list<Worker>::iterator worker) {
    std::lock_guard<std::mutex> lock(mutex_);
    worker->finished = true;
    if (--running_ == 0) {
        idle_.notify_all();
    }
}

std::list<std::thread> UploadWorkers::takeFinished() {
    std::list<std::thread> finished;
    for (auto it = workers_.begin(); it != workers_.end();) {
        if (it->finished) {
            finished.push_back(std::move(it->thread));
            it = workers_.erase(it);
        } else {
            ++it;
        }
    }
    return finished;
}

void UploadWorkers::shutdown() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!stopping_ && wakeFd_ >= 0) {
            const std::uint64_t one = 1;
            // The counter stays non-zero from now on, so every later poll wakes at once too.
            if (write(wakeFd_, &one, sizeof one) != sizeof one) {
                ENGINE_LOGW(kTag, "cannot wake the upload workers");
            }
        }
        stopping_ = true;
    }
    // A worker that is running its reply handler may still try to start the next message; that
    // start is refused, so the list drains. A worker that shuts down itself (exit called on it)
    // keeps its own entry and ends normally.
    const std::thread::id self = std::this_thread::get_id();
    for (;;) {
        std::list<Worker> others;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            for (auto it = workers_.begin(); it != workers_.end();) {
                auto next = std::next(it);
                if (it->thread.get_id() != self) {
                    others.splice(others.end(), workers_, it);
                }
                it = next;
            }
        }
        if (others.empty()) {
            return;
        }
        for (Worker& worker : others) {
            if (worker.thread.joinable()) {
                worker.thread.join();
            }
        }
    }
}

void UploadWorkers::reopenForTesting() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopping_ && wakeFd_ >= 0) {
        std::uint64_t count = 0;
        // Empties the counter that shutdown set, so that polls wait again.
        if (read(wakeFd_, &count, sizeof count) != sizeof count) {
            ENGINE_LOGW(kTag, "cannot rearm the upload workers' wake-up");
        }
    }
    stopping_ = false;
}

bool UploadWorkers::stopping() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return stopping_;
}

bool UploadWorkers::waitUntilIdle(std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(mutex_);
    return idle_.wait_for(lock, timeout, [this] { return running_ == 0; });
}

}  // namespace upload
