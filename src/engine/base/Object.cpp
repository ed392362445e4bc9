#include "engine/base/Object.h"

#include <atomic>
#include <vector>

#include "engine/base/EngineThread.h"

namespace engine {
namespace {

std::atomic<int> liveObjects = 0;

/// All pools of a thread share one stack; the innermost pool owns everything from `start` on.
struct PoolStack {
    std::vector<const Object*> objects;
    std::size_t start = 0;
};

PoolStack& poolStack() {
    // The engine thread's stack is never destroyed: what it holds at exit must stay reachable, not be torn down.
    static auto* engineStack = new PoolStack;
    if (EngineThread::isCurrent()) return *engineStack;
    thread_local PoolStack stack;
    return stack;
}

}  // namespace

Object::Object() {
    liveObjects.fetch_add(1, std::memory_order_relaxed);
}

Object::~Object() {
    liveObjects.fetch_sub(1, std::memory_order_relaxed);
}

int Object::liveCount() {
    return liveObjects;
}

void Object::release() const {
    if (--count_ > 0) return;
    // Destructors may hand `this` to code that retains it for a moment; that must not destroy it a second time.
    count_ = 1;
    lifeToken_.reset();
    delete this;
}

ReleasePool::ReleasePool() : outerStart_(std::exchange(poolStack().start, poolStack().objects.size())) {}

ReleasePool::~ReleasePool() {
    drain();
    poolStack().start = outerStart_;
}

void ReleasePool::adopt(const Object* object) {
    poolStack().objects.push_back(object);
}

void ReleasePool::hold(const Object* object) {
    object->retain();
    adopt(object);
}

void ReleasePool::drain() {
    PoolStack& stack = poolStack();
    while (stack.objects.size() > stack.start) {
        const Object* object = stack.objects.back();
        stack.objects.pop_back();
        object->release();
    }
}

}  // namespace engine
