#include "engine/base/HostCall.h"

#include <atomic>
#include <deque>
#include <optional>
#include <utility>

namespace engine {
namespace {

struct Calls {
    // The file layer asks for the number from any thread.
    std::atomic<int> depth = 0;
    std::atomic<std::uint64_t> last = 0;
    std::deque<std::function<void()>> atEnd;
};

Calls& calls() {
    static auto* instance = new Calls;
    return *instance;
}

/// The call whose work this thread does, when it is not the one under way.
thread_local std::optional<std::uint64_t> workOf;

}  // namespace

HostCall::HostCall() {
    if (calls().depth++ == 0) ++calls().last;
}

HostCall::~HostCall() {
    if (calls().depth > 1) {
        --calls().depth;
        return;
    }
    // Still under way while the work runs, so that what it puts off runs in this same loop.
    while (!calls().atEnd.empty()) {
        const std::function<void()> work = std::move(calls().atEnd.front());
        calls().atEnd.pop_front();
        work();
    }
    --calls().depth;
}

bool HostCall::isUnderWay() {
    return calls().depth > 0;
}

std::uint64_t HostCall::number() {
    if (workOf) return *workOf;
    return isUnderWay() ? calls().last.load() : 0;
}

void HostCall::atEnd(std::function<void()> work) {
    if (!isUnderWay()) return work();
    calls().atEnd.push_back(std::move(work));
}

HostCall::WorkOf::WorkOf(std::uint64_t call) : outer_(std::exchange(workOf, call)) {}

HostCall::WorkOf::~WorkOf() {
    workOf = outer_;
}

}  // namespace engine
