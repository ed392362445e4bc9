// A new player's first ten days and the return after a week away, killed, and its power cut, at the changes of files of
// each launch: the next launch finds every feature either paid as before the kill or still offering what it had not yet
// paid.

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "robust/Kept.h"
#include "robust/KilledJourney.h"
#include "support/KeptLaunches.h"
#include "support/NewPlayerJourney.h"
#include "support/Soak.h"
#include "support/TemporaryFolder.h"

namespace plumvale {
namespace {

namespace fs = std::filesystem;

constexpr int kKilled = 128 + SIGKILL;
/// The launches are shared out among this many tests, which CTest runs side by side.
constexpr int kShares = 12;
/// Of each launch, the test suite kills, and cuts, every this many-th change of a file; the soak every one.
constexpr int kStride = 20;
/// The next launch comes this long after the one that was killed.
constexpr int kMinutesToTheNext = 20;

/// What a feature has paid, or the level: the numbers of a look that a kill must neither lose nor raise twice. The
/// lives are not among them, as a level that a kill cut short is lost.
constexpr const char* kCounters[] = {"level",      "coins",    "bonusClaims", "bonusReady", "monthly", "crowns",
                                     "crownSteps", "rushOver", "seasonLevel", "medals",     "cards",   "missionMedals",
                                     "missions",   "spins",    "balloons",    "welcomeBack"};

using Counters = std::map<std::string, long long>;

Counters countersOf(const Look& look) {
    Counters counters;
    for (const char* name : kCounters) counters[name] = look[name];
    return counters;
}

std::string textOf(const Counters& counters) {
    std::string text;
    for (const auto& [name, value] : counters) text += name + "=" + std::to_string(value) + " ";
    return text;
}

/// The journey played whole, as it was kept in a folder: a copy of the player as each launch found it and one at the
/// end, each launch's script and what it printed, and the launches' times and chances in a file written last. The
/// shares read the one that the journey's own cases kept, where CTest names its folder; each plays its own without.
class PlayedJourney {
public:
    /// The journey is played in legs, a case each, each going on from where the one before came to: every leg but
    /// the last ends before the launch that this gives, so that each plays about a quarter of the journey's time (the
    /// launches differ much in length).
    static constexpr std::array kLegsEnd = {18, 44, 64};
    static constexpr int kLegs = static_cast<int>(kLegsEnd.size()) + 1;

    /// Plays that leg of the journey, in a folder of its own, and keeps it in `kept`: the next goes on from what it
    /// kept there.
    static void playLeg(const std::string& kept, int leg) {
        if (leg == 0) {
            fs::remove_all(kept);
            fs::create_directories(kept);
        }
        const engine::TemporaryFolder own;
        const std::string data = own.path("data");
        NewPlayerJourney journey(data, own.write("host.json", NewPlayerJourney::kHost));
        if (leg > 0) {
            ASSERT_TRUE(goOn(kept, data, journey)) << "the leg before kept nothing whole";
        }
        const KeptLaunches launches(kept);
        int launch = static_cast<int>(journey.launches().size());
        const bool isLast = leg + 1 == kLegs;
        const int end = isLast ? std::numeric_limits<int>::max() : kLegsEnd[leg];
        for (; launch < end && journey.playNext([&](const Launch&) { keepPlayer(data, kept, launch); }); ++launch)
            launches.keep(launch, journey.launches().back(), journey.lastRun());
        if (!isLast) return keepForTheNextLeg(kept, data, journey);
        keepPlayer(data, kept, launch);
        launches.keepTheEnd(journey.launches());
    }

    /// The journey that `playLeg` kept in that folder, launched again with the players that it kept copied into `own`.
    PlayedJourney(std::string kept, const engine::TemporaryFolder& own)
        : kept_(std::move(kept)),
          own_(own),
          host_(own.write("host.json", NewPlayerJourney::kHost)),
          options_(own.path("data"), host_),
          launches_(KeptLaunches(kept_).launches()) {
        for (std::size_t launch = 0; launch < launches_.size(); ++launch)
            looks_.push_back(looksIn(KeptLaunches(kept_).runOf(launch).out));
    }

