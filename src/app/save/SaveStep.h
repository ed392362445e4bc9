#pragma once

#include <functional>
#include <optional>
#include <string>

namespace plumvale {

/// A step of the game, as far as its saves go: whatever is saved while one lasts is one commit (`commitChanges`), which
/// `SaveWriter` writes whole and after the steps before it, so that a crash leaves every file as it was before the step
/// or every file as it is after it. A call of the host into the game (a step of the stage, a touch) is a step, which
/// ends with the call: what a frame or a touch saves is one commit. Every commit also holds each record that has
/// changed and not been saved (`saveChangedWith`), so a record that changes in a step is in that step's commit, whether
/// or not anyone saved it. Code ends a step earlier with this scope, where what follows must be in a commit of its own;
/// the outermost scope commits, at its end, everything changed so far. What must wait until that is on disk waits with
/// `SaveWriter::whenWritten`. Engine thread only.
///
///     {
///         const SaveStep step;
///         purchases->addPending(transaction);
///         DataManager::saveAppData();
///     }
///     SaveWriter::whenWritten([id] { finishOrder(id); });  // the store forgets the order then
class SaveStep {
public:
    SaveStep();
    SaveStep(const SaveStep&) = delete;
    SaveStep& operator=(const SaveStep&) = delete;
    ~SaveStep();

    /// Holds the saves that are made while it lives together, in the step under way; between calls and outside any
    /// `SaveStep`, it is a step of its own, which ends with it. Every writer holds one.
    class Group {
    public:
        Group();
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;
        ~Group();
    };

    /// Runs when the commit that holds a change has failed, so that whoever made it stays changed for the next.
    using OnFailure = std::function<void()>;

    /// Hands every record that has changed to the commit under way, as each commit begins. One for the process.
    static void saveChangedWith(std::function<void()> saveChanged);
    /// A record has changed: the call under way commits it at its end. Between calls it waits for the next commit.
    static void recordChanged();

    /// Gives the file these contents, or takes it away, in the step's commit. A later change of the same file in the
    /// step replaces the earlier one. A file that would hold these contents anyway is left alone, so that a record
    /// marked changed by what changed nothing writes nothing.
    static void write(const std::string& path, std::string contents, OnFailure onFailure = {});
    static void remove(const std::string& path);

    /// What the file will hold once the step's commit is made: what the step gave it, or else what the commits not yet
    /// written give it, or else what is on disk.
    /// Nothing when it will not exist, or is larger than any save file.
    static std::optional<std::string> read(const std::string& path);
    static bool exists(const std::string& path);

    /// Forgets what has gathered and not been written, as the end of the process does.
    static void discard();
};

}  // namespace plumvale
