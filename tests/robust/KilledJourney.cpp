/*
 * Plays a journey once to its end, numbers its file changes from 1, then plays it again and again,
 * each time stopped at one of those changes by a kill or a power cut, to see what the saves hold
 * afterwards. The constructor's whole run gives the steps, their grouping into steps of the game
 * and their costs, and all later numbers refer to it. The stops are dealt by cost into shares that
 * can run apart. stopEachWayAt keeps each step's recovered saves in recovered_, where
 * expectNoMixedSaves finds them once a share is done.
 */
#include "robust/KilledJourney.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <numeric>

namespace plumvale {
namespace {

// A shell reports a child ended by a signal as 128 plus the signal's number, so SIGKILL, number 9,
// gives 137.
constexpr int kKilled = 128 + SIGKILL;
/// What a stop's launch of the driver and the next launch cost beyond the steps of the game that the stop plays to
/// reach its step, counted in those steps: a stop at the journey's first steps takes about as long as one 3000 steps
/// further on.
constexpr long long kLaunchesInGameSteps = 3000;

/// The folder that a change changes: the one that holds its file, or the folder that it makes, syncs or removes.
std::string folderChangedBy(const std::string& change) {
    const std::string path = change.substr(change.find(' ') + 1);
    if (change.starts_with("sync ")) return path;
    // The search starts before the last character, so that a folder's own closing slash is passed
    // over: "/Data/sub/" and "/Data/a.order" both give "/Data/".
    return path.substr(0, path.rfind('/', path.size() - 2) + 1);
}

/// About how many ways the fault stops the journey at each file step: once, and a power cut at a sync once more for
/// each change not yet synced, any of which it may lose alone. The cut itself tells how many there are; this is to
/// share the stops out.
std::vector<int> waysToStop(const std::vector<FileStep>& steps, Fault fault) {
    std::vector<int> ways;
    std::vector<std::string> unsynced;
    for (const FileStep& step : steps) {
        const bool sync = step.change.starts_with("sync ");
        // The sync is counted before its folder's changes are erased, since a cut there can still
        // lose them. Two renames in one folder and then its sync give 1, 1 and 3; a second sync
        // right after gives 1.
        ways.push_back(fault == Fault::PowerCut && sync ? 1 + static_cast<int>(unsynced.size()) : 1);
        if (sync)
            std::erase(unsynced, folderChangedBy(step.change));
        else
            unsynced.push_back(folderChangedBy(step.change));
    }
    return ways;
}

}  // namespace

// With stride 1 every step of the game is dealt, so the shares' steps, sorted together, must be
// exactly 1 to stepCount(). A step dealt twice fails this as surely as one left out.
void expectEveryFileStepStoppedOnceAmongTheShares(const Journey& journey, Fault fault, int shares) {
    const KilledJourney stops(journey, fault, shares);
    std::vector<int> stopped;
    for (int share = 0; share < shares; ++share) {
        const std::vector<int> steps = stops.stepsOfShare(share, 1, {});
        EXPECT_FALSE(steps.empty()) << "share " << share;
        stopped.insert(stopped.end(), steps.begin(), steps.end());
    }
    std::ranges::sort(stopped);
    std::vector<int> every(stops.stepCount());
    std::iota(every.begin(), every.end(), 1);
    EXPECT_EQ(stopped, every);
}

bool putsTheOrderInPlace(const std::string& change) {
    return change.starts_with("rename ") && change.ends_with(".order");
}

KilledJourney::KilledJourney(const Journey& journey, Fault fault, int shares)
    : journey_(journey), fault_(fault), shares_(shares) {
    // Every stop replays the same script, so its step numbers hold only as long as the driver
    // makes the same file changes in the same order each time.
    const ProgramRun whole = play(journey.script() + "state\nsteps\n");
    EXPECT_EQ(whole.status, 0) << whole.errors;
    end_ = lastProgress(whole.out).value_or(Progress());
    steps_ = fileStepsIn(whole.out);
    gameSteps_ = gameStepsOf(steps_);
    ways_ = waysToStop(steps_, fault_);
}

// Counts from 1, with `from` itself included, and gives stepCount() + 1 if no change passes.
// Callers take that number as "never happens", and the clamp lets them start past the end.
int KilledJourney::firstStep(int from, const std::function<bool(const std::string& change)>& passes) const {
    const auto found = std::find_if(steps_.begin() + std::min(from - 1, stepCount()), steps_.end(),
                                    [&](const FileStep& step) { return passes(step.change); });
    return static_cast<int>(found - steps_.begin()) + 1;
}

// Plays only the beginning of the journey and counts its file steps: if it makes 12, the answer is
// 13. An empty script needs no launch.
int KilledJourney::stepAfter(const std::string& script) const {
    if (script.empty()) return 1;
    const ProgramRun upTo = play(script + "steps\n");
    EXPECT_EQ(upTo.status, 0) << upTo.errors;
    return static_cast<int>(fileStepsIn(upTo.out).size()) + 1;
}

// The game steps are in ascending order, so the first whose last file step is not before `step`
// holds it. Past the end comes a range at stepCount() + 1, which no stop reaches.
GameStep KilledJourney::gameStepOf(int step) const {
    const auto found = std::ranges::find_if(gameSteps_, [step](const GameStep& s) { return s.last >= step; });
    return found == gameSteps_.end() ? GameStep{stepCount() + 1, stepCount() + 1} : *found;
}

int KilledJourney::lastsFrom(int step) const {
    if (fault_ == Fault::Kill || step > stepCount()) return step;
    const std::string& change = steps_[step - 1].change;
    // The length runs from the space to the last slash, which keeps the slash: "rename
    // /Data/a.order" looks for "sync /Data/". Only an exact match counts, not the sync of another
    // folder.
    const std::string folder = "sync " + change.substr(change.find(' ') + 1, change.rfind('/') - change.find(' '));
    return firstStep(step + 1, [&](const std::string& later) { return later == folder; });
}

std::vector<int> KilledJourney::gameStepsStopped(int stride, const std::vector<int>& always) const {
    const auto holdsOneOfAlways = [&](const GameStep& gameStep) {
        return std::ranges::any_of(always, [&](int step) { return gameStep.first <= step && step <= gameStep.last; });
    };
    std::vector<int> stopped;
    for (int each = 0; each < std::ssize(gameSteps_); ++each) {
        // Whole rounds of kShares game steps are taken or skipped: with stride 2, rounds 0, 2, 4
        // and so on. Those that hold a step of `always` are taken in any round.
        if ((each / kShares) % stride == 0 || holdsOneOfAlways(gameSteps_[each])) stopped.push_back(each);
    }
    return stopped;
}

long long KilledJourney::costOf(int step) const {
    const auto played = static_cast<long long>(steps_[step - 1].call);
    // A sync with two changes not yet synced, reached at call 600, costs 3 * (3000 + 600) = 10800.
    return ways_[step - 1] * (kLaunchesInGameSteps + played);
}

long long KilledJourney::costOf(const GameStep& run) const {
    long long cost = 0;
    for (int step = run.first; step <= run.last; ++step) cost += costOf(step);
    return cost;
}

// Cuts a game step that costs more than an even part into runs of file steps, so that no share has
// to take it whole. With steps that cost 4 each and a part of 8, three of them become a piece of
// two and a piece of one.
std::vector<GameStep> KilledJourney::piecesStopped(int stride, const std::vector<int>& always) const {
    const std::vector<int> stopped = gameStepsStopped(stride, always);
    long long total = 0;
    for (int each : stopped) total += costOf(gameSteps_[each]);
    const long long part = total / shares_;
    std::vector<GameStep> pieces;
    for (int each : stopped) {
        GameStep piece{gameSteps_[each].first, gameSteps_[each].first - 1};
        for (int step = gameSteps_[each].first; step <= gameSteps_[each].last; ++step) {
            // The first test keeps an empty piece from being pushed, so a single file step dearer
            // than the part still makes a piece of its own.
            if (piece.last >= piece.first && costOf(GameStep{piece.first, step}) > part) {
                pieces.push_back(piece);
                piece.first = step;
            }
            piece.last = step;
        }
        pieces.push_back(piece);
    }
    return pieces;
}

/// The pieces go, the costliest first, each to the share that has cost least so far: a stop at the end of a long
/// journey costs more than one at its start, and a power cut at a sync more than elsewhere.
std::vector<int> KilledJourney::stepsOfShare(int share, int stride, const std::vector<int>& always) const {
    std::vector<GameStep> byCost = piecesStopped(stride, always);
    // Each share works out the whole deal for itself, so the order must come out the same in all
    // of them; the stable sort settles ties by the journey's order.
    std::ranges::stable_sort(byCost, [this](const GameStep& a, const GameStep& b) { return costOf(a) > costOf(b); });
    std::vector<long long> costs(shares_, 0);
    std::vector<int> steps;
    for (const GameStep& piece : byCost) {
        const auto cheapest = std::min_element(costs.begin(), costs.end());
        *cheapest += costOf(piece);
        // The cost is added before this test, since the other shares' pieces decide where the next
        // one goes. Costs 9, 5, 4 and 3 over two shares deal 9 and 3 to share 0, 5 and 4 to share
        // 1.
        if (cheapest - costs.begin() != share) continue;
        for (int step = piece.first; step <= piece.last; ++step) steps.push_back(step);
    }
    std::ranges::sort(steps);
    return steps;
}

void KilledJourney::killShare(int share, int stride, const std::vector<int>& always,
                              const std::function<void(int step, const Progress& next)>& check) {
    const std::vector<int> tried = stepsOfShare(share, stride, always);
    for (int step : tried) {
        stopEachWayAt(step, [&](const Stop& stop, const Stopped& stopped) {
            SCOPED_TRACE(describe(stop) + ", " + steps_[step - 1].change + "\n" + stopped.errors);
            const std::optional<Progress> next = journey_.relaunch(stopped.data);
            // A failed assertion leaves only this lambda, so the remaining stops are still tried.
            ASSERT_TRUE(next) << "the next launch failed";
            check(step, *next);
        });
    }
    expectNoMixedSaves(tried);
}

void KilledJourney::killShareReadingSaves(
    int share, int stride, const std::vector<int>& always,
    const std::function<void(int step, const engine::FolderContents& saves)>& check) {
    const std::vector<int> tried = stepsOfShare(share, stride, always);
    for (int step : tried) {
        stopEachWayAt(step, [&](const Stop& stop, const Stopped& stopped) {
            SCOPED_TRACE(describe(stop) + ", " + steps_[step - 1].change + "\n" + stopped.errors);
            check(step, stopped.saves);
        });
    }
    expectNoMixedSaves(tried);
}

void KilledJourney::stopEachWayAt(int step,
                                  const std::function<void(const Stop& stop, const Stopped& stopped)>& visit) {
    const Stop all{fault_, step};
    const Stopped stopped = stopAt(all, "killed");
    // Only the stop that loses everything unsynced is kept for the step; the saves of a change
    // lost alone are compared below and not stored.
    recovered_[step] = stopped.saves;
    visit(all, stopped);
    for (const Stop& alone : eachLosingAlone(all, stopped.errors)) {
        const Stopped lost = stopAt(alone, "killed");
        const Recovered recoveredAt = [&](int at) -> const engine::FolderContents& {
            // The lone loss stands in for this step only, and its neighbours are taken from their
            // ordinary stops.
            return at == step ? lost.saves : savesAfterKillAt(at);
        };
        EXPECT_EQ(killsThatMixedSaves(gameSteps_, {step}, recoveredAt), std::vector<int>())
            << describe(alone) << " left some saves old and some new: " << lost.errors;
        visit(alone, lost);
    }
}

std::optional<Progress> KilledJourney::relaunchAfterKillAt(int step) {
    return journey_.relaunch(killAt(step, "killed"));
}

const engine::FolderContents& KilledJourney::savesAfterKillAt(int step) {
    // Steps of other shares may be asked for, and are stopped here on first use. Their copy has
    // its own name, because the one named "killed" may still wait for its relaunch.
    if (!recovered_.contains(step)) killAt(step, "beside");
    return recovered_.at(step);
}

void KilledJourney::expectNoMixedSaves(const std::vector<int>& tried) {
    const Recovered recoveredAt = [this](int step) -> const engine::FolderContents& { return savesAfterKillAt(step); };
    EXPECT_EQ(killsThatMixedSaves(gameSteps_, tried, recoveredAt), std::vector<int>())
        << "these kills left some saves old and some new";
}

ProgramRun KilledJourney::play(const std::string& script) const {
    return runShell("./plumvale-drive " + journey_.optionsFor(journey_.freshCopy("whole")), script);
}

KilledJourney::Stopped KilledJourney::stopAt(const Stop& stop, const std::string& name) const {
    const std::string data = journey_.freshCopy(name);
    const ProgramRun killed =
        runShell("./plumvale-drive " + optionsOf(stop) + " " + journey_.optionsFor(data), journey_.script());
    // Past its last step, the journey plays to its end.
    EXPECT_EQ(killed.status, stop.step <= stepCount() ? kKilled : 0) << describe(stop) << ": " << killed.errors;
    // The saves are read here, before a caller launches the game again on the same folder.
    return {data, killed.errors, recoveredSaves(data)};
}

std::string KilledJourney::killAt(int step, const std::string& name) {
    Stopped stopped = stopAt({fault_, step}, name);
    recovered_[step] = std::move(stopped.saves);
    return stopped.data;
}

}  // namespace plumvale