    int launchCount() const { return static_cast<int>(launches_.size()); }
    const Launch& launch(int launch) const { return launches_[launch]; }
    const std::vector<Look>& looksOf(int launch) const { return looks_[launch]; }

    /// A copy of the player before the launch, in a folder of that name.
    std::string copyBefore(int launch, const std::string& name) const {
        const std::string copy = own_.path(name);
        fs::remove_all(copy);
        fs::copy(kept_ + "/player-" + std::to_string(launch), copy, fs::copy_options::recursive);
        return copy;
    }

    /// Launches the game on the player in the folder a while after the launch, lets the hub open what it opens, and
    /// says what the player holds. Nothing when that launch failed, which it reports with what the run said.
    std::optional<Counters> nextLaunchFinds(int launch, const std::string& data) const {
        Launch next = launches_[launch];
        next.minute += kMinutesToTheNext;
        const ProgramRun run = drive("wait 6\n" + std::string(kLook), options_.optionsFor(next, data));
        const std::vector<Look> looks = looksIn(run.out);
        EXPECT_EQ(run.errors.find("A save was torn"), std::string::npos) << run.errors;
        if (run.status == 0 && !looks.empty()) return countersOf(looks.back());
        ADD_FAILURE() << "the launch ended with status " << run.status << " after " << looks.size() << " looks:\n"
                      << run.errors;
        return std::nullopt;
    }

    /// Plays the launch on a copy of the player before it, stopped at the change of a file, and gives the folder and
    /// what the run said. Nothing when the launch ended before it.
    std::optional<std::pair<std::string, std::string>> stopAt(int launch, const Stop& stop) const {
        const Launch& played = launches_[launch];
        const std::string data = copyBefore(launch, "killed");
        const ProgramRun run =
            runShell("./plumvale-drive " + optionsOf(stop) + " " + options_.optionsFor(played, data), played.script);
        if (run.status != kKilled) return std::nullopt;
        return std::pair(data, run.errors);
    }

private:
    /// A copy of the player before the launch.
    static void keepPlayer(const std::string& data, const std::string& kept, int launch) {
        const std::string copy = kept + "/player-" + std::to_string(launch);
        fs::create_directories(copy);
        if (fs::exists(data)) fs::copy(data, copy, fs::copy_options::recursive);
    }
    /// Where the journey has come to and its player, for the next leg, in place of the leg before's.
    static void keepForTheNextLeg(const std::string& kept, const std::string& data, NewPlayerJourney& journey) {
        fs::remove_all(kept + "/data");
        fs::copy(data, kept + "/data", fs::copy_options::recursive);
        std::ofstream where(kept + "/journey");
        KeptWriter writer(where);
        writer(journey);
    }
    /// Goes on from where the leg before came to; false when it kept nothing whole.
    static bool goOn(const std::string& kept, const std::string& data, NewPlayerJourney& journey) {
        std::ifstream where(kept + "/journey");
        KeptReader reader(where);
        reader(journey);
        if (!where || !fs::exists(kept + "/data")) return false;
        fs::copy(kept + "/data", data, fs::copy_options::recursive);
        return true;
    }

