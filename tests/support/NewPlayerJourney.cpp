/*
 * Plays a new player's first days as a series of launches and checks each feature when the player
 * first meets it. A table of meetings says when each is due, which driver script reaches it and
 * what the looks in the output must show. playNext asks plan for the next launch, runs it and
 * hands the output to record, which cuts it into looks, checks them and updates now_. The next
 * plan depends on that state alone and on the number of launches so far, so launches must be
 * played and recorded in order.
 */
#include "support/NewPlayerJourney.h"

#include <gtest/gtest.h>

#include <ctime>
#include <regex>

namespace plumvale {
namespace {

/// 2027-01-04, a Monday, 00:00 UTC.
constexpr std::time_t kFirstDay = 1799020800;
/// The first launch of a day, and the time between two.
constexpr int kFirstMinute = 8 * 60;
constexpr int kMinutesBetween = 40;
// The last launch of a full day starts 480 + 19 * 40 = 1240 minutes in, at 20:40, so a day's
// launches all keep its date. Raising either number far enough would carry the last ones into the
// next day while now_.day stays behind.
constexpr int kLaunchesPerDay = 20;
/// The current level that the player reaches by the end of each day.
constexpr int kTargets[NewPlayerJourney::kDays] = {11, 21, 31, 41, 51, 61, 71, 73, 74, NewPlayerJourney::kLastLevel};

// The scripts below are joined from this string as the program starts, in the order they are
// written, so it must stay above them.
const std::string kLookedAt = kLook;
const std::string kToTheMap = "until MainMenuLayer 30\n";
// A touch anywhere ends the start dialog's tutorial of the boosters.
const std::string kStartLevel =
    "home 30\ntap PlayMenuItem\nreach GameStartAlert 30\nwait 1\ntap 240 700\nwait 1\ntap Play\nuntil GameLayer\n"
    "autoplay\n";
// Won or lost, the player leaves what the level shows on the way back to the map, once the bonus time has begun.
// A bonus time can take its while.
const std::string kLeaveLevel = "wait 8\nhome 200\n";
// Takes the place of kLeaveLevel when the script has to go on to something that only a win brings.
const std::string kBackFromWin = "until GameSuccessLayer 200\nwait 4\ntap Next level\nuntil MainMenuLayer 30\n";

/// The level after whose win the wheel's videos open to the player, and the balloon's.
constexpr int kWheelLevel = 15;
constexpr int kBalloonLevel = 20;
/// The season opens with the first win past it.
constexpr int kSeasonLevel = 40;
/// The seventieth crown, which opens the crown rush by itself, and the missions, which open past it.
constexpr int kCrownsLevel = 70;
/// The day on which the crown rush's week has ended.
constexpr int kRushOverDay = 7;
/// The claim before the month's first gift.
constexpr int kBeforeMonthlyGift = 7;
/// The welcome back's gift comes to a player past this level.
constexpr int kWelcomeBackLevel = 30;

// The due conditions of later entries look some of these names up in now_.met, so an entry and
// those that wait for it must use the same constant. The names are also what the calendar and
// unmet() print.
constexpr char kFirstLaunch[] = "the first launch plays level 1 and shows no daily bonus";
constexpr char kDailyBonus[] = "the daily bonus opens by itself, and its Claim pays the day and closes it";
constexpr char kSeasonOpened[] = "the first win past level 40 announces the season, whose Continue opens its screen";
constexpr char kLevelUp[] = "the season's medals fill a level, and its screen opens by itself";
constexpr char kCardClaimed[] = "the season's screen pays a card";
constexpr char kCrownsFull[] = "the seventieth crown opens the crown rush by itself, which pays a step";
constexpr char kWelcomeBack[] = "a week away, the welcome back pays its gift at a tap";
constexpr char kMissionsOpen[] = "past level 70 the missions open by themselves, and pay a finished mission";

/// The season's screen from its button, and a look at it.
const std::string kToTheSeason =
    "home 30\ntap TreasureSeasonMenuItem\nuntil TreasureSeasonMainLayer 10\nwait 4\n" + kLookedAt;
/// The daily bonus as it opens by itself, and its Claim, with a look at each.
const std::string kClaimTheDay = "reach DailyBonusLayer 30\nwait 2\n" + kLookedAt + "tap Claim\nwait 4\n" + kLookedAt;

bool shows(const Look& look, const std::string& dialog) {
    return look.dialog == dialog;
}

/// What most features do at their first meeting: their dialog is in front at the first look, the next look has paid
/// one of `counter`, and the last has left the dialog.
void expectOpensPaysOnceAndGoes(const std::vector<Look>& looks, const std::string& dialog, const std::string& counter) {
    // The looks must be at least two. With exactly two, the second is both the paid look and the
    // last one, so the payment and the closing are checked together. A counter that the looks do
    // not hold reads -1 in both, and -1 is not -1 + 1, so a misspelled name fails here.
    EXPECT_TRUE(shows(looks.front(), dialog)) << looks.front().dialog;
    EXPECT_EQ(looks[1][counter], looks.front()[counter] + 1) << counter << " is paid once";
    EXPECT_FALSE(shows(looks.back(), dialog)) << dialog << " can be left";
}

// The order of the entries matters: plan walks the table from the top and joins the scripts of all
// that are due into one launch, so entries that can fall together must stand in the order in which
// the game shows them. The looks of an entry must count those inside the shared strings too:
// kClaimTheDay holds two and kToTheSeason one. A wrong count would hand the entries after it the
// wrong looks.
const std::vector<Meeting>& meetings() {
    using When = Meeting::When;
    using Often = Meeting::Often;
    // Launches keep pointers to these entries, also in launches_, so the table is built once and
    // must not change afterwards.
    static const std::vector<Meeting> table = {
        {.name = kFirstLaunch,
         .byDay = 0,
         .due = [](const JourneyDay& now) { return now.met.empty(); },
         .script = "until GameLayer 30\nautoplay\n" + kBackFromWin + "wait 3\n" + kLookedAt + "wait 10\n" + kLookedAt,
         .looks = 2,
         .check =
             [](const Look&, const std::vector<Look>& looks, const std::string& out) {
                 // Level 2 as the current level means that level 1 was won.
                 EXPECT_EQ(looks[1]["level"], 2);
                 EXPECT_EQ(out.find("DailyBonusLayer"), std::string::npos) << "the first launch below level 10";
                 EXPECT_EQ(looks[1]["bonusReady"], 1) << "though one waits";
                 return true;
             }},
        {.name = "the crown rush's week is over, and what it left is paid once",
         .byDay = 7,
         .due =
             [](const JourneyDay& now) {
                 // rushOver must be exactly 0 in the last look. A look without that number reads
                 // -1 and does not make this due.
                 return now.day >= kRushOverDay && now.met.contains(kCrownsFull) && now.last["rushOver"] == 0;
             },
         .script = "reach ClaimRewardsLayer 30\nwait 2\n" + kLookedAt + "tree\ntap Claim\nwait 4\n" + kLookedAt,
         .looks = 2,
         .check =
             [](const Look& before, const std::vector<Look>& looks, const std::string& out) {
                 EXPECT_TRUE(shows(looks[0], "ClaimRewardsLayer")) << looks[0].dialog;
                 EXPECT_NE(out.find("The crown rush is over."), std::string::npos);
                 // What is compared with is the last look of the launch before, not the look of an
                 // earlier meeting in this launch. It holds because no entry that can be due
                 // together with this one stands above it; a paying entry placed before it would
                 // raise the coins too.
                 EXPECT_GT(looks[0]["coins"], before["coins"]) << "paid as it shows";
                 EXPECT_EQ(looks[0]["rushOver"], 1);
                 EXPECT_EQ(looks[1]["coins"], looks[0]["coins"]) << "its Claim pays nothing more";
                 EXPECT_FALSE(shows(looks[1], "ClaimRewardsLayer"));
                 return true;
             }},
        {.name = "the eighth claim of the daily bonus opens the month's first gift, which its own Claim closes",
         .byDay = 7,
         .often = Often::Daily,
         .due =
             [](const JourneyDay& now) {
                 // With a claim on each day from day 0 on, seven are made by the end of day 6, and
                 // the first launch of day 7 makes the eighth.
                 return now.launchesToday == 0 && now.last["bonusClaims"] == kBeforeMonthlyGift;
             },
         // The gift's Claim stands over the day's.
         .script = kClaimTheDay + "tap 240 204\nwait 4\n" + kLookedAt,
         .looks = 3,
         .check =
             [](const Look&, const std::vector<Look>& looks, const std::string&) {
                 // The first two looks come from kClaimTheDay, the third from after the tap on the
                 // gift's Claim.
                 EXPECT_EQ(looks[1]["bonusClaims"], kBeforeMonthlyGift + 1);
                 EXPECT_EQ(looks[1]["monthly"], kBeforeMonthlyGift + 1) << "the day credits the month";
                 EXPECT_TRUE(shows(looks[1], "DailyBonusLayer")) << "the gift waits for its Claim";
                 // The gift is paid with the day; its Claim only flies it.
                 EXPECT_EQ(looks[2]["coins"], looks[1]["coins"]);
                 EXPECT_FALSE(shows(looks[2], "DailyBonusLayer"));
                 return true;
             }},
        {.name = kDailyBonus,
         .byDay = 0,
         .often = Often::Daily,
         // The look of the day before is a day old.
         .due =
             [](const JourneyDay& now) {
                 // The very first launch is left out by the empty met, and the eighth claim
                 // belongs to the entry above, or both would try to make it. Later launches of a
                 // day trust bonusReady: on day 0 the first launch ends with 1, so the second one
                 // claims.
                 return !now.met.empty() && now.last["bonusClaims"] != kBeforeMonthlyGift &&
                        (now.launchesToday == 0 || now.last["bonusReady"] == 1);
             },
         .script = kClaimTheDay,
         .looks = 2,
         .check =
             [](const Look&, const std::vector<Look>& looks, const std::string&) {
                 expectOpensPaysOnceAndGoes(looks, "DailyBonusLayer", "bonusClaims");
                 EXPECT_EQ(looks[1]["bonusReady"], 0);
                 return true;
             }},
        {.name = kWelcomeBack,
         .byDay = 17,
         .due =
             [](const JourneyDay& now) {
                 // Within the first kDays days this cannot be true; only the return after the week
                 // away goes past them.
                 return now.day > NewPlayerJourney::kDays && now.last["level"] > kWelcomeBackLevel;
             },
         .script = "reach WelcomeBackAlert 30\nwait 2\n" + kLookedAt + "tap 240 400\nwait 3\n" + kLookedAt,
         .looks = 2,
         .check =
             [](const Look&, const std::vector<Look>& looks, const std::string&) {
                 EXPECT_TRUE(shows(looks[0], "WelcomeBackAlert")) << looks[0].dialog;
                 EXPECT_GT(looks[1]["coins"], looks[0]["coins"]);
                 EXPECT_GT(looks[1]["lastLaunch"], looks[0]["lastLaunch"]) << "the absence is over";
                 EXPECT_FALSE(shows(looks[1], "WelcomeBackAlert"));
                 return true;
             }},
        {.name = "after a restart the welcome back pays no more",
         .byDay = 17,
         .due = [](const JourneyDay& now) { return now.met.contains(kWelcomeBack); },
         .script = "wait 6\n" + kLookedAt + "home 30\n" + kLookedAt,
         .looks = 2,
         .check =
             [](const Look& before, const std::vector<Look>& looks, const std::string&) {
                 EXPECT_FALSE(shows(looks[0], "WelcomeBackAlert"));
                 EXPECT_EQ(looks[0]["welcomeBack"], 0);
                 // Equal coins can be asked for only because nothing else pays in this launch: the
                 // day's bonus was claimed in the launch that met the welcome back.
                 EXPECT_EQ(looks[1]["coins"], before["coins"]);
                 return true;
             }},
        {.name = "the missions open by themselves the next day, and pay its login once",
         .byDay = 7,
         .often = Often::Daily,
         .due =
             [](const JourneyDay& now) {
                 // The launch that first met the missions has already been counted in its day, so
                 // a day's first launch is at the earliest on the day after. The return day is
                 // left out.
                 return now.launchesToday == 0 && now.met.contains(kMissionsOpen) && now.day < NewPlayerJourney::kDays;
             },
         .script = "reach MissionAlert 30\nwait 2\n" + kLookedAt + "tree\ntap Claim\nwait 4\n" + kLookedAt +
                   "back\nwait 2\n" + kLookedAt,
         .looks = 3,
         .check =
             [](const Look& before, const std::vector<Look>& looks, const std::string& out) {
                 expectOpensPaysOnceAndGoes(looks, "MissionAlert", "missions");
                 // The count from the launch before must still be there, which shows that the
                 // claim was saved across the restart and the change of day.
                 EXPECT_EQ(looks[0]["missions"], before["missions"]) << "what was claimed stays claimed";
                 EXPECT_NE(out.find("Days to log in"), std::string::npos);
                 EXPECT_GT(looks[1]["missionMedals"], looks[0]["missionMedals"]);
                 return true;
             }},
        {.name = "the crown rush's first step, from its button",
         .byDay = 0,
         .due = [](const JourneyDay& now) { return !now.met.empty(); },
         // The first step stands at the bottom, on the right.
         .script = "home 30\ntap VaridAridMenuItem\nwait 2\n" + kLookedAt + "tap 416 74\nwait 3\n" + kLookedAt +
                   "back\nwait 2\n" + kLookedAt,
         .looks = 3,
         .check =
             [](const Look&, const std::vector<Look>& looks, const std::string&) {
                 EXPECT_TRUE(shows(looks[0], "VaridAridAlert")) << looks[0].dialog;
                 // This is the first step of all, so the count is known and not only its growth.
                 EXPECT_EQ(looks[1]["crownSteps"], 1);
                 EXPECT_GT(looks[1]["coins"], looks[0]["coins"]);
                 EXPECT_EQ(looks[2].dialog, "null") << "the dialog can be left";
                 return true;
             }},
        {.name = "from level 10 the season pass's button shows when it opens",
         .byDay = 0,
         .due = [](const JourneyDay& now) { return now.last["level"] >= 10; },
         .script = "home 30\ntap TreasureSeasonMenuItem\nwait 1\n" + kLookedAt + "tree\nback\nwait 1\n" + kLookedAt,
         .looks = 2,
         .check =
             [](const Look&, const std::vector<Look>& looks, const std::string& out) {
                 // Below level 40 the button leads to this poster, while kToTheSeason expects the
                 // same button to lead to the season's screen.
                 EXPECT_TRUE(shows(looks[0], "EventPosterAlert")) << looks[0].dialog;
                 EXPECT_NE(out.find("MainMenuLayer/Button/button_treasureSeason_2.png"), std::string::npos);
                 EXPECT_NE(out.find("The Season Pass opens at level 40."), std::string::npos);
                 EXPECT_EQ(looks[1].dialog, "null");
                 return true;
             }},
        {.name = "the balloon flies by itself once its videos open, and its video pays its gift",
         .byDay = 1,
         .due = [](const JourneyDay& now) { return now.last["level"] > kBalloonLevel; },
         // It enters from beyond an edge.
         .script = "home 30\nuntil BalloonVideoAdMenuItem 40\nwait 5\ntap BalloonVideoAdMenuItem\nwait 2\n" +
                   kLookedAt + "tap Open\nwait 8\ntap Claim\nwait 3\n" + kLookedAt,
         .looks = 2,
         .check =
             [](const Look&, const std::vector<Look>& looks, const std::string&) {
                 // On day 1 the levels end at 21, which is the first level past kBalloonLevel. The
                 // meeting can still come that day, because playNext goes on launching while a
                 // meeting is due, even with no level left to play.
                 expectOpensPaysOnceAndGoes(looks, "BalloonVideoAlert", "balloons");
                 return true;
             }},
        // The screen opens on the level reached, whose free card stands at the table's top on the left, and shows its
        // reward before its Claim pays it; a golden card would offer the ticket.
        {.name = kCardClaimed,
         .byDay = 4,
         .due = [](const JourneyDay& now) { return now.met.contains(kLevelUp); },
         .script = kToTheSeason + "tap 132 470\nwait 4\ntap Claim\nwait 4\n" + kLookedAt + "home 30\n" + kLookedAt,
         .looks = 3,
         .check =
             [](const Look&, const std::vector<Look>& looks, const std::string&) {
                 // This look is the one inside kToTheSeason, taken before the card is tapped.
                 EXPECT_EQ(looks[0].scene, "TreasureSeasonMainLayer");
                 EXPECT_EQ(looks[1]["cards"], looks[0]["cards"] + 1);
                 EXPECT_EQ(looks[2].scene, "MainMenuLayer") << "the screen can be left";
                 return true;
             }},
        {.name = "after a restart the card is still paid, and offered no more",
         .byDay = 4,
         .due = [](const JourneyDay& now) { return now.met.contains(kCardClaimed); },
         .script = kToTheSeason + "home 30\n",
         .looks = 1,
         .check =
             [](const Look& before, const std::vector<Look>& looks, const std::string&) {
                 // The look before was taken on the map in an earlier launch, so equal numbers
                 // mean that the card's payment was kept and not made again.
                 EXPECT_EQ(looks[0]["cards"], before["cards"]);
                 EXPECT_EQ(looks[0]["coins"], before["coins"]);
                 return true;
             }},
        {.name = "the lucky wheel opens by itself once its videos open, and a video spins it",
         .byDay = 1,
         .when = When::AfterWin,
         .due = [](const JourneyDay& now) { return now.last["level"] == kWheelLevel; },
         .script = "reach VideoSpinAlert 40\nwait 1\n" + kLookedAt + "tap Watch\nwait 9\ntap Claim\nwait 2\n" +
                   kLookedAt + "back\nwait 2\n" + kLookedAt,
         .looks = 3,
         .check =
             [](const Look&, const std::vector<Look>& looks, const std::string&) {
                 // Being due at exactly level 15 means that level 15 is about to be played, since
                 // the last look shows the current level and not the last one won. After a loss
                 // the level is still 15 and the meeting is due again.
                 expectOpensPaysOnceAndGoes(looks, "VideoSpinAlert", "spins");
                 return true;
             }},
        {.name = kSeasonOpened,
         .byDay = 3,
         .when = When::AfterWin,
         .due = [](const JourneyDay& now) { return now.last["level"] == kSeasonLevel; },
         .script = "reach EventPosterAlert 40\nwait 1\n" + kLookedAt +
                   "tap Continue\nuntil TreasureSeasonMainLayer 10\nwait 3\n" + kLookedAt + "back\nwait 2\n" +
                   kLookedAt,
         .looks = 3,
         .check =
             [](const Look&, const std::vector<Look>& looks, const std::string&) {
                 EXPECT_TRUE(shows(looks[0], "EventPosterAlert")) << looks[0].dialog;
                 EXPECT_EQ(looks[1].scene, "TreasureSeasonMainLayer");
                 EXPECT_EQ(looks[2].scene, "MainMenuLayer") << "the screen can be left";
                 return true;
             }},
        {.name = kLevelUp,
         .byDay = 4,
         .when = When::AfterWin,
         .due = [](const JourneyDay& now) { return now.met.contains(kSeasonOpened) && now.last["seasonLevel"] == 0; },
         .script = "wait 8\n" + kLookedAt,
         .looks = 1,
         // Not every win fills a level.
         .check =
             [](const Look&, const std::vector<Look>& looks, const std::string&) {
                 // Returning before any expectation leaves the meeting unmet without a failure, so
                 // it is due again with the next win. Its due condition holds as long as the last
                 // look shows season level 0.
                 if (looks[0]["seasonLevel"] < 1) return false;
                 EXPECT_EQ(looks[0].scene, "TreasureSeasonMainLayer");
                 return true;
             }},
        {.name = kCrownsFull,
         .byDay = 6,
         .when = When::AfterWin,
         .due = [](const JourneyDay& now) { return now.last["level"] == kCrownsLevel; },
         // The next step's Claim stands above the first's stamp.
         .script = "reach VaridAridAlert 40\nwait 2\n" + kLookedAt + "tap 416 188\nwait 3\n" + kLookedAt +
                   "back\nwait 2\n" + kLookedAt,
         .looks = 3,
         .check =
             [](const Look&, const std::vector<Look>& looks, const std::string&) {
                 // The missions below are due at the same level, so one win brings both. This
                 // script runs first and has to leave its dialog before theirs begins.
                 expectOpensPaysOnceAndGoes(looks, "VaridAridAlert", "crownSteps");
                 EXPECT_EQ(looks[0]["crowns"], kCrownsLevel);
                 EXPECT_GT(looks[1]["coins"], looks[0]["coins"]);
                 return true;
             }},
        {.name = kMissionsOpen,
         .byDay = 6,
         .when = When::AfterWin,
         .due = [](const JourneyDay& now) { return now.last["level"] == kCrownsLevel; },
         .script = "reach MissionAlert 40\nwait 2\n" + kLookedAt + "tree\ntap Claim\nwait 4\n" + kLookedAt +
                   "back\nwait 2\n" + kLookedAt,
         .looks = 3,
         .check =
             [](const Look&, const std::vector<Look>& looks, const std::string& out) {
                 // When the crown rush was met in the same launch, these looks are the three after
                 // its own.
                 expectOpensPaysOnceAndGoes(looks, "MissionAlert", "missions");
                 EXPECT_EQ(looks[0]["level"], kCrownsLevel + 1);
                 EXPECT_NE(out.find("Days to log in"), std::string::npos);
                 EXPECT_GT(looks[1]["missionMedals"], looks[0]["missionMedals"]);
                 return true;
             }},
    };
    return table;
}

}  // namespace

// A number that is not in the look reads -1, so it can be told from a real 0. Before the first
// launch has been recorded, conditions on now.last get -1 unless it was given numbers beforehand.
long long Look::operator[](const std::string& name) const {
    const auto found = numbers.find(name);
    return found == numbers.end() ? -1 : found->second;
}

// A look takes two lines of the output: the one that starts with the scene, and the line after it.
// Both are searched together, so a number may stand in either. Output that ends early gives a last
// look with what was printed of it.
std::vector<Look> looksIn(const std::string& out) {
    static const std::regex text(R"re("(scene|dialog)": "?(\w+)"?)re");
    static const std::regex number(R"re("(\w+)": (-?\d+))re");
    std::vector<Look> looks;
    std::size_t at = 0;
    // The search goes on from the end of the look's first line, so the same look is not found
    // twice.
    for (std::size_t line = out.find(R"({"scene")"); line != std::string::npos; line = out.find(R"({"scene")", at)) {
        at = out.find('\n', line);
        const std::size_t end = out.find('\n', at + 1);
        const std::string both = out.substr(line, end - line);
        Look look;
        // The quotes are optional in the pattern, so a dialog printed as a bare null is stored as
        // the text "null", which some checks compare with.
        for (std::sregex_iterator it(both.begin(), both.end(), text), last; it != last; ++it)
            ((*it)[1] == "scene" ? look.scene : look.dialog) = (*it)[2];
        for (std::sregex_iterator it(both.begin(), both.end(), number), last; it != last; ++it)
            look.numbers[(*it)[1]] = std::stoll((*it)[2]);
        looks.push_back(std::move(look));
    }
    return looks;
}

// Day 1 and minute 560, the third launch of that day, give 2027-01-05, 09:20 UTC.
std::string Launch::time() const {
    return driverTime(kFirstDay + static_cast<std::time_t>(day) * 86400 + minute * 60);
}

NewPlayerJourney::NewPlayerJourney(std::string data, std::string host, Runs runs)
    : data_(std::move(data)), host_(std::move(host)), runs_(std::move(runs)) {}

// The data directory is a parameter, so the options of a launch can be made for another directory
// than the journey's own.
std::string NewPlayerJourney::optionsFor(const Launch& launch, const std::string& data) const {
    return "--seed " + std::to_string(launch.seed) + " --time " + launch.time() + " --host " + host_ + " --data " +
           data;
}

// Changes nothing, so its result can be thrown away, as playNext does when a day is over. The seed
// grows by one with each recorded launch, so the same launch planned again gets the same seed.
Launch NewPlayerJourney::plan() const {
    Launch launch{.day = now_.day,
                  .minute = kFirstMinute + now_.launchesToday * kMinutesBetween,
                  .seed = kNewPlayerChance + static_cast<int>(launches_.size())};
    // The first launch opens on level 1.
    std::string script = launches_.empty() ? "" : kToTheMap;
    for (const Meeting& meeting : meetings()) {
        // The key is asked for with the current day. That lets a daily meeting come back the next
        // day, while one that was met today stays out.
        if (meeting.when == Meeting::When::BeforeLevel && !now_.met.contains(meeting.key(now_.day)) &&
            meeting.due(now_)) {
            launch.meetings.push_back(&meeting);
            script += meeting.script;
        }
    }
    // A launch that meets a feature before a level plays none, so that a kill in it finds nothing but the feature.
    const int level = static_cast<int>(now_.last["level"]);
    // The day is compared first because kTargets has entries only for the first kDays days, and
    // the return day lies past them. On day 1 the target is 21: at level 20 one more level is
    // played, and at level 21 none.
    if (launch.meetings.empty() && now_.day < kDays && level < kTargets[now_.day]) {
        launch.level = level;
        script += kStartLevel;
        std::string afterWin;
        for (const Meeting& meeting : meetings()) {
            // Whether a meeting follows the win is decided before the level is played, from the
            // look of the launch before.
            if (meeting.when == Meeting::When::AfterWin && !now_.met.contains(meeting.key(now_.day)) &&
                meeting.due(now_)) {
                launch.meetings.push_back(&meeting);
                afterWin += meeting.script;
            }
        }
        // With a meeting due the script has to wait for the success screen; without one it can
        // leave a won or a lost level alike.
        script += afterWin.empty() ? kLeaveLevel : kBackFromWin + afterWin;
    }
    // This closing look becomes now_.last, on which the next plan rests. It belongs to no meeting
    // and is not counted in their looks.
    launch.script = script + "home 30\n" + kLook;
    return launch;
}

// A daily meeting's key may carry more than its name, so a key that starts with the name counts as
// met, on whatever day. No name may therefore be the beginning of another, or meeting the longer
// one would hide that the shorter was missed.
std::vector<std::string> NewPlayerJourney::unmet() const {
    std::vector<std::string> names;
    for (const Meeting& meeting : meetings()) {
        const bool met =
            std::ranges::any_of(now_.met, [&](const std::string& key) { return key.starts_with(meeting.name); });
        if (!met) names.push_back(meeting.name);
    }
    return names;
}

// Plays at most one launch, and returns false once the days are used up. Days on which nothing is
// left to do are passed over in the loop.
bool NewPlayerJourney::playNext(const std::function<void(const Launch&)>& before) {
    while (now_.day < kAllDays) {
        // The limit also ends a day on which a level is lost again and again or a due meeting
        // never happens; without it such a day would not end.
        const bool dayDone = now_.launchesToday >= kLaunchesPerDay;
        Launch launch = plan();
        if (!dayDone && (launch.level > 0 || !launch.meetings.empty())) {
            if (before) before(launch);
            // The index given to runs_ is that of this launch, counted from 0, because record adds
            // it to launches_ only afterwards.
            lastRun_ = runs_ ? runs_(launches_.size(), launch) : drive(launch.script, optionsFor(launch, data_));
            record(launch);
            return true;
        }
        // The player is away until the next day, or until the return after a week.
        now_.day = now_.day + 1 == kDays ? kReturnDay : now_.day + 1;
        // Besides the limit, several due conditions rely on 0 here to know the first launch of a
        // day.
        now_.launchesToday = 0;
    }
    return false;
}

// Must run once for each launch played, after lastRun_ is set. The meetings take their looks from
// the front in the order of the scripts. The second launch of day 0, for example, meets the daily
// bonus and the crown rush's button: looks 0 and 1 go to the first, 2 to 4 to the second, and the
// sixth closes the launch.
void NewPlayerJourney::record(const Launch& launch) {
    launches_.push_back(launch);
    ++now_.launchesToday;
    const std::vector<Look> looks = looksIn(lastRun_.out);
    // A copy for the checks, since now_.last is replaced at the end.
    const Look before = now_.last;
    // Only a whole line counts as a loss, so both a line within the output and one at its very
    // start are looked for.
    const bool lost = lastRun_.out.find("\nlost\n") != std::string::npos || lastRun_.out.starts_with("lost\n");
    // A level lost before its meetings leaves them for the next launch; the other meetings must have run.
    std::size_t at = 0;
    for (const Meeting* meeting : launch.meetings) {
        if (meeting->when == Meeting::When::AfterWin && lost) break;
        SCOPED_TRACE(std::string("day ") + std::to_string(launch.day) + " " + launch.time() + ": " + meeting->name);
        // Too few looks mean that the script stopped on the way. The meetings after this one have
        // none left either, so the loop ends with a single failure.
        if (at + meeting->looks > looks.size()) {
            ADD_FAILURE() << "it did not come to its end: " << lastRun_.errors;
            break;
        }
        const std::vector<Look> itsLooks(looks.begin() + at, looks.begin() + at + meeting->looks);
        at += meeting->looks;
        // A failed expectation does not keep the meeting from counting as met, since the check
        // still returns true. The failure is thus reported once and not again in each later
        // launch.
        const bool happened = meeting->check(before, itsLooks, lastRun_.out);
        if (!happened) continue;
        // A daily meeting comes back after its byDay, so only one that happens once is held to it.
        // For the season's opening the bound is 3: day 3 plays up to level 41, so level 40 is won
        // by then.
        if (meeting->often == Meeting::Often::Once) {
            EXPECT_LE(launch.day, meeting->byDay) << "it came late";
        }
        now_.met.insert(meeting->key(launch.day));
        // The five characters from position 11 are the hours and minutes, after a date of ten
        // characters and the one that follows it.
        calendar_ += "day " + std::to_string(launch.day) + ", " + launch.time().substr(11, 5) + ", level " +
                     std::to_string(itsLooks.front()["level"]) + ": " + meeting->name + "\n";
    }
    // After a loss the script may have waited in vain for what only a win shows, so its errors do
    // not count.
    if (!lost && !lastRun_.errors.empty()) ADD_FAILURE() << launch.time() << ": " << lastRun_.errors;
    // A run without any look leaves the old state, and the next launch is planned from that.
    if (!looks.empty()) now_.last = looks.back();
}

}  // namespace plumvale
