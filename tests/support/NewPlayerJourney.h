#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/Program.h"

namespace plumvale {

/// What a `state` line and the `liveops` line after it say: the scene and the dialog, and every number by its name.
struct Look {
    std::string scene;
    std::string dialog;
    std::map<std::string, long long> numbers;

    /// The number of that name; -1 when neither line has it.
    long long operator[](const std::string& name) const;

    template <class Keeper>
    void keep(Keeper& keeper) {
        keeper(scene, dialog, numbers);
    }
};

/// Prints a look.
inline constexpr char kLook[] = "state\nliveops\n";
/// Every look that a run printed, in order.
std::vector<Look> looksIn(const std::string& out);

/// Where the journey stands between two launches.
struct JourneyDay {
    int day = 0;
    int launchesToday = 0;
    /// The last look of the last launch.
    Look last;
    /// The meetings that have happened, by name.
    std::set<std::string> met;

    template <class Keeper>
    void keep(Keeper& keeper) {
        keeper(day, launchesToday, last, met);
    }
};

/// The first time the player meets a feature, or each day's: when it is due, what the player does, and what that must
/// show. Each prints `looks` looks, which `check` is given in order, after the last look of the launch before and with
/// the whole output of the launch; it says whether the meeting happened, for one that the launch may or may not bring.
struct Meeting {
    enum class When { BeforeLevel, AfterWin };
    enum class Often { Once, Daily };

    const char* name;
    /// The day of the journey by which the player meets it first.
    int byDay = 0;
    When when = When::BeforeLevel;
    Often often = Often::Once;
    std::function<bool(const JourneyDay&)> due;
    std::string script;
    int looks = 0;
    std::function<bool(const Look& before, const std::vector<Look>& looks, const std::string& out)> check;

    /// How `JourneyDay::met` knows it.
    std::string key(int day) const { return often == Often::Daily ? name + ("@" + std::to_string(day)) : name; }
};

/// One launch: when, under which chance, what the player meets and does: the features that open before a level, or a
/// level and those that open after its win.
struct Launch {
    int day = 0;
    /// Minutes after midnight, UTC.
    int minute = 0;
    int seed = 1;
    std::vector<const Meeting*> meetings;
    /// The level played, or 0.
    int level = 0;
    std::string script;

    std::string time() const;
    /// All but its meetings, which only its own launch reads.
    template <class Keeper>
    void keep(Keeper& keeper) {
        keeper(day, minute, seed, level, script);
    }
};

/// A new player's first ten days, and a week away after them: each day the player comes back now and then, plays one
/// level a launch by the driver's bot, and first takes up each timed feature where it first meets them, by touch. The
/// pace keeps to a level a day target, so that the crown rush's seventy crowns fall in its week and level 75 on the
/// tenth day.
class NewPlayerJourney {
public:
    /// Gives the run of a launch, by its number from 0, in place of the driver's: what it printed when the journey was
    /// played before.
    using Runs = std::function<ProgramRun(std::size_t number, const Launch& launch)>;

    /// Plays in the data folder, with the host's settings in that file; with `runs`, looks at those runs instead.
    NewPlayerJourney(std::string data, std::string host, Runs runs = {});

    /// Plays the next launch; false when the journey is over. `before` is called with each launch before it runs.
    bool playNext(const std::function<void(const Launch&)>& before = {});

    const std::vector<Launch>& launches() const { return launches_; }
    const ProgramRun& lastRun() const { return lastRun_; }
    const JourneyDay& now() const { return now_; }
    /// The meetings that should have happened by the journey's last day and did not.
    std::vector<std::string> unmet() const;
    /// What opened when, a line a meeting.
    const std::string& calendar() const { return calendar_; }
    /// The options of the driver for a launch in a data folder.
    std::string optionsFor(const Launch& launch, const std::string& data) const;
    /// Where the journey has come to, to a keeper that writes or reads it, so that a journey in another process can go
    /// on from there with the player's data folder as it was.
    template <class Keeper>
    void keep(Keeper& keeper) {
        keeper(launches_, now_, calendar_);
    }

    /// The days of the journey proper, and the day of the return after a week away.
    static constexpr int kDays = 10;
    static constexpr int kReturnDay = 17;
    /// The ten days and the return.
    static constexpr int kAllDays = kReturnDay + 1;
    /// The host's settings: the start dialog and the lost level's offer have no video of their own, so that Play is one
    /// button; the wheel and the balloon have theirs.
    static constexpr char kHost[] =
        R"({"remoteConfig": {"video_ads_start_booster_count": 0, "video_ads_fail_booster_count": 0}})";
    /// The current level on the tenth day.
    static constexpr int kLastLevel = 75;
    /// The chance of the journey: under it the bot keeps to the pace, and wins its seventieth level within the crown
    /// rush's week. Each launch adds its number.
    static constexpr int kNewPlayerChance = 1;

private:
    Launch plan() const;
    void record(const Launch& launch);

    std::string data_;
    std::string host_;
    Runs runs_;
    std::vector<Launch> launches_;
    ProgramRun lastRun_;
    JourneyDay now_;
    std::string calendar_;
};

}  // namespace plumvale
