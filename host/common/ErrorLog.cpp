#include "host/common/ErrorLog.h"

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/system/OwnFile.h"
#include "host/common/Version.h"

namespace host {
namespace {

/// Each run begins with a line of its own, which no error's line can look like: those begin with the time.
constexpr std::string_view kRunHeading = "== ";
constexpr std::string_view kCut = "…";
/// More than the runs kept ever take: a larger file is not this log, and is begun anew.
constexpr std::size_t kLargestFile =
    ErrorLog::kRunsKept * (ErrorLog::kLinesPerRun + 2) * (ErrorLog::kLongestLine + kCut.size() + 16);

struct Keeper {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable written;
    std::thread thread;
    bool stopping = false;
    std::string path;
    /// The data folder, as the file layer names the files in it: the file names them from there on.
    std::string folder;
    std::function<void()> inPlace;
    std::vector<std::string> queued;
    /// Until the folder is known, the errors as they were logged.
    bool gathering = false;
    std::vector<std::string> gathered;
    /// The errors of this run taken so far, the one that says the rest are left out included.
    int taken = 0;
    std::uint64_t made = 0;
    std::uint64_t done = 0;

    // The thread's alone.
    bool begun = false;
    std::optional<engine::OwnFile> file;
};

Keeper& keeper() {
    // Never destroyed: a thread may log while the process ends.
    static auto* instance = new Keeper;
    return *instance;
}

std::string utcNow(const char* format) {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    return {text, std::strftime(text, sizeof text, format, &parts)};
}

/// A path of that folder names the file in it, and the folder alone is called so: the log is the player's to send, and
/// the folder's full path would give away the name of their account.
std::string relativeTo(std::string_view folder, std::string error) {
    const auto endsAName = [&](std::size_t at) {
        return at >= error.size() || std::string_view(" :,;'\")").find(error[at]) != std::string_view::npos;
    };
    for (std::size_t at = error.find(folder); at != std::string::npos; at = error.find(folder, at)) {
        std::size_t end = at + folder.size();
        if (end < error.size() && error[end] == '/' && !endsAName(end + 1)) {
            error.erase(at, end + 1 - at);
            continue;
        }
        if (end < error.size() && error[end] == '/') ++end;
        if (!endsAName(end)) {
            // Another folder whose name begins with this one's.
            at = end;
            continue;
        }
        constexpr std::string_view kItsName = "the data folder";
        error.replace(at, end - at, kItsName);
        at += kItsName.size();
    }
    return error;
}

/// An error as one line of the file: its own line breaks would part it, and a long one is cut where a character ends.
std::string lineOf(std::string_view error) {
    std::size_t end = error.size();
    if (end > ErrorLog::kLongestLine) {
        end = ErrorLog::kLongestLine;
        while (end > 0 && (static_cast<unsigned char>(error[end]) & 0xC0) == 0x80) --end;
    }
    std::string line = utcNow("%H:%M:%S ") + engine::asOneLine(error.substr(0, end));
    if (end < error.size()) line += kCut;
    return line + '\n';
}

/// What the file holds, where it is a file of this log's size. One that the game may not read goes aside: the draft's
/// rename would drop it unread.
std::string readLog(const std::string& folder, const std::string& path) {
    const engine::OwnFile file(folder, path, engine::OwnFile::Use::Read);
    if (!file.isOpen() && engine::FilePaths::entryAt(path) != engine::FilePaths::Entry::None) {
        engine::OwnFile::moveAside(path, "the game cannot read it");
    }
    return file.readText(kLargestFile).value_or("");
}

/// The last `runs` runs of the log, each from its heading on, ending with a whole line.
std::string lastRuns(const std::string& log, int runs) {
    std::size_t from = std::string::npos;
    for (std::size_t at = log.size(); runs > 0 && at > 0; --at) {
        const std::size_t start = at - 1;
        if ((start == 0 || log[start - 1] == '\n') && std::string_view(log).substr(start).starts_with(kRunHeading)) {
            from = start;
            --runs;
        }
    }
    if (from == std::string::npos) return {};
    std::string kept = log.substr(from);
    if (!kept.ends_with('\n')) kept += '\n';
    return kept;
}

/// A draft of the file, made anew: only this game writes into the folder, so whatever stands at its name was left by
/// a run that ended while it wrote, which is emptied, or put in its way, such as a folder or a link, through which the
/// draft must not be written, which goes aside. False where it could not be written whole, which leaves no draft.
bool writeDraft(const std::string& folder, const std::string& draft, std::string_view text) {
    // The player's to send, and no one else's to read.
    const engine::OwnFile file(folder, draft, engine::OwnFile::Use::Rewrite, engine::OwnFile::Access::PlayerAlone);
    if (file.write(text)) return true;
    if (file.isOpen()) ::unlink(draft.c_str());
    return false;
}

/// The runs that the file keeps, then this one's heading and its first lines, in the file's place at once, so that a
/// kill leaves the old file or the new one, each whole, and a game that ends while a slow disk renames it still finds
/// its first errors there: the last line of a game that runs out of time to save is often its only one. The file then
/// takes this run's later lines at its end.
std::optional<engine::OwnFile> beginRun(const std::string& folder, const std::string& path, std::string_view firstLines,
                                        const std::function<void()>& inPlace) {
    const std::string log = lastRuns(readLog(folder, path), ErrorLog::kRunsKept - 1) + std::string(kRunHeading) +
                            "Plumvale " + kVersion + ", " + utcNow("%Y-%m-%d %H:%M:%S UTC") + '\n' +
                            std::string(firstLines);
    const std::string draft = path + ".tmp";
    if (!writeDraft(folder, draft, log)) return std::nullopt;
    if (std::rename(draft.c_str(), path.c_str()) != 0) {
        ::unlink(draft.c_str());
        return std::nullopt;
    }
    if (inPlace) inPlace();
    return engine::OwnFile(folder, path, engine::OwnFile::Use::Append);
}

void writeForever() {
    Keeper& all = keeper();
    std::unique_lock lock(all.mutex);
    for (;;) {
        all.wake.wait(lock, [&] { return !all.queued.empty() || all.stopping; });
        if (all.queued.empty()) return;
        const std::vector<std::string> lines = std::exchange(all.queued, {});
        const std::function<void()> inPlace = all.inPlace;
        lock.unlock();
        std::string text;
        for (const std::string& line : lines) text += line;
        // The file is begun at the run's first error, so that the runs without any keep none and push out none.
        if (!std::exchange(all.begun, true)) {
            all.file = beginRun(all.folder, all.path, text, inPlace);
        } else if (all.file) {
            std::ignore = all.file->write(text);
        }
        lock.lock();
        all.done += lines.size();
        all.written.notify_all();
    }
}

/// Queues the error for the thread, unless the run has logged its most. The mutex is held.
void queue(Keeper& all, std::string_view error) {
    if (all.taken > ErrorLog::kLinesPerRun) return;
    const bool last = ++all.taken > ErrorLog::kLinesPerRun;
    all.queued.push_back(lineOf(last ? "More errors follow; the log keeps no more of this run's"
                                     : relativeTo(all.folder, std::string(error))));
    ++all.made;
    all.wake.notify_one();
}

void take(engine::LogLevel level, std::string_view error) {
    if (level != engine::LogLevel::Error) return;
    engine::Log::toStandardError(error);
    Keeper& all = keeper();
    std::lock_guard lock(all.mutex);
    if (all.gathering) {
        all.gathered.emplace_back(error);
    } else {
        queue(all, error);
    }
}

bool waitUntilWritten(double seconds) {
    Keeper& all = keeper();
    std::unique_lock lock(all.mutex);
    // With what the writing itself logs, as what it moves aside from the draft's place.
    return all.written.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return all.done >= all.made; });
}

}  // namespace

