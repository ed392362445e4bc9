#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "robust/FileSteps.h"
#include "robust/Journey.h"

namespace plumvale {

/// A journey played whole, and then killed at each step of its share of the game's steps, each time on a fresh copy of
/// the player.
class KilledJourney {
public:
    /// The stops are shared out among tests, which CTest runs side by side: the journey is stopped at every step of the
    /// game, or with a stride of N, at every N-th round of this many of them and at those that `killShare` is told
    /// always to take, and each test takes the file steps of some of them, chosen so that each takes about as long: a
    /// step of the game that costs more than a test's part goes to several.
    /// It is also how many tests a journey's stops usually go to; one whose stops cost more deals them to more
    /// (`Shares`), which changes which test takes a step and never which steps are stopped.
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
    /// About what stopping at the file step costs, in the game's steps that the stops play.
    long long costOf(int step) const;
    /// The same for every file step of a run of them, as a step of the game.
    long long costOf(const GameStep& run) const;
    /// The runs of file steps that the stops are dealt in: each stopped step of the game whole, or, where it costs
    /// more than a share's part, cut into runs that cost about a part or less each.
    std::vector<GameStep> piecesStopped(int stride, const std::vector<int>& always) const;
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

/// How many tests share a journey's stops out, for the kills and for the power cuts, which cost more where a cut falls
/// on a sync: the usual count, or more for a journey whose stops would take a test past about half a minute under the
/// address checks.
struct Shares {
    int kills = KilledJourney::kShares;
    int cuts = KilledJourney::kShares;

    int of(Fault fault) const { return fault == Fault::Kill ? kills : cuts; }
};

/// Each journey with each of its shares of the fault's stops, a case of the fault's set each.
template <class Journeys>
std::vector<std::tuple<typename Journeys::value_type, int>> journeysAndShares(const Journeys& journeys, Fault fault) {
    std::vector<std::tuple<typename Journeys::value_type, int>> cases;
    for (const auto& journey : journeys)
        for (int share = 0; share < journey.shares.of(fault); ++share) cases.emplace_back(journey, share);
    return cases;
}

/// Each journey and fault whose stops go to other than the usual count of tests.
template <class Journeys>
std::vector<std::tuple<typename Journeys::value_type, Fault>> journeysDealtOtherwise(const Journeys& journeys) {
    std::vector<std::tuple<typename Journeys::value_type, Fault>> dealt;
    for (const auto& journey : journeys)
        for (const Fault fault : {Fault::Kill, Fault::PowerCut})
            if (journey.shares.of(fault) != KilledJourney::kShares) dealt.emplace_back(journey, fault);
    return dealt;
}

/// A case of `journeysDealtOtherwise`, by the journey's name and its set's.
template <class Journey>
std::string nameOfDealt(const testing::TestParamInfo<std::tuple<Journey, Fault>>& param) {
    return std::get<0>(param.param).name + (std::get<1>(param.param) == Fault::Kill ? "_Kills" : "_PowerCuts");
}

/// Expects the shares to stop the journey, at every step of the game, at each file step once among them, each share
/// at some.
void expectEveryFileStepStoppedOnceAmongTheShares(const Journey& journey, Fault fault, int shares);

bool putsTheOrderInPlace(const std::string& change);

}  // namespace plumvale
