/*
 * Plays a race event through the calls a game session makes and checks its opening times, rounds,
 * rewards and opponents. A round runs from joinNextRace() through won levels to checkRaceStatus(),
 * which settles it, and claimReward(), which moves a won race on. The tests steer the clocks
 * themselves, and opponents advance by server time, so tests that need them to move over hours
 * call fetchServerTime() first. Several relaunch or restart between steps, to see that the race
 * carries on from where it was.
 */
#include "core/time/VTDate.h"
#include "liveops/LiveOpsTest.h"
#include "liveops/common/Lookup.h"
#include "support/ClockOffsets.h"
#include "support/DamagedSave.h"

namespace plumvale {
namespace {

constexpr char kRaceFile[] = "racechallenge";

class Race : public LiveOpsTest {
protected:
    Race() { reachLevel(81); }

    // Looked up through the user on each call, so tests can go on using race() and round() after a
    // relaunch without holding a pointer from before it.
    RaceChallenge* race() { return user()->getRaceChallenge(); }
    RaceRound* round() { return race()->getRaceRound(); }
    // checkActive() has to come first, since it is what opens an event that has fallen due;
    // isActive() only tells the state.
    bool opens() {
        race()->checkActive();
        return race()->isActive();
    }

    // Starts a race of the given type, whatever the calendar would choose, and enters its first
    // round. Tests also call it to start over while a round is still running.
    void join(RaceType type) {
        race()->activeNewRace(deviceNow(), RaceChallenge::getEventEndTime(), type);
        race()->joinNextRace();
    }

