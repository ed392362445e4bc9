#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "robust/FileSteps.h"
#include "robust/Journey.h"

namespace plumvale {

/// A journey played whole, and then killed at each step of its share of the game's steps, each time on a fresh copy of
/// the player.
class KilledJourney {
public:
    /// The kills are shared out among this many tests, which CTest runs side by side: the journey is stopped at every
    /// step of the game, or with a stride of N, at every N-th round of that many of them and at those that `killShare`
    /// is told always to take, and each test takes every file step of some of them, chosen so that each takes about as
    /// long. A journey stopped at every step may share them out among more.
    static constexpr int kShares = 6;

    explicit KilledJourney(const Journey& journey, Fault fault = Fault::Kill, int shares = kShares);

    const Progress& end() const { return end_; }
    int stepCount() const { return static_cast<int>(steps_.size()); }

    /// The first step from `from` on whose change passes the test, counted from 1; one past the last when none does.
    int firstStep(int from, const std::function<bool(const std::string& change)>& passes) const;
    /// The step that comes first once the journey has played this far.
    int stepAfter(const std::string& script) const;
    /// The step of the game that holds the file step.
    GameStep gameStepOf(int step) const;
    /// The step from which the change made at `step`, a rename or a removal, lasts through the fault for certain: that
    /// step for a kill, and for a power cut the next sync of its folder (before it, a cut may lose it or keep it).
    int lastsFrom(int step) const;

    /// Kills the journey at each step of its share, and hands the step and what the next launch found to `check`; then
    /// expects that no kill left some saves old and some new. The steps of the game that hold one of `always` are
    /// killed whatever the stride.
    void killShare(int share, int stride, const std::vector<int>& always,
                   const std::function<void(int step, const Progress& next)>& check);
    /// The file steps that the share stops at, in order.
    std::vector<int> stepsOfShare(int share, int stride, const std::vector<int>& always) const;
    /// Where the next launch finds the player after a kill at the step. Nothing when it failed.
    std::optional<Progress> relaunchAfterKillAt(int step);
    /// The saves that the next launch reads after a kill at the step; one past the last step is the journey's end.
    const engine::FolderContents& savesAfterKillAt(int step);
    /// The same as `killShare`, but hands `check` the saves that the next launch reads, without launching it.
    void killShareReadingSaves(int share, int stride, const std::vector<int>& always,
                               const std::function<void(int step, const engine::FolderContents& saves)>& check);

private:
    /// A run stopped in a folder of its own, and what the next launch reads there.
    struct Stopped {
        std::string data;
        std::string errors;
        engine::FolderContents saves;
    };

    /// The steps of the game that some share stops at, by their index.
    std::vector<int> gameStepsStopped(int stride, const std::vector<int>& always) const;
    /// About what stopping at every file step of the game's step costs, in the game's steps that the stops play.
    long long costOf(const GameStep& gameStep) const;
    void expectNoMixedSaves(const std::vector<int>& tried);
    ProgramRun play(const std::string& script) const;
    /// Stops the journey in the named folder.
    Stopped stopAt(const Stop& stop, const std::string& name) const;
    /// Kills the journey at the step in the named folder, and gives the folder's path.
    std::string killAt(int step, const std::string& name);
    /// Stops the journey at the step in every way that the fault may, each in the folder "killed", and hands each way
    /// and what it left to `visit`: a power cut that loses one change alone must leave the saves as before or as after
    /// the game's step, as the cut that loses all does.
    void stopEachWayAt(int step, const std::function<void(const Stop& stop, const Stopped& stopped)>& visit);

    const Journey& journey_;
    Fault fault_;
    int shares_;
    Progress end_;
    std::vector<FileStep> steps_;
    std::vector<GameStep> gameSteps_;
    /// About how many ways the fault stops the journey at each file step.
    std::vector<int> ways_;
    std::map<int, engine::FolderContents> recovered_;
};

bool putsTheOrderInPlace(const std::string& change);

}  // namespace plumvale
