#include "engine/system/Preferences.h"

#include <pthread.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <new>
#include <optional>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/base/EngineThread.h"
#include "engine/base/HostCall.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "engine/system/PropertyList.h"

namespace engine {
namespace {

/// The whole store as a set left it, for the writer.
struct Copy {
    std::string path;
    Value::Map values;
    /// The set that made it, counted from 1.
    std::uint64_t change;
    /// The host's call that made it, which the file layer's steps name.
    std::uint64_t call;
};

struct Waiting {
    std::uint64_t change;
    std::function<void(bool written)> work;
};

struct Store {
    std::mutex mutex;
    std::condition_variable settled;
    std::optional<Preferences::Pace> pace;

    /// The file that `values` were read from: they are read again when the writable folder changes.
    std::string path;
    Value::Map values;

    std::uint64_t made = 0;
    /// The newest set whose write has ended, and the newest on disk.
    std::uint64_t tried = 0;
    std::uint64_t written = 0;
    /// Not yet taken by the writer. The newest copy replaces an older one: it holds every value of the older.
    std::optional<Copy> queued;
    bool writing = false;
    std::vector<Waiting> waiting;
};

Store& store() {
    // Never destroyed: the writer may still write while the process exits.
    static auto* instance = new Store;
    return *instance;
}

using Lock = std::unique_lock<std::mutex>;

Preferences::Pace paceOf(const Store& all) {
    if (all.pace) return *all.pace;
    return Clock::isVirtual() ? Preferences::Pace::Lockstep : Preferences::Pace::Free;
}

bool isIdle(const Store& all) {
    return !all.writing && !all.queued;
}

/// The values of the writable folder in use.
Value::Map& valuesOf(Store& all, Lock& lock) {
    const std::string path = Files::writableFolder() + "Preferences.plist";
    if (path == all.path) return all.values;
    // What was set in the last folder goes there first.
    all.settled.wait(lock, [&] { return isIdle(all); });
    all.path = path;
    // A file that does not read is not one that the writer left, whose writes replace the file whole.
    all.values = PropertyList::readMap(path, "the preferences").value_or(Value()).asMap();
    return all.values;
}

/// Runs what waits on the writes that have ended.
void runDue() {
    Store& all = store();
    std::vector<std::pair<std::function<void(bool)>, bool>> due;
    {
        const std::lock_guard lock(all.mutex);
        std::erase_if(all.waiting, [&](Waiting& waiting) {
            if (waiting.change > all.tried) return false;
            // A later write holds every value of an earlier one, so one on disk since writes it too.
            due.emplace_back(std::move(waiting.work), waiting.change <= all.written);
            return true;
        });
    }
    for (const auto& [work, written] : due) work(written);
}

/// Writes what is queued, until nothing is, with the lock held between writes.
void writeQueued(Store& all, Lock& lock) {
    while (all.queued) {
        Copy copy = std::move(*all.queued);
        all.queued.reset();
        lock.unlock();
        bool written = false;
        {
            const HostCall::WorkOf work(copy.call);
            // A failure is logged; a later set, or the flush on the way out, writes the whole store again.
            written = PropertyList::write(copy.path, Value(std::move(copy.values)));
        }
        lock.lock();
        all.tried = copy.change;
        if (written) all.written = copy.change;
    }
    all.writing = false;
    all.settled.notify_all();
    if (!all.waiting.empty()) EngineThread::post(runDue);
}

void writeOnItsOwn() {
    Lock lock(store().mutex);
    writeQueued(store(), lock);
}

/// A child of `fork` has no writer: what the parent's was writing is the parent's, and the child's flush writes it
/// again. The condition still counts the parent's waiters, and is made anew.
void forgetTheWriter() {
    store().writing = false;
    new (&store().settled) std::condition_variable;
}

void handToTheWriter(Store& all, Lock& lock) {
    static const bool forkHandled = [] {
        pthread_atfork([] { store().mutex.lock(); }, [] { store().mutex.unlock(); },
                       [] {
                           forgetTheWriter();
                           store().mutex.unlock();
                       });
        return true;
    }();
    std::ignore = forkHandled;
    const bool inStep = paceOf(all) == Preferences::Pace::Lockstep;
    if (!all.writing && all.queued) {
        all.writing = true;
        if (!inStep) return std::thread(writeOnItsOwn).detach();
        writeQueued(all, lock);
    }
    // A free writer may still be under way from before the pace changed.
    if (inStep) all.settled.wait(lock, [&] { return isIdle(all); });
}

}  // namespace

void Preferences::setPace(Pace pace) {
    const std::lock_guard lock(store().mutex);
    store().pace = pace;
}

int Preferences::getInt(std::string_view key, int fallback) {
    Store& all = store();
    Lock lock(all.mutex);
    const Value::Map& values = valuesOf(all, lock);
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second.asInt();
}

void Preferences::setInt(const std::string& key, int value) {
    Store& all = store();
    Lock lock(all.mutex);
    Value::Map& values = valuesOf(all, lock);
    const auto found = values.find(key);
    if (found != values.end() && found->second == Value(value)) return;
    values[key] = value;
    all.queued = Copy{all.path, values, ++all.made, HostCall::number()};
    handToTheWriter(all, lock);
}

void Preferences::afterWriting(std::function<void(bool written)> work) {
    Store& all = store();
    bool written = false;
    {
        const std::lock_guard lock(all.mutex);
        if (all.tried < all.made) return all.waiting.push_back({all.made, std::move(work)});
        written = all.written == all.made;
    }
    work(written);
}

bool Preferences::flush(double seconds) {
    Store& all = store();
    bool done = false;
    {
        Lock lock(all.mutex);
        if (all.written < all.made && isIdle(all))
            all.queued = Copy{all.path, all.values, all.made, HostCall::number()};
        handToTheWriter(all, lock);
        all.settled.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return isIdle(all); });
        done = all.written == all.made;
    }
    runDue();
    return done;
}

}  // namespace engine
