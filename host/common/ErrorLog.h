#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace host {

/// The desktop's platform log. Errors go to standard error, as before, and those of the last runs that had any are
/// kept in `errors.log` in the data folder, for a player whose game was started from a launcher to send with a report.
/// A thread of its own writes the file, so that no frame and no save ever waits for it; a file that cannot be written
/// costs only the file. It is no save: the file layer's faults and its steps do not count it.
class ErrorLog {
public:
    static constexpr const char* kFileName = "errors.log";
    /// This run and the two before it that logged an error.
    static constexpr int kRunsKept = 3;
    /// A run that logs more says so once and keeps no more; a longer line is cut.
    static constexpr int kLinesPerRun = 100;
    static constexpr std::size_t kLongestLine = 300;

    /// From now on, holds the errors until `keepIn` names their folder, as before the folder is locked: what the lock's
    /// open moves aside is said in the file too. `stop` drops them, as when another game holds the folder.
    static void gather();
    /// From now on, keeps the errors in that folder, which no other game uses while this one runs, and names the files
    /// in it from there; those gathered first begin them.
    static void keepIn(const std::string& folder);
    /// For tests: called on the log's thread as soon as a run's file has taken its place, before the thread goes on, as
    /// the file stands when a game ends while the disk is slow to answer the rename. Set it before `keepIn`.
    static void whenInPlace(std::function<void()> look);
    /// Writes what is left and ends the thread: errors then go to standard error alone.
    static void stop();
};

}  // namespace host
