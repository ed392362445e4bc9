#include "app/save/SaveWriter.h"

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <new>
#include <set>
#include <thread>
#include <tuple>

#include "engine/base/EngineThread.h"
#include "engine/base/HostCall.h"
#include "engine/base/Log.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"

namespace plumvale {
namespace {

using RealClock = std::chrono::steady_clock;

RealClock::duration realSeconds(double seconds) {
    return std::chrono::duration_cast<RealClock::duration>(std::chrono::duration<double>(seconds));
}

double secondsUntil(RealClock::time_point end) {
    return std::max(std::chrono::duration<double>(end - RealClock::now()).count(), 0.0);
}

/// Commits joined into one, in the order in which they were made.
struct Batch {
    std::vector<FileChange> changes;
    std::vector<std::function<void()>> onFailure;
    /// The host's call that made the last of them, which the file layer's steps name.
    std::uint64_t call = 0;
    /// The number of the last of them, counted from 1.
    std::uint64_t last = 0;

    bool isEmpty() const { return changes.empty(); }
};

/// A later change of a file replaces an earlier one where it stands: the commit is made whole, so only its contents
/// count.
void join(Batch& batch, Batch&& later) {
    // Nothing made since a failure: the failed commit is tried again under its own number, or its write would tell no
    // one who waits on it.
    if (later.isEmpty()) return;
    for (FileChange& change : later.changes) {
        const auto earlier = std::ranges::find(batch.changes, change.path, &FileChange::path);
        if (earlier == batch.changes.end()) {
            batch.changes.push_back(std::move(change));
        } else {
            earlier->contents = std::move(change.contents);
        }
    }
    for (auto& keepChanged : later.onFailure) batch.onFailure.push_back(std::move(keepChanged));
    batch.call = later.call;
    batch.last = later.last;
}

struct Outcome {
    bool written;
    std::size_t files;
    std::vector<std::function<void()>> onFailure;
};

/// The newest contents of a file that a commit not yet written gives it, and that commit's number.
struct Unwritten {
    std::optional<std::string> contents;
    std::uint64_t commit;
};

struct Waiting {
    std::uint64_t commit;
    std::function<void()> work;
};

struct Writer {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable finished;
    std::optional<SaveWriter::Pace> pace;
    bool started = false;
    std::thread thread;
    /// Asked to end: it begins no commit after this.
    bool stopping = false;

    /// Made and not yet taken by the writer.
    Batch gathered;
    /// Taken and failed: written again, first, with what comes after.
    Batch failed;
    bool busy = false;
    std::uint64_t made = 0;
    /// Every commit up to this one is on disk.
    std::uint64_t written = 0;
    std::map<std::string, Unwritten> unwritten;
    std::vector<Outcome> outcomes;

    /// Drains that the engine thread has asked for, and those the writer has done: it writes only when asked, but
    /// at the free pace, where it also writes by itself.
    std::uint64_t drainsAsked = 0;
    std::uint64_t drainsDone = 0;
    /// After a failure, the free writer waits until then before it writes again.
    RealClock::time_point retryAt{};
    double retrySeconds = 0;

