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
