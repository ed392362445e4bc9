#include "host/common/ErrorLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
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
    std::vector<std::string> queued;
    /// The errors of this run taken so far, the one that says the rest are left out included.
    int taken = 0;
    std::uint64_t made = 0;
    std::uint64_t done = 0;

    // The thread's alone.
    bool begun = false;
    int file = -1;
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

/// An error as one line of the file: its own line breaks would part it, and a long one is cut where a character ends.
std::string lineOf(std::string_view error) {
    std::size_t end = error.size();
    if (end > ErrorLog::kLongestLine) {
        end = ErrorLog::kLongestLine;
        while (end > 0 && (static_cast<unsigned char>(error[end]) & 0xC0) == 0x80) --end;
    }
    std::string line = utcNow("%H:%M:%S ");
    for (const char letter : error.substr(0, end)) line += letter == '\n' || letter == '\r' ? ' ' : letter;
    if (end < error.size()) line += kCut;
    return line + '\n';
}

void writeAll(int file, std::string_view text) {
    while (!text.empty()) {
        const ssize_t wrote = ::write(file, text.data(), text.size());
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return;
        text.remove_prefix(static_cast<std::size_t>(wrote));
    }
}

/// What the file holds, where it is a file of this log's size: never through a link in its place.
std::string readLog(const std::string& path) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (file < 0) return {};
    struct stat about {};
    std::string text;
    if (fstat(file, &about) == 0 && S_ISREG(about.st_mode) && static_cast<std::size_t>(about.st_size) <= kLargestFile) {
        text.resize(static_cast<std::size_t>(about.st_size));
        const ssize_t read = ::read(file, text.data(), text.size());
        text.resize(read > 0 ? static_cast<std::size_t>(read) : 0);
    }
    ::close(file);
    return text;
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

/// The runs that the file keeps, then this one's heading, in the file's place at once, so that a kill leaves the old
/// file or the new one, each whole. The file then takes this run's lines at its end.
int beginRun(const std::string& path) {
    const std::string log = lastRuns(readLog(path), ErrorLog::kRunsKept - 1) + std::string(kRunHeading) + "Plumvale " +
                            kVersion + ", " + utcNow("%Y-%m-%d %H:%M:%S UTC") + '\n';
    const std::string draft = path + ".tmp";
    const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (file < 0) return -1;
    writeAll(file, log);
    ::close(file);
    if (std::rename(draft.c_str(), path.c_str()) != 0) {
        ::unlink(draft.c_str());
        return -1;
    }
    return ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW);
}

void writeForever() {
    Keeper& all = keeper();
    std::unique_lock lock(all.mutex);
    for (;;) {
        all.wake.wait(lock, [&] { return !all.queued.empty() || all.stopping; });
        if (all.queued.empty()) return;
        const std::vector<std::string> lines = std::exchange(all.queued, {});
        lock.unlock();
        // The file is begun at the run's first error, so that the runs without any keep none and push out none.
        if (!std::exchange(all.begun, true)) all.file = beginRun(all.path);
        std::string text;
        for (const std::string& line : lines) text += line;
        if (all.file >= 0) writeAll(all.file, text);
        lock.lock();
        all.done += lines.size();
        all.written.notify_all();
    }
}

void take(engine::LogLevel level, std::string_view error) {
    if (level != engine::LogLevel::Error) return;
    std::fprintf(stderr, "%.*s\n", static_cast<int>(error.size()), error.data());
    Keeper& all = keeper();
    std::lock_guard lock(all.mutex);
    if (all.taken > ErrorLog::kLinesPerRun) return;
    const bool last = ++all.taken > ErrorLog::kLinesPerRun;
    all.queued.push_back(lineOf(last ? "More errors follow; the log keeps no more of this run's" : error));
    ++all.made;
    all.wake.notify_one();
}

bool waitUntilWritten(double seconds) {
    Keeper& all = keeper();
    std::unique_lock lock(all.mutex);
    const std::uint64_t made = all.made;
    return all.written.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return all.done >= made; });
}

}  // namespace

void ErrorLog::keepIn(const std::string& folder) {
    stop();
    Keeper& all = keeper();
    {
        std::lock_guard lock(all.mutex);
        all.path = (std::filesystem::path(folder) / kFileName).string();
        all.stopping = false;
        all.taken = 0;
        all.begun = false;
        all.thread = std::thread(writeForever);
    }
    engine::Log::setSink(take, waitUntilWritten);
}

void ErrorLog::stop() {
    Keeper& all = keeper();
    if (!all.thread.joinable()) return;
    engine::Log::setSink(nullptr);
    {
        std::lock_guard lock(all.mutex);
        all.stopping = true;
        all.wake.notify_one();
    }
    all.thread.join();
    if (all.file >= 0) ::close(std::exchange(all.file, -1));
}

}  // namespace host