    // The engine thread's alone.
    std::vector<Waiting> waiting;
    /// When the held writer may write next, on the virtual clock.
    double heldDueAt = 0;
    bool heldTickPosted = false;
    /// Once the way out has begun, the time that its steps have held the game, those before the one under way.
    std::optional<RealClock::duration> leavingSpent;
    /// The steps under way, one within another, and when the outermost began.
    int leavingSteps = 0;
    RealClock::time_point leavingStepBegan{};
};

Writer& writer() {
    // Never destroyed: the thread of a process whose end outruns the stop at its exit (`stopAtExit`) may still write.
    static auto* instance = new Writer;
    return *instance;
}

bool hasWork(const Writer& all) {
    return !all.gathered.isEmpty() || !all.failed.isEmpty();
}

SaveWriter::Pace paceOf(const Writer& all) {
    if (all.pace) return *all.pace;
    return engine::Clock::isVirtual() ? SaveWriter::Pace::Lockstep : SaveWriter::Pace::Free;
}

bool isAsked(const Writer& all) {
    return all.drainsAsked > all.drainsDone;
}

bool writesByItself(const Writer& all) {
    return paceOf(all) == SaveWriter::Pace::Free && hasWork(all) && RealClock::now() >= all.retryAt;
}

Batch take(Writer& all) {
    Batch batch = std::exchange(all.failed, {});
    join(batch, std::exchange(all.gathered, {}));
    return batch;
}

void settle(Writer& all, Batch&& batch, bool written) {
    if (written) {
        all.written = batch.last;
        std::erase_if(all.unwritten, [&](const auto& entry) { return entry.second.commit <= batch.last; });
        all.retrySeconds = 0;
    } else {
        all.retrySeconds =
            std::clamp(all.retrySeconds * 2, SaveWriter::kFirstRetrySeconds, SaveWriter::kLongestRetrySeconds);
        all.retryAt = RealClock::now() + realSeconds(all.retrySeconds);
    }
    all.outcomes.push_back({written, batch.changes.size(), std::move(batch.onFailure)});
    // Kept for the next try, which its records' own saves may overtake.
    if (!written) all.failed = {std::move(batch.changes), {}, batch.call, batch.last};
}

/// Makes the folders of the files where they are missing, at every try: one that was moved or removed while the game
/// runs is made again by the next commit. False when one may not last, which fails the try: a folder that cannot be
/// made fails it as its drafts' writes do.
bool makeFoldersOf(const std::vector<FileChange>& changes) {
    std::set<std::string> folders;
    for (const FileChange& change : changes) folders.insert(engine::Files::folderOf(change.path));
    return std::ranges::count_if(folders, engine::Files::createFolder) == std::ssize(folders);
}

void deliver();

void writeForever() {
    Writer& all = writer();
    std::unique_lock lock(all.mutex);
    while (!all.stopping) {
        if (!isAsked(all) && !writesByItself(all)) {
            const bool waitsOutAFailure = paceOf(all) == SaveWriter::Pace::Free && hasWork(all);
            if (waitsOutAFailure) {
                all.wake.wait_until(lock, all.retryAt);
            } else {
                all.wake.wait(lock);
            }
            continue;
        }
        const std::uint64_t asked = all.drainsAsked;
        if (hasWork(all)) {
            Batch batch = take(all);
            all.busy = true;
            lock.unlock();
            bool written = false;
            {
                const engine::HostCall::WorkOf work(batch.call);
                const bool lasting = makeFoldersOf(batch.changes);
                written = commitChanges(batch.changes) && lasting;
            }
            lock.lock();
            all.busy = false;
            settle(all, std::move(batch), written);
            engine::EngineThread::post(deliver);
        }
        all.drainsDone = std::max(all.drainsDone, asked);
        all.finished.notify_all();
    }
}

/// A child of `fork` has no writer: its first commit starts one of its own. What the parent's was writing is the
/// parent's. The conditions still count the parent's writer among their waiters, and would wake it in place of the
/// child's: they are made anew.
void forgetTheWriter() {
    Writer& all = writer();
    all.started = false;
    all.busy = false;
    all.stopping = false;
    new (&all.wake) std::condition_variable;
    new (&all.finished) std::condition_variable;
    // The parent's thread, which the child cannot join.
    new (&all.thread) std::thread;
}

/// A process that ends by `exit` or by returning from `main`, as a test's or a benchmark's does, without the game's own
/// end, stops the thread before the objects that it uses are destroyed: registered after they were made, this runs
/// before their destructors.
void stopAtExit() {
    if (!SaveWriter::stop(SaveWriter::kLeavingSeconds)) std::_Exit(EXIT_FAILURE);
}

void startOnce(Writer& all) {
    if (std::exchange(all.started, true)) return;
    static const bool processHooked = [] {
        pthread_atfork([] { writer().mutex.lock(); }, [] { writer().mutex.unlock(); },
                       [] {
                           forgetTheWriter();
                           writer().mutex.unlock();
                       });
        std::atexit(stopAtExit);
        return true;
    }();
    std::ignore = processHooked;
    all.stopping = false;
    all.thread = std::thread(writeForever);
}

/// What the writer has done, told on the engine thread.
void deliver() {
    Writer& all = writer();
    std::vector<Outcome> outcomes;
    std::uint64_t written = 0;
    {
        std::lock_guard lock(all.mutex);
        outcomes = std::exchange(all.outcomes, {});
        written = all.written;
    }
    for (Outcome& outcome : outcomes) {
        if (outcome.written) continue;
        engine::Log::error("Could not save " + std::to_string(outcome.files) +
                           " files; the next save writes them again");
        for (const auto& keepChanged : outcome.onFailure) keepChanged();
    }
    std::vector<std::function<void()>> due;
    std::erase_if(all.waiting, [&](Waiting& waiting) {
        if (waiting.commit > written) return false;
        due.push_back(std::move(waiting.work));
        return true;
    });
    for (const auto& work : due) work();
}

/// Has the writer write all that has been made, and waits for it as long as given. False when time ran out.
bool drain(std::optional<double> seconds) {
    Writer& all = writer();
    bool done = false;
    {
        std::unique_lock lock(all.mutex);
        startOnce(all);
        const std::uint64_t asked = ++all.drainsAsked;
        // Asked to, the free writer tries at once, whatever it has met.
        all.retryAt = RealClock::now();
        all.wake.notify_one();
        const auto isDone = [&] { return all.drainsDone >= asked; };
        if (seconds) {
            done = all.finished.wait_for(lock, std::chrono::duration<double>(*seconds), isDone);
        } else {
            all.finished.wait(lock, isDone);
            done = true;
        }
    }
    deliver();
    return done;
}

bool lastFailed() {
    std::lock_guard lock(writer().mutex);
    return !writer().failed.isEmpty();
}

void heldTick();

/// The held writer looks at each step whether its time has come.
void postHeldTick() {
    if (!std::exchange(writer().heldTickPosted, true)) engine::EngineThread::post(heldTick);
}

void drainHeld() {
    drain(std::nullopt);
    const double pause = lastFailed() ? writer().retrySeconds : SaveWriter::kHeldWriteSeconds;
    writer().heldDueAt = engine::Clock::steady() + pause;
    // A commit that failed is tried again once its pause is over, whether or not another comes meanwhile: a purchase
    // credited on a full disk is thanked for once space is back.
    if (SaveWriter::isWriting()) postHeldTick();
}

void heldTick() {
    Writer& all = writer();
    all.heldTickPosted = false;
    if (!SaveWriter::isWriting() || paceOf(all) != SaveWriter::Pace::Held) return;
    if (engine::Clock::steady() >= all.heldDueAt) return drainHeld();
    postHeldTick();
}

}  // namespace

void SaveWriter::setPace(Pace pace) {
    std::lock_guard lock(writer().mutex);
    writer().pace = pace;
}

SaveWriter::Pace SaveWriter::pace() {
    std::lock_guard lock(writer().mutex);
    return paceOf(writer());
}

void SaveWriter::submit(Commit commit) {
    Writer& all = writer();
    Pace current = Pace::Free;
    {
        std::lock_guard lock(all.mutex);
        if (!commit.changes.empty()) {
            const std::uint64_t number = ++all.made;
            for (const FileChange& change : commit.changes) all.unwritten[change.path] = {change.contents, number};
            join(all.gathered,
                 {std::move(commit.changes), std::move(commit.onFailure), engine::HostCall::number(), number});
        }
        // A commit that changes nothing still has the writer try again what failed.
        if (!hasWork(all)) return;
        startOnce(all);
        current = paceOf(all);
        if (current == Pace::Free) all.wake.notify_one();
    }
    if (current == Pace::Lockstep) {
        drain(std::nullopt);
    } else if (current == Pace::Held) {
        postHeldTick();
    }
}

std::optional<std::optional<std::string>> SaveWriter::unwritten(const std::string& path) {
    std::lock_guard lock(writer().mutex);
    const auto found = writer().unwritten.find(path);
    if (found == writer().unwritten.end()) return std::nullopt;
    return found->second.contents;
}

void SaveWriter::whenWritten(std::function<void()> work) {
    Writer& all = writer();
    std::uint64_t made = 0;
    {
        std::lock_guard lock(all.mutex);
        if (all.written < all.made) made = all.made;
    }
    if (made == 0) return work();
    all.waiting.push_back({made, std::move(work)});
}

bool SaveWriter::isWriting() {
    std::lock_guard lock(writer().mutex);
    return hasWork(writer()) || writer().busy;
}

bool SaveWriter::flush(double seconds) {
    const RealClock::time_point end = RealClock::now() + realSeconds(seconds);
    // What runs once a commit is written may commit again, and that is written too. A try that fails ends the wait:
    // the writer pauses before the next.
    deliver();
    while (isWriting()) {
        if (!drain(secondsUntil(end)) || lastFailed()) break;
    }
    if (pace() == Pace::Held) writer().heldDueAt = engine::Clock::steady() + kHeldWriteSeconds;
    return !isWriting();
}

void SaveWriter::discard() {
    Writer& all = writer();
    std::unique_lock lock(all.mutex);
    all.finished.wait(lock, [&] { return !all.busy; });
    all.gathered = {};
    all.failed = {};
    all.unwritten.clear();
    all.outcomes.clear();
    all.written = all.made;
    all.retrySeconds = 0;
    all.waiting.clear();
}

bool SaveWriter::stop(double seconds) {
    Writer& all = writer();
    {
        std::unique_lock lock(all.mutex);
        if (!all.started) return true;
        all.stopping = true;
        all.wake.notify_one();
        // A writer that is not writing begins nothing once asked to stop: it ends as soon as it wakes, however little
        // time is left.
        if (!all.finished.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return !all.busy; }))
            return false;
        all.started = false;
    }
    all.thread.join();
    return true;
}

SaveWriter::Leaving::Leaving() {
    Writer& all = writer();
    if (!all.leavingSpent) all.leavingSpent = RealClock::duration::zero();
    if (all.leavingSteps++ == 0) all.leavingStepBegan = RealClock::now();
}

SaveWriter::Leaving::~Leaving() {
    Writer& all = writer();
    if (--all.leavingSteps == 0 && all.leavingSpent) *all.leavingSpent += RealClock::now() - all.leavingStepBegan;
}

void SaveWriter::cameBack() {
    writer().leavingSpent.reset();
}

double SaveWriter::leavingSecondsLeft() {
    const Writer& all = writer();
    if (!all.leavingSpent) return kLeavingSeconds;
    RealClock::duration spent = *all.leavingSpent;
    if (all.leavingSteps > 0) spent += RealClock::now() - all.leavingStepBegan;
    return std::max(kLeavingSeconds - std::chrono::duration<double>(spent).count(), 0.0);
}

}  // namespace plumvale
