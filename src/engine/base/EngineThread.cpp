/*
 * Carries work from other threads to the engine thread and lets that thread wait for work under
 * way elsewhere. `post` queues under the mutex and `runPosted` empties the queue, while
 * `BackgroundWork` objects raise and lower a count that `waitForBackgroundWork` sees down to zero.
 */
#include "engine/base/EngineThread.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

struct Mailbox {
    std::atomic<std::thread::id> owner = std::this_thread::get_id();
    std::mutex mutex;
    std::condition_variable backgroundDone;
    std::vector<std::function<void()>> posted;
    int backgroundWork = 0;
    /// Only the engine thread waits.
    std::chrono::steady_clock::duration waited{};
};

Mailbox& mailbox() {
    // Never destroyed: a worker may still post while the process exits.
    static auto* instance = new Mailbox;
    return *instance;
}

// Creates the mailbox during static initialisation, so that `owner` is the thread that loads the
// program and not whichever calls first.
[[maybe_unused]] const Mailbox& ownedByLoadingThread = mailbox();

}  // namespace

bool EngineThread::isCurrent() {
    return mailbox().owner == std::this_thread::get_id();
}

void EngineThread::post(std::function<void()> work) {
    std::lock_guard lock(mailbox().mutex);
    mailbox().posted.push_back(std::move(work));
}

void EngineThread::runPosted() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mailbox().mutex);
        // The batch runs without the lock, so work may itself call `post`; what it adds waits for
        // the next `runPosted`.
        batch.swap(mailbox().posted);
    }
    for (auto& work : batch) work();
}

void EngineThread::waitForBackgroundWork() {
    const auto start = std::chrono::steady_clock::now();
    {
        std::unique_lock lock(mailbox().mutex);
        mailbox().backgroundDone.wait(lock, [] { return mailbox().backgroundWork == 0; });
    }
    mailbox().waited += std::chrono::steady_clock::now() - start;
}

double EngineThread::secondsWaitedForBackgroundWork() {
    return std::chrono::duration<double>(mailbox().waited).count();
}

BackgroundWork::BackgroundWork() {
    std::lock_guard lock(mailbox().mutex);
    ++mailbox().backgroundWork;
}

BackgroundWork::~BackgroundWork() {
    std::lock_guard lock(mailbox().mutex);
    // Copies count as well: with two copies alive the count is 2, and only the end of the last one
    // wakes the waiter. A result posted before that is already queued when the wait returns.
    if (--mailbox().backgroundWork == 0) mailbox().backgroundDone.notify_all();
}

}  // namespace engine