    /// No time passes, so the opponents get to play only once.
    void winRound() {
        winLevels(round()->getGoalLevels());
        race()->checkRaceStatus();
        ASSERT_EQ(race()->getStatus(), RaceStatus::Won);
    }
};

TEST_F(Race, OpensOnSaturdayUntilLocalMondayAndThenAlternatesOnFridays) {
    // POSIX notation with the sign reversed: a zone five hours behind UTC.
    Clock::setTimeZone("<-05>5");
    race()->checkActive();
    // The time left stops one second short of midnight, so the added second lands on Monday.
    EXPECT_EQ((VTDate() + race()->getRemainSeconds() + 1).getString(), "2026-12-28 00:00:00");
    const RaceType first = race()->getRaceType();

    race()->didFinished();
    EXPECT_EQ((VTDate() + race()->getNextOpenRemainSeconds()).getString(), "2027-01-01 08:00:00");
    // From Saturday 26 December, five days reach Thursday, still closed; the sixth is Friday 1
    // January, past 08:00.
    for (int day = 1; day <= 6; ++day) {
        skip(kDay);
        race()->checkActive();
        EXPECT_EQ(race()->isActive(), day == 6) << day;
    }
    EXPECT_NE(race()->getRaceType(), first);
}

TEST_F(Race, AFirstRaceDoesNotWaitForTheWeekend) {
    skip(3 * kDay);
    race()->checkActive();
    // Three days after Saturday it is Tuesday, and the race opens at once for the five and a half
    // days left, not at Friday's opening.
    EXPECT_NEAR(race()->getRemainSeconds(), 5 * kDay + 12 * kHour, 1);
}

TEST_F(Race, OneFinishedOnADeviceFastOrSlowOpensOnlyTheNextWeek) {
    fetchServerTime();
    expectOneEventAWeekOnEachClock({.opens = [this] { return opens(); },
                                    .finish = [this] { race()->didFinished(); },
                                    .restart = [] { restart(); },
                                    .daysToOpening = 4});
}

TEST_F(Race, ThreeWonRoundsPayOnceEachAndEndTheEvent) {
    join(RaceType::Boat);
    int prizes = 0;
    for (int roundID = 1; roundID <= RaceCfg::kMaxRound; ++roundID) {
        EXPECT_EQ(race()->displayRoundID(), roundID);
        // Round 1 was already entered by join(), so there this call must change nothing; in later
        // rounds it is what enters the round.
        race()->joinNextRace();
        winRound();
        race()->joinNextRace();
        ASSERT_EQ(round()->getRoundID(), roundID) << "the reward has to be claimed first";

        prizes += round()->getRaceRoundCfg()->getRewardBox(1)->getRewards().front()->getCount();
        race()->claimReward();
        // The second claim, after a relaunch, must add nothing: the coins have to equal the
        // running sum of first-place prizes.
        relaunch();
        race()->claimReward();
        EXPECT_EQ(coins(), prizes);
    }
    EXPECT_EQ(race()->getStatus(), RaceStatus::Over);
}

TEST_F(Race, AWinWithoutABoxOrARoundConfigurationAdvancesWithoutPay) {
    configure(R"({"RaceChallengeCfg_1": [{"Round": 1, "Levels": 8}, {"Round": 2, "Levels": 8}]})");
    join(RaceType::Boat);
    winRound();
    race()->claimReward();
    EXPECT_EQ(race()->getStatus(), RaceStatus::Open);

    race()->joinNextRace();
    winRound();
    restart();
    // The rounds vanish only after the win is recorded, so the claim meets a won round without
    // configuration and must still move on from it.
    configure(R"({"RaceChallengeCfg_1": []})");
    race()->claimReward();
    EXPECT_EQ(race()->getStatus(), RaceStatus::Open);
    EXPECT_EQ(coins(), 0);
}

TEST_F(Race, AFailureSendsABalloonBackButNotABoat) {
    // Levels left after two wins and a failure. The alert carries the difference: 0 lost for the
    // boat, 2 for the balloon.
    for (const auto& [type, levels] : {std::pair{RaceType::Boat, 2}, {RaceType::Balloon, 0}}) {
        join(type);
        winLevels(2);
        race()->levelFail(false);
        relaunch();
        RacePlayer* you = round()->getRacePlayerYou();
        EXPECT_EQ(you->getLevels(), levels);
        EXPECT_EQ(you->getLevelsFailbackAlert(), 2 - levels);
        // Pending for the boat as well, though it lost nothing, until synAlert() marks it as seen.
        EXPECT_FALSE(you->isSynedAlert());
        you->synAlert();
        EXPECT_TRUE(you->isSynedAlert());
    }
}

TEST_F(Race, OpponentsPlayOnServerTimeOnlyAndALostRoundCanBeRacedAgain) {
    join(RaceType::Boat);
    skip(2 * kHour);
    race()->checkLevelProgress();
    EXPECT_TRUE(round()->isSynedAlert()) << "nobody has moved";

    fetchServerTime();
    for (int visit = 0; visit < 100 && race()->isInRaceRound(); ++visit) {
        skip(5 * kHour);
        // Takes back the wall time just skipped, so the device's date stands still and only the
        // server's time can move the opponents. The limit of 100 visits turns opponents that never
        // finish into a failed assertion instead of an endless loop.
        Clock::shiftWall(-5 * kHour);
        relaunch();
        race()->checkLevelProgress();
    }
    race()->checkRaceStatus();
    ASSERT_EQ(race()->getStatus(), RaceStatus::Lost);
    // The player won no level here, so these three places belong to opponents.
    for (int place = 1; place <= 3; ++place) EXPECT_TRUE(round()->getRacePlayerRanking(place)->isFinished());
    EXPECT_TRUE(round()->hasNewPlayerFinishedAlert());

    // A lost round needs no claim, and joining again repeats round 1 instead of advancing.
    race()->joinNextRace();
    EXPECT_TRUE(race()->isInRaceRound());
    EXPECT_EQ(round()->getRoundID(), 1);
}

// An opponent's last level ended at a time of the server's clock. One saved before any server answers, or below zero,
// is none: the opponent has played nothing since, rather than every level since 1970; one that the server gave does
// count.
TEST_F(Race, AnOpponentWhoseLastLevelEndedBeforeAnyServerAnswersHasPlayedNothingSince) {
    fetchServerTime();
    join(RaceType::Boat);
    const SavedFiles saved({kRaceFile});
    const double hoursAgo = *serverNow() - 10 * kHour;
    const std::pair<std::string, bool> rows[] = {{"-5", false}, {"1.5", false}, {std::to_string(hoursAgo), true}};
    for (const auto& [ended, plays] : rows) {
        SCOPED_TRACE(ended);
        // Each row starts from the save made just after joining, or levels played in an earlier
        // row would count in this one.
        saved.restore();
        // The first opponent, after the player's own track.
        relaunchWithSavedValue(kRaceFile, {"9", "3", "1", "a"}, ended, Backup::DamagedToo);
        race()->checkLevelProgress();
        EXPECT_EQ(round()->getRacePlayer(RaceRound::kPlayerTrack + 1)->getLevels() > 0, plays);
    }
}

TEST_F(Race, ARacerWhoDrawsLevelDoesNotPass) {
    for (int seed = 0; seed < 20; ++seed) {
        Random::shared().seed(seed);
        join(RaceType::Boat);
        // Uses up the one turn that opponents get while no time passes, so the count taken next
        // still holds when the player completes a level.
        race()->levelFail(false);
        // getLevels serves as the condition, so anyone above zero counts. With two such opponents
        // the player's first level at best draws level with them, and must rank third.
        const int ahead = std::ranges::count_if(round()->getRankingPlayers(), &RacePlayer::getLevels);
        race()->levelCompleted(false);
        EXPECT_EQ(round()->getRacePlayerYou()->getRanking(), ahead + 1);
    }
}

TEST_F(Race, OpponentsCatchUpByTheirAbility) {
    using enum RacePlayerAbility;
    // The same absence is worth less to an opponent further along: 2500 seconds give an expert 2
    // levels from level 2 but 1 from level 4. A negative absence puts the last level in the future
    // and gives none.
    const struct {
        RacePlayerAbility ability;
        int levels;
        int secondsAway;
        int played;
    } cases[] = {{Expert, 2, 1000, 0}, {Expert, 2, 2500, 2},  {Expert, 4, 2500, 1},     {Expert, 4, 3700, 2},
                 {Pro, 0, -5000, 0},   {Bad, 0, 3 * kDay, 3}, {Expert, 0, 3 * kDay, 25}};
    fetchServerTime();
    for (const auto& [ability, levels, secondsAway, played] : cases) {
        EXPECT_EQ(PlayerAbilityCfg::getLevelNumFromEndedTime(deviceNow() - secondsAway, ability, levels, 10), played)
            << secondsAway;
    }
    // An end time of zero means no level on record, not an absence since 1970.
    EXPECT_EQ(PlayerAbilityCfg::getLevelNumFromEndedTime(0, Expert, 0, 10), 0);
}

TEST_F(Race, TheFieldGrowsStrongerWithWinsAndWeakerWithLosses) {
    // Share of 2000 drawn fields that hold at least one expert. Its standard error is at most
    // about 0.011, so the tolerance of 0.03 leaves nearly three of them; the shares of 0 and 1 are
    // exact and allow no exception.
    const auto expertShare = [](int wins, int losses) {
        int fields = 0;
        for (int i = 0; i < 2000; ++i) {
            fields += listHolds(PlayerAbilityCfg::createPlayerAbility(RaceType::Balloon, wins, losses),
                                RacePlayerAbility::Expert);
        }
        return fields / 2000.0;
    };
    EXPECT_EQ(expertShare(0, 0), 0);
    EXPECT_NEAR(expertShare(1, 0), 0.115, 0.03);
    EXPECT_EQ(expertShare(2, 0), 1);
    EXPECT_NEAR(expertShare(2, 1), 0.726, 0.03);
    EXPECT_NEAR(expertShare(2, 10), 0.096, 0.03);
}

}  // namespace
}  // namespace plumvale
