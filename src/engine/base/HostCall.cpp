#include "engine/base/HostCall.h"

#include <atomic>
#include <deque>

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
    return isUnderWay() ? calls().last.load() : 0;
}

void HostCall::atEnd(std::function<void()> work) {
    if (!isUnderWay()) return work();
    calls().atEnd.push_back(std::move(work));
}

}  // namespace engine
