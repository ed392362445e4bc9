#include "engine/system/FileFaults.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <mutex>
#include <thread>

#include "engine/base/HostCall.h"

namespace engine {
namespace {

struct Plan {
    std::mutex mutex;
    int fatalStep = 0;
    int failingStep = 0;
    std::function<bool(const FileFaults::Step&)> isFatal;
    bool diskFull = false;
    std::chrono::microseconds delay{0};
    std::vector<FileFaults::Step> steps;
    std::array<int, 2> syncs{};
};

Plan& plan() {
    // Never destroyed: a worker may still write while the process exits.
    static auto* instance = new Plan;
    return *instance;
}

/// Outside the lock, so that a slow write on one thread does not hold up another's.
void waitAsTheDisk(std::chrono::microseconds delay) {
    if (delay.count() > 0) std::this_thread::sleep_for(delay);
}

/// What becomes of the step just counted, with the plan's lock held. A failure sets errno.
FileFaults::Verdict verdictOn(const FileFaults::Step& step) {
    const auto number = std::ssize(plan().steps);
    if (number == plan().fatalStep || (plan().isFatal && plan().isFatal(step))) return FileFaults::Verdict::Die;
    if (number == plan().failingStep) {
        errno = EIO;
        return FileFaults::Verdict::Fail;
    }
    if (step.change == FileFaults::Change::Write && plan().diskFull) {
        errno = ENOSPC;
        return FileFaults::Verdict::Fail;
    }
    return FileFaults::Verdict::Proceed;
}

}  // namespace

void FileFaults::killAt(int step) {
    std::lock_guard lock(plan().mutex);
    plan().fatalStep = step;
}

void FileFaults::killWhen(std::function<bool(const Step&)> isFatal) {
    std::lock_guard lock(plan().mutex);
    plan().isFatal = std::move(isFatal);
}

void FileFaults::failAt(int step) {
    std::lock_guard lock(plan().mutex);
    plan().failingStep = step;
}

void FileFaults::fillDisk(bool full) {
    std::lock_guard lock(plan().mutex);
    plan().diskFull = full;
}

void FileFaults::slowDown(std::chrono::microseconds perChange) {
    std::lock_guard lock(plan().mutex);
    plan().delay = perChange;
}

std::vector<FileFaults::Step> FileFaults::steps() {
    std::lock_guard lock(plan().mutex);
    return plan().steps;
}

int FileFaults::syncs(Sync kind) {
    std::lock_guard lock(plan().mutex);
    return plan().syncs[static_cast<std::size_t>(kind)];
}

FileFaults::Verdict FileFaults::take(Change change, std::string_view path) {
    std::unique_lock lock(plan().mutex);
    const Step& step = plan().steps.emplace_back(Step{change, std::string(path), HostCall::number()});
    const Verdict verdict = verdictOn(step);
    const std::chrono::microseconds delay = plan().delay;
    lock.unlock();
    // A sync waits in `willSync`.
    if (verdict == Verdict::Proceed && change == Change::Rename) waitAsTheDisk(delay);
    return verdict;
}

void FileFaults::willSync(Sync kind) {
    std::chrono::microseconds delay;
    {
        std::lock_guard lock(plan().mutex);
        ++plan().syncs[static_cast<std::size_t>(kind)];
        delay = plan().delay;
    }
    waitAsTheDisk(delay);
}

void FileFaults::die() {
    // Nothing may run after this: no destructor, no handler, no buffered output.
    kill(getpid(), SIGKILL);
    _exit(EXIT_FAILURE);
}

}  // namespace engine
