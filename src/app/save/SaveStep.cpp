/*
 * Gathers file changes in memory and hands them to the writer as one commit when the outermost
 * step, a lone group or the host's call ends. Writes and removals go through one function, which
 * keeps a single entry for each path. Reads look at the gathered changes first, then at commits
 * not yet written, then at the disk, so code sees its own saves at once. All of it shares one
 * unlocked state.
 */
#include "app/save/SaveStep.h"

#include <algorithm>
#include <vector>

#include "app/save/FileConfig.h"
#include "app/save/SaveWriter.h"
#include "core/Prelude.h"
#include "engine/base/HostCall.h"
#include "engine/system/Files.h"

namespace plumvale {
namespace {

struct Gathered {
    int openSteps = 0;
    int openGroups = 0;
    // Set from the request for a callback until that callback runs, so a call has at most one
    // pending.
    bool awaitsTheCall = false;
    /// While a commit gathers the changed records and is made: what they change then waits for the next one.
    bool committing = false;
    std::function<void()> saveChanged;
    /// In the order in which their files were first changed.
    std::vector<FileChange> changes;
    // These add up even where a later change replaces an earlier one: each handler runs if the
    // commit fails.
    std::vector<SaveStep::OnFailure> onFailure;
};

Gathered& gathered() {
    static auto* instance = new Gathered;
    return *instance;
}

// The pointer leads into the vector, so it holds only until the next change is added or the list
// is handed over.
FileChange* changeOf(const std::string& path) {
    auto& changes = gathered().changes;
    const auto found = std::ranges::find(changes, path, &FileChange::path);
    return found == changes.end() ? nullptr : &*found;
}

void change(const std::string& path, std::optional<std::string> contents, SaveStep::OnFailure onFailure) {
    // Its destructor may commit, and runs only after the change and its handler are both stored.
    const SaveStep::Group group;
    if (FileChange* earlier = changeOf(path)) {
        earlier->contents = std::move(contents);
    } else {
        gathered().changes.push_back({path, std::move(contents)});
    }
    if (onFailure) gathered().onFailure.push_back(std::move(onFailure));
}

void commitGathered() {
    Gathered& all = gathered();
    // The records' saves join this commit rather than make their own.
    all.committing = true;
    // This must come before the changes are taken below, or the records saved here would miss the
    // commit.
    if (all.saveChanged) all.saveChanged();
    // Submitted even when empty, which has the writer retry a commit that failed.
    SaveWriter::submit({std::exchange(all.changes, {}), std::exchange(all.onFailure, {})});
    all.committing = false;
}

void commitAtTheCallsEnd() {
    gathered().awaitsTheCall = false;
    // A step that began before the call and outlasts it commits at its own end.
    if (gathered().openSteps == 0) commitGathered();
}

void awaitTheCallsEnd() {
    if (!std::exchange(gathered().awaitsTheCall, true)) engine::HostCall::atEnd(commitAtTheCallsEnd);
}

}  // namespace

SaveStep::SaveStep() {
    ++gathered().openSteps;
}

SaveStep::~SaveStep() {
    if (--gathered().openSteps == 0) commitGathered();
}

SaveStep::Group::Group() {
    ++gathered().openGroups;
}

SaveStep::Group::~Group() {
    const Gathered& all = gathered();
    // The count drops first, whatever else holds. While a commit is being made, returning here
    // keeps the records' own saves from starting another inside it.
    if (--gathered().openGroups > 0 || all.openSteps > 0 || all.committing) return;
    if (!engine::HostCall::isUnderWay()) {
        commitGathered();
    } else if (!all.changes.empty()) {
        awaitTheCallsEnd();
    }
}

void SaveStep::saveChangedWith(std::function<void()> saveChanged) {
    gathered().saveChanged = std::move(saveChanged);
}

void SaveStep::recordChanged() {
    if (!gathered().committing && engine::HostCall::isUnderWay()) awaitTheCallsEnd();
}

void SaveStep::write(const std::string& path, std::string contents, OnFailure onFailure) {
    // Compared with what the file is going to hold, not with the disk: with "a" on disk and "b"
    // gathered, writing "a" still replaces "b". Where nothing differs, the handler is dropped too.
    if (read(path) != contents) change(path, std::move(contents), std::move(onFailure));
}

void SaveStep::remove(const std::string& path) {
    if (changeOf(path) || exists(path)) change(path, std::nullopt, {});
}

std::optional<std::string> SaveStep::read(const std::string& path) {
    // A gathered removal answers with nothing here, rather than falling through to the old file on
    // disk.
    if (const FileChange* pending = changeOf(path)) return pending->contents;
    // The outer optional says whether a commit still to be written touches the file, the inner one
    // whether it leaves the file in place.
    if (auto unwritten = SaveWriter::unwritten(path)) return std::move(*unwritten);
    return Files::readText(path, FileConfig::kMaxFileBytes);
}

bool SaveStep::exists(const std::string& path) {
    if (const FileChange* pending = changeOf(path)) return pending->contents.has_value();
    if (const auto unwritten = SaveWriter::unwritten(path)) return unwritten->has_value();
    return Files::fileExists(path);
}

void SaveStep::discard() {
    // The failure handlers are dropped without being run, and the counts of open steps and groups
    // stay, since their scopes still have to close.
    gathered().changes.clear();
    gathered().onFailure.clear();
    SaveWriter::discard();
}

}  // namespace plumvale
