#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Makes the file layer misbehave on purpose, so that tests can prove what a crash or a full disk leaves behind.
/// Every change that `Files` makes is a step, counted from 1 in each process: a draft written, a file renamed or
/// removed. Safe from any thread.
class FileFaults {
public:
    enum class Change { Write, Rename, Remove };
    struct Step {
        Change change;
        std::string path;
    };

    /// The process dies at that step, as by a power cut: a write has put half its draft on disk; a rename or a
    /// removal has not happened.
    static void killAt(int step);
    /// While full, every write fails as on a full disk. Renames and removals still work.
    static void fillDisk(bool full);
    static bool isDiskFull();

    /// The steps of this process so far.
    static std::vector<Step> steps();

    enum class Verdict { Proceed, Fail, Die };
    /// For `Files` alone: counts the step and says what becomes of it. A failure sets errno.
    static Verdict take(Change change, std::string_view path);
    [[noreturn]] static void die();
};

}  // namespace engine
