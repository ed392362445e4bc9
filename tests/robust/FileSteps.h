#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/FolderContents.h"

namespace plumvale {

/// A change of a file, as the driver's `steps` prints it ("write PATH" and the like), and the host's call that made it.
struct FileStep {
    std::string change;
    std::uint64_t call = 0;
};

/// The steps that a driver's `steps` printed, counted from 1 as `--kill-at` counts them.
std::vector<FileStep> fileStepsIn(const std::string& out);

/// How a run is stopped at a step.
enum class Fault {
    /// The process dies; what it wrote stays, synced or not.
    Kill,
    /// The power goes: what was not synced is undone too.
    PowerCut,
};

/// A run stopped at a step, counted from 1: a power cut takes back every change that no sync has made last or, where
/// `losing` counts one from 1 among those that it could lose alone, that change alone.
struct Stop {
    Fault fault = Fault::Kill;
    int step = 0;
    int losing = 0;
};

/// About how many ways the fault stops a run at each of its file steps: once, and a power cut at a sync once more for
/// each change not yet synced, any of which it may lose alone. The cut itself tells how many there are; this is to
/// share the stops out.
std::vector<int> waysToStop(const std::vector<FileStep>& steps, Fault fault);

/// What a stop's launch of the driver and the next launch cost beyond the host's calls that the stop plays to reach
/// its step, counted in those calls: a stop at a run's first steps takes about as long as one 3000 calls further on.
constexpr long long kLaunchesInHostCalls = 3000;
/// About what stopping a run at the step costs, in the host's calls, where the fault stops it in so many ways.
long long costOfStopping(const FileStep& step, int ways);

/// The driver's options for the stop.
std::string optionsOf(const Stop& stop);
std::string describe(const Stop& stop);
/// After the power cut that took back all, which said so on standard error, the cuts at the same step that each lose
/// one change alone and keep the others, where it fell on a sync: that is the last moment before the folder's new
/// names last, and a folder may keep them in any order. None for a kill, or a cut elsewhere.
std::vector<Stop> eachLosingAlone(const Stop& all, const std::string& errors);

/// The steps of the game, each the file steps of one call of the host: the first and the last, counted from 1.
struct GameStep {
    int first = 0;
    int last = 0;
};
std::vector<GameStep> gameStepsOf(const std::vector<FileStep>& steps);

/// What the next launch finds in "Data/" of the folder, once it has finished what a kill cut short. Works on a copy.
engine::FolderContents recoveredSaves(const std::string& data);

/// The files that a kill at the step left, once recovered; one past the last step stands for the end of the run.
using Recovered = std::function<const engine::FolderContents&(int step)>;
/// The kills after which the files are neither all as they were before the game's step that was cut short, nor all as
/// they are after it: some of each, as a save that writes two files without a commit leaves them.
std::vector<int> killsThatMixedSaves(const std::vector<GameStep>& gameSteps, const std::vector<int>& kills,
                                     const Recovered& recovered);

}  // namespace plumvale
