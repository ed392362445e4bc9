#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Makes the file layer misbehave on purpose, so that tests can prove what a crash or a full disk leaves behind.
/// Every change that `Files` makes is a step, counted from 1 in each process: a draft written, a file renamed or
/// removed, a folder synced or made. It can also be slow, as a phone's flash is. Safe from any thread.
class FileFaults {
public:
    enum class Change { Write, Rename, Remove, Sync, MakeFolder };
    /// What a sync asks of the disk.
    enum class Sync {
        /// The data and all that describes the file or folder: what a folder needs for the names in it to last.
        Whole,
        /// The data and what reading it back needs, such as the size: what a draft needs before its rename.
        DataOnly,
    };
    struct Step {
        Change change;
        std::string path;
        /// The host's call into the game that made the change (`HostCall::number`); 0 between calls.
        std::uint64_t call = 0;
    };

    /// The process dies at that step, as by a kill: a write has put half its draft on disk; a rename, a removal, a sync
    /// or a new folder has not happened. What the process did before stays, synced or not, as the system still writes
    /// it.
    static void killAt(int step);
    /// The power goes at that step: what was not synced is undone, and the process dies as at a kill. A new name lasts
    /// only once its folder is synced, as all that the file systems of phones and of this desktop promise: a rename or
    /// a removal once its folder is (both folders of a rename), a file or a folder made once the folder that holds it
    /// is. Until then the old file is back under each name, unless a file has taken it since whose name lasts, a new
    /// file is gone, and a new folder is gone with all that it holds. What stood at a name and went aside, or was
    /// removed, stands there again: a file, a folder, a FIFO or a link. A draft's data is synced as it is written, and
    /// a cut in the middle of it leaves half the draft, as a kill does, where the draft's name has lasted. Only the
    /// changes made while a cut is planned are undone: plan it before them, as the driver does at its start.
    static void cutAt(int step);
    /// The same, but the cut takes back only one of the changes that no sync has made last, the one of that number,
    /// counted from 1 in the order made, among those that it could lose alone, and keeps the others: no file system
    /// promises to write a folder's new names in the order in which they were made. A change whose name a later one
    /// has changed again, such as a draft made and then renamed, cannot be lost alone; past the last, none is lost.
    /// Either way the cut says on standard error how many it could lose alone, and which it lost.
    static void cutAt(int step, int losingOnly);
    /// The same at the first step from now on that the test picks.
    static void killWhen(std::function<bool(const Step&)> isFatal);
    /// The change at that step fails, whatever it is, as on a full disk or a failing card; the others work.
    static void failAt(int step);
    /// The same at every step from now on that the test picks.
    static void failWhen(std::function<bool(const Step&)> fails);
    /// While full, every write fails as on a full disk. Renames and removals still work.
    static void fillDisk(bool full);

    /// From now on every sync of a file or a folder, and every rename, takes that much longer; none when zero. A
    /// phone's flash takes some 10 ms to make a write last.
    static void slowDown(std::chrono::microseconds perChange);

    /// What the driver's `steps` and a power cut's report call the change: "write", "rename", "remove", "sync", "make".
    static std::string_view nameOf(Change change);

    /// The steps of this process so far.
    static std::vector<Step> steps();
    /// The syncs of that kind in this process so far, of files and folders, drafts of a kill included.
    static int syncs(Sync kind);

    enum class Verdict { Proceed, Fail, Die };
    /// For the file layer alone: counts the step and says what becomes of it, just before the change is made. A failure
    /// sets errno. A rename names the path that it renames from too. At a power cut, what was not synced is undone
    /// first.
    static Verdict take(Change change, std::string_view path, std::string_view from = {});
    /// The same, for a change that either happens or fails: whether it may be made now. False sets errno; where the
    /// process is to die, it dies here.
    static bool allows(Change change, std::string_view path, std::string_view from = {});
    /// The same as `take` for a draft's write, whose open made the file where none stood, or not.
    static Verdict takeWrite(std::string_view path, bool madeTheFile);
    /// For `Files` alone: counts a sync that is about to be made, and takes as long as the slow disk does.
    static void willSync(Sync kind);
    [[noreturn]] static void die();
};

}  // namespace engine
