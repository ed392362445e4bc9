#include "engine/system/FileFaults.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>

#include "engine/base/HostCall.h"

namespace engine {
namespace {

struct Plan {
    std::mutex mutex;
    int fatalStep = 0;
    int failingStep = 0;
    std::function<bool(const FileFaults::Step&)> isFatal;
    bool diskFull = false;
    std::vector<FileFaults::Step> steps;
};

Plan& plan() {
    // Never destroyed: a worker may still write while the process exits.
    static auto* instance = new Plan;
    return *instance;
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

std::vector<FileFaults::Step> FileFaults::steps() {
    std::lock_guard lock(plan().mutex);
    return plan().steps;
}

FileFaults::Verdict FileFaults::take(Change change, std::string_view path) {
    std::lock_guard lock(plan().mutex);
    const Step& step = plan().steps.emplace_back(Step{change, std::string(path), HostCall::number()});
    if (std::ssize(plan().steps) == plan().fatalStep || (plan().isFatal && plan().isFatal(step))) return Verdict::Die;
    if (std::ssize(plan().steps) == plan().failingStep) {
        errno = EIO;
        return Verdict::Fail;
    }
    if (change == Change::Write && plan().diskFull) {
        errno = ENOSPC;
        return Verdict::Fail;
    }
    return Verdict::Proceed;
}

void FileFaults::die() {
    // Nothing may run after this: no destructor, no handler, no buffered output.
    kill(getpid(), SIGKILL);
    _exit(EXIT_FAILURE);
}

}  // namespace engine