    std::string kept_;
    const engine::TemporaryFolder& own_;
    std::string host_;
    /// Gives the driver's options for a launch; it plays nothing.
    NewPlayerJourney options_;
    std::vector<Launch> launches_;
    std::vector<std::vector<Look>> looks_;
};

/// The shared journey's folder, or one of the case's own.
std::string journeyFolder(const engine::TemporaryFolder& own) {
    return sharedJourneyFolder() ? fs::absolute(sharedJourneyFolder()).string() : own.path("journey");
}

class NewPlayerKillsJourney : public testing::TestWithParam<int> {};

TEST_P(NewPlayerKillsJourney, IsPlayedOnceForEveryShare) {
    const int leg = GetParam();
    const engine::TemporaryFolder own;
    // Run alone, a leg plays those before it itself.
    for (int each = sharedJourneyFolder() ? leg : 0; each <= leg && !HasFatalFailure(); ++each)
        PlayedJourney::playLeg(journeyFolder(own), each);
    if (leg + 1 == PlayedJourney::kLegs) {
        EXPECT_GT(PlayedJourney(journeyFolder(own), own).launchCount(), 0);
    }
}

constexpr const char* kLegNames[] = {"First", "Second", "Third", "Fourth"};
static_assert(std::size(kLegNames) == PlayedJourney::kLegs);

INSTANTIATE_TEST_SUITE_P(Legs, NewPlayerKillsJourney, testing::Range(0, PlayedJourney::kLegs),
                         [](const testing::TestParamInfo<int>& info) { return std::string(kLegNames[info.param]); });

class NewPlayerKills : public testing::TestWithParam<std::tuple<Fault, int>> {};

TEST_P(NewPlayerKills, AKillOrAPowerCutAnywhereInTheTenDaysLosesNothingThatWasPaidAndPaysNothingTwice) {
    const auto [fault, share] = GetParam();
    const engine::TemporaryFolder own;
    // Run alone, the share plays the journey itself.
    for (int leg = 0; leg < PlayedJourney::kLegs && !sharedJourneyFolder() && !HasFatalFailure(); ++leg)
        PlayedJourney::playLeg(journeyFolder(own), leg);
    const PlayedJourney played(journeyFolder(own), own);
    const int stride = settingFromEnvironment("SOAK_KILL_STRIDE", kStride);
    ASSERT_GT(played.launchCount(), 0);

    for (int launch = share; launch < played.launchCount(); launch += kShares) {
        const Launch& killed = played.launch(launch);
        SCOPED_TRACE("launch " + std::to_string(launch) + " at " + killed.time());
        const std::optional<Counters> before = played.nextLaunchFinds(launch, played.copyBefore(launch, "before"));
        const std::optional<Counters> after = played.nextLaunchFinds(launch, played.copyBefore(launch + 1, "after"));
        ASSERT_TRUE(before && after) << "the player cannot be launched";
        // What a launch that meets features printed: a kill between two of its looks leaves one or the other.
        std::vector<Counters> uncut = {*before, *after};
        for (const Look& look : played.looksOf(launch)) uncut.push_back(countersOf(look));

        // The cuts fall half a stride from the kills, so that the two together stop at twice as many steps.
        const int offset = fault == Fault::PowerCut ? stride / 2 : 0;
        // What the next launch finds after the stop, or nothing when the launch ended before it; its run's errors.
        const auto expectNothingLostOrPaidTwice = [&](const Stop& stop) -> std::optional<std::string> {
            SCOPED_TRACE(describe(stop) + " of the launch");
            const auto stopped = played.stopAt(launch, stop);
            if (!stopped) return std::nullopt;
            const std::optional<Counters> found = played.nextLaunchFinds(launch, stopped->first);
            if (!found) {
                ADD_FAILURE() << "the next launch failed";
                return stopped->second;
            }
            for (const char* name : kCounters) {
                const auto [least, most] = std::minmax(before->at(name), after->at(name));
                EXPECT_TRUE(found->at(name) >= least && found->at(name) <= most)
                    << name << " " << found->at(name) << " lies outside " << least << " to " << most;
            }
            // A level played moves several counters in several steps; features alone, from one look to the next.
            if (killed.level == 0) {
                EXPECT_TRUE(std::ranges::find(uncut, *found) != uncut.end())
                    << "no uncut launch holds " << textOf(*found) << "\nbefore " << textOf(*before) << "\nafter "
                    << textOf(*after);
            }
            return stopped->second;
        };
        for (int step = 1 + (launch + offset) % stride;; step += stride) {
            const Stop all{fault, step};
            const std::optional<std::string> errors = expectNothingLostOrPaidTwice(all);
            if (!errors) break;
            for (const Stop& alone : eachLosingAlone(all, *errors)) expectNothingLostOrPaidTwice(alone);
        }
    }
}

std::string nameOf(const testing::TestParamInfo<std::tuple<Fault, int>>& param) {
    return (std::get<0>(param.param) == Fault::Kill ? "Killed_" : "Cut_") + std::to_string(std::get<1>(param.param));
}

INSTANTIATE_TEST_SUITE_P(Shares, NewPlayerKills,
                         testing::Combine(testing::Values(Fault::Kill, Fault::PowerCut), testing::Range(0, kShares)),
                         nameOf);

}  // namespace
}  // namespace plumvale
