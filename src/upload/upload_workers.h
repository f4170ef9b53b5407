#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

namespace upload {

// The statistics upload's worker threads. Nobody waits for a worker when it is started: the
// caller returns at once. Finished workers are reaped by the next start, and shutdown() wakes
// every waiting worker and joins them all, so that none outlives the store or the Java VM.
class UploadWorkers {
public:
    // The process-wide registry; never destroyed, so that exit handlers can still use it.
    static UploadWorkers& shared();

    // Runs work on a new thread. False when the upload is shutting down or the thread cannot be
    // started; work is then dropped.
    bool start(std::function<void()> work);

    // Stops the upload for the rest of the process: later starts are refused, workers waiting
    // for a reply wake at once, and every worker is joined. Safe to call more than once.
    void shutdown();

    bool stopping() const;

    // Test hook: after a shutdown, lets starts run workers again. The game shuts the upload
    // down once, at its end; a test process ends many games, one per test, and the registry
    // lives for the process with no other way back to a running upload.
    void reopenForTesting();

    // A descriptor that becomes readable when shutdown begins; workers poll it beside their
    // socket so that a pending receive ends at once.
    int wakeDescriptor() const { return wakeFd_; }

    // Test hook: true once no worker is running (a chain of messages counts as running until
    // its last worker ends), false when the time ran out first.
    bool waitUntilIdle(std::chrono::milliseconds timeout);

private:
    struct Worker {
        std::thread thread;
        bool finished = false;
    };

    UploadWorkers();
    void finish(std::list<Worker>::iterator worker);
    std::list<std::thread> takeFinished();

    mutable std::mutex mutex_;
    std::condition_variable idle_;
    std::list<Worker> workers_;
    int running_ = 0;
    bool stopping_ = false;
    bool exitHandlerInstalled_ = false;
    int wakeFd_ = -1;
};

}  // namespace upload