void ErrorLog::gather() {
    stop();
    Keeper& all = keeper();
    {
        std::lock_guard lock(all.mutex);
        all.gathering = true;
    }
    engine::Log::setSink(take, waitUntilWritten);
}

void ErrorLog::keepIn(const std::string& folder) {
    Keeper& all = keeper();
    std::vector<std::string> gathered;
    {
        std::lock_guard lock(all.mutex);
        gathered = std::exchange(all.gathered, {});
    }
    stop();
    {
        std::lock_guard lock(all.mutex);
        const std::filesystem::path named = std::filesystem::absolute(folder).lexically_normal();
        all.folder = (named.has_filename() ? named : named.parent_path()).string();
        all.path = (named / kFileName).string();
        all.stopping = false;
        all.taken = 0;
        all.begun = false;
        for (const std::string& error : gathered) queue(all, error);
        all.thread = std::thread(writeForever);
    }
    engine::Log::setSink(take, waitUntilWritten);
}

void ErrorLog::whenInPlace(std::function<void()> look) {
    Keeper& all = keeper();
    std::lock_guard lock(all.mutex);
    all.inPlace = std::move(look);
}

void ErrorLog::stop() {
    Keeper& all = keeper();
    {
        std::lock_guard lock(all.mutex);
        if (!all.thread.joinable() && !all.gathering) return;
    }
    {
        std::lock_guard lock(all.mutex);
        all.gathering = false;
        all.gathered.clear();
        all.stopping = true;
        all.wake.notify_one();
    }
    // The sink stays until the thread has written all, so that what its own writing logs is kept too.
    if (all.thread.joinable()) all.thread.join();
    engine::Log::setSink(nullptr);
    all.file.reset();
}

}  // namespace host
