#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/save/Commit.h"

namespace plumvale {

/// Writes the game's commits (`commitChanges`) on a thread of its own, so that no frame waits for the disk. They reach
/// the disk whole and in the order in which they were made: a kill loses at most the last ones not yet written, and
/// never keeps a later one without an earlier one. What is made while the writer is busy joins into one commit (a
/// group commit). A commit that fails is kept and written with the next, after a pause that grows while the disk goes
/// on failing. Engine thread only, unless said otherwise.
class SaveWriter {
public:
    /// When the writer writes.
    enum class Pace {
        /// As soon as it can, on its own: a phone and the window.
        Free,
        /// Each commit as it is made, while the game waits, so that the files hold every step that has ended: the
        /// default on the virtual clock, for the tests that read the files after each step.
        Lockstep,
        /// What has gathered, while the game waits, at the first stage step that begins `kHeldWriteSeconds` of the
        /// virtual clock after its last write: the driver, whose runs repeat to the byte and still join the steps of
        /// those seconds into group commits.
        Held,
    };
    /// A write of the held writer lasts that long, as a commit of some syncs does on a phone's flash.
    static constexpr double kHeldWriteSeconds = 0.05;
    /// The first pause after a failure, which doubles with each failure that follows, up to the longest.
    static constexpr double kFirstRetrySeconds = 0.5;
    static constexpr double kLongestRetrySeconds = 16;

    /// How long the game's way out (to the background, quitting, the window closed) may hold the game for the disk in
    /// all, however many of its steps wait: a phone takes an app that holds its main thread for 5 s for one that hangs.
    static constexpr double kLeavingSeconds = 4;

    /// A step of the way out that waits for the disk, for as long as it lives. The first begins the way out, which
    /// lasts until the app is back on the screen (`cameBack`). Its time runs only while one of its steps waits: an
    /// app that sits in the background once its step is done, and is ended there later, still has what it left.
    class Leaving {
    public:
        Leaving();
        ~Leaving();
        Leaving(const Leaving&) = delete;
        Leaving& operator=(const Leaving&) = delete;
    };
    /// The app is back on the screen: a later way out has a time of its own.
    static void cameBack();
    /// What is left of the way out's time, and all of it where no way out has begun.
    static double leavingSecondsLeft();

    static void setPace(Pace pace);
    static Pace pace();

    /// A step's commit.
    struct Commit {
        std::vector<FileChange> changes;
        /// Run on the engine thread if the commit fails, so that whoever made a change stays changed for the next.
        std::vector<std::function<void()>> onFailure;
    };
    static void submit(Commit commit);

    /// What a commit not yet written gives the file: its contents, or nothing for a removal. Nothing at all when no
    /// such commit changes it. Any thread.
    static std::optional<std::optional<std::string>> unwritten(const std::string& path);

    /// Runs `work` on the engine thread once every commit made so far is on disk: at once when it is, or else at the
    /// start of a step after the writer has written it.
    static void whenWritten(std::function<void()> work);
    /// Whether a commit made waits to be written.
    static bool isWriting();

    /// Waits until every commit made so far has been written or has failed, at once and for `seconds` at most, and then
    /// runs what waits on them; what that commits is written as well, within the same time. False when something is
    /// left unwritten.
    static bool flush(double seconds);

    /// Forgets the commits not yet written, as the end of the process does, once the one under way is done.
    static void discard();

    /// Ends the writer's thread: at once when it is not writing, or else once the commit under way is written, for
    /// `seconds` at most. What it has not begun stays unwritten, as the end of the process leaves it. False when the
    /// thread goes on writing after that time: the process must then end without running a destructor, as a kill ends
    /// it, since the thread uses the file layer's state to the end of its commit, and the data folder's lock must be
    /// held as long as it writes. A commit made after this starts the thread again.
    static bool stop(double seconds);
};

}  // namespace plumvale
