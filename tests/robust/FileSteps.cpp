/*
 * Turns the file changes that a driver run printed into steps counted from 1, and derives from
 * them where to stop later runs and what each stop costs. A step's place in the vector is its
 * number, so the list must stay whole and in order. Stops become driver options, and the data
 * folders they leave are recovered and compared to find half-made saves.
 */
#include "robust/FileSteps.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "app/save/Commit.h"
#include "engine/system/Files.h"
#include "support/PowerCut.h"
#include "support/TemporaryFolder.h"

namespace plumvale {
namespace {

/// The folder that a change changes: the one that holds its file, or the folder that it makes, syncs or removes.
std::string folderChangedBy(const std::string& change) {
    // The search skips a final slash: "make a/b/" gives "a/", and so does "write a/b". The slash
    // stays on, as folders are compared as text.
    const std::string path = change.substr(change.find(' ') + 1);
    if (change.starts_with("sync ")) return path;
    return path.substr(0, path.rfind('/', path.size() - 2) + 1);
}

}  // namespace

std::vector<FileStep> fileStepsIn(const std::string& out) {
    std::vector<FileStep> steps;
    // A "call" line holds for the changes after it, up to the next one; changes before the first
    // get 0.
    std::uint64_t call = 0;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("call ")) call = std::stoull(line.substr(5));
        for (const char* change : {"write ", "rename ", "remove ", "sync ", "make "}) {
            if (line.starts_with(change)) steps.push_back({line, call});
        }
    }
    return steps;
}

std::vector<int> waysToStop(const std::vector<FileStep>& steps, Fault fault) {
    std::vector<int> ways;
    std::vector<std::string> unsynced;
    for (const FileStep& step : steps) {
        const bool sync = step.change.starts_with("sync ");
        // Counted before the sync clears its folder, and over the unsynced changes of all folders:
        // two writes in "a/" and then "sync a/" give 1, 1, 3.
        ways.push_back(fault == Fault::PowerCut && sync ? 1 + static_cast<int>(unsynced.size()) : 1);
        if (sync)
            std::erase(unsynced, folderChangedBy(step.change));
        else
            unsynced.push_back(folderChangedBy(step.change));
    }
    return ways;
}

long long costOfStopping(const FileStep& step, int ways) {
    return ways * (kLaunchesInHostCalls + static_cast<long long>(step.call));
}

std::string optionsOf(const Stop& stop) {
    if (stop.fault == Fault::Kill) return "--kill-at " + std::to_string(stop.step);
    const std::string cut = "--cut-at " + std::to_string(stop.step);
    return stop.losing == 0 ? cut : cut + " --cut-losing " + std::to_string(stop.losing);
}

std::string describe(const Stop& stop) {
    if (stop.fault == Fault::Kill) return "killed at step " + std::to_string(stop.step);
    const std::string cut = "cut at step " + std::to_string(stop.step);
    return stop.losing == 0 ? cut : cut + ", losing change " + std::to_string(stop.losing) + " alone";
}

std::vector<Stop> eachLosingAlone(const Stop& all, const std::string& errors) {
    if (all.fault != Fault::PowerCut) return {};
    std::vector<Stop> stops;
    // No count in the errors reads as 0, so no stops.
    for (int losing = 1; losing <= losableAtASync(errors).value_or(0); ++losing) {
        stops.push_back({all.fault, all.step, losing});
    }
    return stops;
}

std::vector<GameStep> gameStepsOf(const std::vector<FileStep>& steps) {
    std::vector<GameStep> gameSteps;
    for (int step = 1; step <= std::ssize(steps); ++step) {
        // Steps made by calls 5, 5, 7 give {1, 2} and {3, 3}. Testing for step 1 first keeps the
        // index in range and gives `back()` an element.
        if (step == 1 || steps[step - 1].call != steps[step - 2].call) gameSteps.push_back({step, step});
        gameSteps.back().last = step;
    }
    return gameSteps;
}

engine::FolderContents recoveredSaves(const std::string& data) {
    const engine::TemporaryFolder copy;
    std::filesystem::copy(data, copy.path(), std::filesystem::copy_options::recursive);
    // `finishCommits` takes no folder, so the process-wide one points at the copy meanwhile and is
    // then put back.
    const std::string writable = engine::Files::writableFolder();
    engine::Files::setWritableFolder(copy.path());
    finishCommits();
    engine::Files::setWritableFolder(writable);
    return engine::contentsOf(copy.path("Data"));
}

std::vector<int> killsThatMixedSaves(const std::vector<GameStep>& gameSteps, const std::vector<int>& kills,
                                     const Recovered& recovered) {
    std::vector<int> mixed;
    for (int kill : kills) {
        const auto step = std::ranges::find_if(gameSteps, [kill](const GameStep& s) { return s.last >= kill; });
        if (step == gameSteps.end()) continue;
        // Held while `recovered` is called again, so its earlier results must stay valid.
        const engine::FolderContents& found = recovered(kill);
        // For the game's step {4, 6}, a kill at 5 is compared with those at 4 and 7.
        if (found != recovered(step->first) && found != recovered(step->last + 1)) mixed.push_back(kill);
    }
    return mixed;
}

}  // namespace plumvale
