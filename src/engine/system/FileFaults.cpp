#include "engine/system/FileFaults.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>
#include <tuple>

#include "engine/base/HostCall.h"

namespace engine {
namespace {

/// What stood at a name, as a cut puts it back: a file with its bytes, a link with where it leads, or a FIFO.
struct Standing {
    enum class Kind { Nothing, File, Link, Fifo };
    Kind kind = Kind::Nothing;
    /// A file's bytes, or where a link leads.
    std::string contents;
    /// Who may read and write it.
    mode_t mode = 0;
};

/// A change that a power cut would undo, until the folders that it changed are synced: a rename, a removal, or a new
/// file or folder.
struct Unsynced {
    FileFaults::Change change;
    std::string path;
    /// Where a rename took the file from.
    std::string from;
    /// What stood at the path before, and stands there again after a cut.
    Standing before;
    std::set<std::string> folders;
};

struct Plan {
    std::mutex mutex;
    int fatalStep = 0;
    int cutStep = 0;
    /// The change that the cut takes back alone, counted from 1; all of them when 0.
    int losingOnly = 0;
    /// Set once the power has gone: any other thread's change dies with the process.
    bool poweredOff = false;
    /// Kept only while a cut is planned: each entry costs a read of the file that it replaces.
    std::vector<Unsynced> unsynced;
    int failingStep = 0;
    std::function<bool(const FileFaults::Step&)> fails;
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

std::string folderOf(std::string_view path) {
    return std::string(path.substr(0, path.rfind('/') + 1));
}

std::string asFolder(std::string_view path) {
    std::string folder(path);
    if (!folder.ends_with('/')) folder += '/';
    return folder;
}

bool isThere(const std::string& path) {
    struct stat status;
    return lstat(path.c_str(), &status) == 0;
}

/// Where the link leads.
std::string targetOf(const std::string& link) {
    std::string target(PATH_MAX, '\0');
    const ssize_t length = readlink(link.c_str(), target.data(), target.size());
    target.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return target;
}

/// What stands at the path. A folder is never removed nor renamed over by a change that a cut undoes, and what else
/// stands there (a socket, a device) the game never makes.
Standing standingAt(const std::string& path) {
    struct stat status;
    if (lstat(path.c_str(), &status) != 0) return {};
    const mode_t mode = status.st_mode & 07777;
    if (S_ISLNK(status.st_mode)) return {Standing::Kind::Link, targetOf(path), mode};
    if (S_ISFIFO(status.st_mode)) return {Standing::Kind::Fifo, {}, mode};
    if (!S_ISREG(status.st_mode)) return {};
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return {Standing::Kind::File, std::move(bytes).str(), mode};
}

/// With the system's own calls: the file layer's would count as steps.
void putBack(const std::string& path, const Standing& standing) {
    unlink(path.c_str());
    switch (standing.kind) {
        case Standing::Kind::Nothing: return;
        case Standing::Kind::File:
            std::ofstream(path, std::ios::binary | std::ios::trunc) << standing.contents;
            chmod(path.c_str(), standing.mode);
            return;
        case Standing::Kind::Link: std::ignore = symlink(standing.contents.c_str(), path.c_str()); return;
        case Standing::Kind::Fifo: mkfifo(path.c_str(), standing.mode); return;
    }
}

/// The folder that holds the file or folder, with a closing slash.
std::string holderOf(std::string_view path) {
    if (path.ends_with('/')) path.remove_suffix(1);
    return folderOf(path);
}

void undo(const Unsynced& change) {
    switch (change.change) {
        case FileFaults::Change::Rename:
            // A file whose name lasts that has taken the old name since keeps it; the renamed file is then lost.
            if (!isThere(change.from)) ::rename(change.path.c_str(), change.from.c_str());
            putBack(change.path, change.before);
            return;
        case FileFaults::Change::Remove:
            if (!isThere(change.path)) putBack(change.path, change.before);
            return;
        case FileFaults::Change::Write: unlink(change.path.c_str()); return;
        case FileFaults::Change::MakeFolder: {
            std::error_code ignored;
            std::filesystem::remove_all(change.path, ignored);
            return;
        }
        case FileFaults::Change::Sync: return;
    }
}

/// Remembers the change about to be made at the step, with the plan's lock held, so that a cut can undo it.
void remember(const FileFaults::Step& step, std::string_view from, bool madeTheFile) {
    std::vector<Unsynced>& unsynced = plan().unsynced;
    switch (step.change) {
        case FileFaults::Change::Write:
            // A draft written over a file keeps its name; its data is synced as it is written.
            if (madeTheFile) unsynced.push_back({step.change, step.path, {}, {}, {folderOf(step.path)}});
            return;
        case FileFaults::Change::MakeFolder:
            unsynced.push_back({step.change, step.path, {}, {}, {holderOf(step.path)}});
            return;
        case FileFaults::Change::Rename:
            unsynced.push_back({step.change,
                                step.path,
                                std::string(from),
                                standingAt(step.path),
                                {folderOf(step.path), folderOf(from)}});
            return;
        case FileFaults::Change::Remove:
            unsynced.push_back({step.change, step.path, {}, standingAt(step.path), {folderOf(step.path)}});
            return;
        case FileFaults::Change::Sync:
            for (Unsynced& change : unsynced) change.folders.erase(asFolder(step.path));
            std::erase_if(unsynced, [](const Unsynced& change) { return change.folders.empty(); });
            return;
    }
}

/// The names that the change gives or takes.
std::set<std::string> namesOf(const Unsynced& change) {
    std::set<std::string> names = {change.path};
    if (!change.from.empty()) names.insert(change.from);
    return names;
}

/// The changes that a cut could take back alone: those whose names no later change has changed again, as the rename
/// of a draft changes the name that its making gave. A folder keeps only the latest state of each of its names.
std::vector<const Unsynced*> losableAlone(const std::vector<Unsynced>& unsynced) {
    std::vector<const Unsynced*> losable;
    for (auto change = unsynced.begin(); change != unsynced.end(); ++change) {
        const std::set<std::string> names = namesOf(*change);
        const bool changedAgain = std::any_of(change + 1, unsynced.end(), [&](const Unsynced& later) {
            return std::ranges::any_of(namesOf(later), [&](const std::string& name) { return names.contains(name); });
        });
        if (!changedAgain) losable.push_back(&*change);
    }
    return losable;
}

std::string describe(const Unsynced& change) {
    switch (change.change) {
        case FileFaults::Change::Write: return "the making of " + change.path;
        case FileFaults::Change::Rename: return "the rename of " + change.from + " to " + change.path;
        case FileFaults::Change::Remove: return "the removal of " + change.path;
        case FileFaults::Change::MakeFolder: return "the new folder " + change.path;
        case FileFaults::Change::Sync: break;
    }
    return {};
}

/// With the system's own call: the process dies next, and nothing buffered would be written.
void report(const FileFaults::Step& step, const std::vector<const Unsynced*>& losable, const Unsynced* lost) {
    const std::string line = "power cut at step " + std::to_string(plan().steps.size()) + ", " +
                             std::string(FileFaults::nameOf(step.change)) + " " + step.path + ", with " +
                             std::to_string(losable.size()) + " changes that it could lose alone: lost " +
                             (lost ? describe(*lost) + " alone" : "all") + "\n";
    std::ignore = ::write(STDERR_FILENO, line.data(), line.size());
}

void cutThePower(const FileFaults::Step& step) {
    plan().poweredOff = true;
    const std::vector<const Unsynced*> losable = losableAlone(plan().unsynced);
    const int only = plan().losingOnly;
    if (only == 0) {
        report(step, losable, nullptr);
        for (auto change = plan().unsynced.rbegin(); change != plan().unsynced.rend(); ++change) undo(*change);
        return;
    }
    const Unsynced* lost = only <= std::ssize(losable) ? losable[only - 1] : nullptr;
    report(step, losable, lost);
    if (lost) undo(*lost);
}

/// What becomes of the step just counted, with the plan's lock held. A failure sets errno.
FileFaults::Verdict verdictOn(const FileFaults::Step& step, bool madeTheFile) {
    const auto number = std::ssize(plan().steps);
    if (number == plan().cutStep) {
        // The draft's open has made it already, and no sync has made its name last.
        if (step.change == FileFaults::Change::Write) remember(step, {}, madeTheFile);
        cutThePower(step);
        return FileFaults::Verdict::Die;
    }
    if (number == plan().fatalStep || (plan().isFatal && plan().isFatal(step))) return FileFaults::Verdict::Die;
    if (number == plan().failingStep || (plan().fails && plan().fails(step))) {
        errno = EIO;
        return FileFaults::Verdict::Fail;
    }
    if (step.change == FileFaults::Change::Write && plan().diskFull) {
        errno = ENOSPC;
        return FileFaults::Verdict::Fail;
    }
    return FileFaults::Verdict::Proceed;
}

FileFaults::Verdict takeStep(FileFaults::Change change, std::string_view path, std::string_view from,
                             bool madeTheFile) {
    std::unique_lock lock(plan().mutex);
    if (plan().poweredOff) FileFaults::die();
    const FileFaults::Step& step =
        plan().steps.emplace_back(FileFaults::Step{change, std::string(path), HostCall::number()});
    const FileFaults::Verdict verdict = verdictOn(step, madeTheFile);
    if (verdict == FileFaults::Verdict::Proceed && plan().cutStep > 0) remember(step, from, madeTheFile);
    const std::chrono::microseconds delay = plan().delay;
    lock.unlock();
    // A sync waits in `willSync`.
    if (verdict == FileFaults::Verdict::Proceed && change == FileFaults::Change::Rename) waitAsTheDisk(delay);
    return verdict;
}

}  // namespace

void FileFaults::killAt(int step) {
    std::lock_guard lock(plan().mutex);
    plan().fatalStep = step;
}

void FileFaults::cutAt(int step) {
    cutAt(step, 0);
}

void FileFaults::cutAt(int step, int losingOnly) {
    std::lock_guard lock(plan().mutex);
    plan().cutStep = step;
    plan().losingOnly = losingOnly;
}

void FileFaults::killWhen(std::function<bool(const Step&)> isFatal) {
    std::lock_guard lock(plan().mutex);
    plan().isFatal = std::move(isFatal);
}

void FileFaults::failAt(int step) {
    std::lock_guard lock(plan().mutex);
    plan().failingStep = step;
}

void FileFaults::failWhen(std::function<bool(const Step&)> fails) {
    std::lock_guard lock(plan().mutex);
    plan().fails = std::move(fails);
}

void FileFaults::fillDisk(bool full) {
    std::lock_guard lock(plan().mutex);
    plan().diskFull = full;
}

void FileFaults::slowDown(std::chrono::microseconds perChange) {
    std::lock_guard lock(plan().mutex);
    plan().delay = perChange;
}

std::string_view FileFaults::nameOf(Change change) {
    constexpr std::string_view kNames[] = {"write", "rename", "remove", "sync", "make"};
    return kNames[static_cast<std::size_t>(change)];
}

std::vector<FileFaults::Step> FileFaults::steps() {
    std::lock_guard lock(plan().mutex);
    return plan().steps;
}

int FileFaults::syncs(Sync kind) {
    std::lock_guard lock(plan().mutex);
    return plan().syncs[static_cast<std::size_t>(kind)];
}

FileFaults::Verdict FileFaults::take(Change change, std::string_view path, std::string_view from) {
    return takeStep(change, path, from, false);
}

bool FileFaults::allows(Change change, std::string_view path, std::string_view from) {
    switch (take(change, path, from)) {
        case Verdict::Proceed: return true;
        case Verdict::Fail: return false;
        case Verdict::Die: die();
    }
    return false;
}

FileFaults::Verdict FileFaults::takeWrite(std::string_view path, bool madeTheFile) {
    return takeStep(Change::Write, path, {}, madeTheFile);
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
