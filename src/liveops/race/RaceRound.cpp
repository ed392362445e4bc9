/*
 * Sets up the racers of one round, moves them and decides who holds which place. levelEnded and
 * checkLevelProgress both go through advance, which lets the unfinished racers take a step and
 * then ranks them behind those already finished. Whether the round is over or won is not stored
 * but worked out from the racers' finished flags and rankings. The goal is copied into the racers,
 * so it has to be handed to them both when they are made and after a load.
 */
#include "liveops/race/RaceRound.h"

#include <algorithm>

#include "app/config/DataConfig.h"
#include "liveops/common/Lookup.h"
#include "liveops/common/SavedDomains.h"
#include "liveops/common/TakeRandom.h"
#include "liveops/race/RaceCfg.h"

namespace plumvale {
namespace {

constexpr char kCoderKeyType[] = "0";
constexpr char kCoderKeyRoundID[] = "1";
constexpr char kCoderKeyIsClaimedRewards[] = "2";
constexpr char kCoderKeyRacePlayers[] = "3";
constexpr char kCoderKeyGoalLevels[] = "4";

}  // namespace

// Without a configuration the defaults stand: boats, round 1, 10 levels. The fields are set before
// initPlayers, because the racers copy them.
RaceRound::RaceRound(RaceRoundCfg* cfg, int winNum, int loseNum) : raceRoundCfg_(cfg) {
    if (cfg) {
        type_ = cfg->getType();
        roundID_ = cfg->getRoundID();
        goalLevels_ = cfg->getLevels();
    }
    initPlayers(winNum, loseNum);
}

void RaceRound::initPlayers(int winNum, int loseNum) {
    addPlayer(RacePlayer::PlayerType::You, kPlayerTrack);
    auto abilities = PlayerAbilityCfg::createPlayerAbility(type_, winNum, loseNum);
    for (int track = kPlayerTrack + 1; track <= kTrackCount; ++track) {
        RacePlayer* opponent = addPlayer(RacePlayer::PlayerType::Simulated, track);
        // takeRandom removes what it picks, so the abilities are dealt out like cards. The list
        // must hold one for each of the four opponents.
        opponent->setAbility(takeRandom(abilities));
    }
    dataChanged();
}

RacePlayer* RaceRound::addPlayer(RacePlayer::PlayerType playerType, int track) {
    auto* player = make<RacePlayer>(type_, roundID_, playerType);
    player->setRaceTrackID(track);
    // Starting places follow the tracks, so they are distinct and the player begins in first
    // place.
    player->setRanking(track);
    player->setGoalLevels(goalLevels_);
    // Both displays are matched after the ranking is set; otherwise a new round would look as if
    // it had a change to show.
    player->synItem();
    player->synAlert();
    racePlayers_[track] = player;
    return player;
}

// Serves as the upper limit for saved level counts, here and in RacePlayer. Configurations can
// raise it above the default of 10 but not lower it, and a missing one adds nothing.
int RaceRound::mostGoalLevels() {
    int most = kDefaultGoalLevels;
    for (const RaceType type : {RaceType::Boat, RaceType::Balloon}) {
        const RaceCfg* cfg = DataConfig::shareInstance()->getRaceCfg(type);
        for (const RaceRoundCfg* round : cfg ? cfg->getRaceRoundCfgs() : std::vector<Retained<RaceRoundCfg>>{})
            most = std::max(most, round->getLevels());
    }
    return most;
}

RaceRoundCfg* RaceRound::getRaceRoundCfg() const {
    // The pointer is not saved, so a loaded round finds its configuration by type and number.
    return raceRoundCfg_ ? raceRoundCfg_.get() : DataConfig::shareInstance()->getRaceRoundCfg(type_, roundID_);
}

int RaceRound::winningPlaces() const {
    switch (type_) {
        case RaceType::Boat: return RaceRoundCfg::kRewardPlaces;
        case RaceType::Balloon: return 1;
        default: return 0;
    }
}

bool RaceRound::isFinished() const {
    const RacePlayer* you = getRacePlayerYou();
    if (you && you->isFinished()) return true;
    // Boats race on until three are home: with two opponents finished the player can still come
    // third, and a third finisher closes the round. For balloons the first finisher ends it.
    // Without the test for more than 0 places, a type with no winning places would count as
    // finished at once.
    return winningPlaces() > 0 && std::ranges::count_if(racers(), &RacePlayer::isFinished) >= winningPlaces();
}

bool RaceRound::isWin() const {
    const RacePlayer* you = getRacePlayerYou();
    // Both tests are needed. The player starts in first place without having finished, and can
    // also finish too late: with two boats home, two more may reach the goal in the same pass, and
    // one of them becomes fourth.
    return you && you->isFinished() && you->getRanking() <= winningPlaces();
}

RaceRound::Racers RaceRound::racers() const {
    Racers all;
    for (const auto& [track, player] : racePlayers_) all.push_back(player);
    return all;
}

RacePlayer* RaceRound::getRacePlayer(int trackID) const {
    return lookUp(racePlayers_, trackID);
}

// Takes the getter as a parameter, so one search serves both the real and the displayed ranking.
// If several racers match, the lowest track is returned.
RacePlayer* RaceRound::findPlayer(int (RacePlayer::*ranking)() const, int wanted) const {
    const Racers all = racers();
    const auto player = std::ranges::find(all, wanted, ranking);
    return player == all.end() ? nullptr : *player;
}

std::vector<RacePlayer*> RaceRound::getRankingPlayers() const {
    Racers ranked = racers();
    std::ranges::stable_sort(ranked, {}, &RacePlayer::getRanking);
    return ranked;
}

bool RaceRound::isSynedAlert() const {
    return std::ranges::all_of(racers(), &RacePlayer::isSynedAlert);
}

bool RaceRound::isRankingBoxDisplayChanged() const {
    return std::ranges::any_of(racers(), [this](const RacePlayer* player) {
        const int shown = player->getRankingDisplayAlert();
        // The better of the two places decides. In a boat race a move from 4 to 3 touches a paying
        // place and counts; one from 5 to 4 does not.
        return shown != player->getRanking() && std::min(shown, player->getRanking()) <= winningPlaces();
    });
}

bool RaceRound::hasNewPlayerFinishedAlert() const {
    return std::ranges::any_of(
        racers(), [](const RacePlayer* player) { return player->isFinished() && !player->isSynedAlert(); });
}

// The result is the player's own; opponents are handed it too but play by their own chances.
void RaceRound::levelEnded(bool failed, bool force) {
    advance([=](RacePlayer& player) { return player.levelEnded(failed, force); });
}

void RaceRound::checkLevelProgress() {
    advance(&RacePlayer::checkLevelProgress);
}

void RaceRound::advance(const std::function<bool(RacePlayer&)>& step) {
    // Once the round is over nobody moves, so the places that decide the reward stay as they are.
    if (isFinished()) return;
    // Those who have finished keep their places, in the order in which they arrived.
    Racers racing = racers();
    const int finishedCount = std::erase_if(racing, std::mem_fn(&RacePlayer::isFinished));
    racing = randomPlayers(racing);

    bool anyMoved = false;
    // The |= lets each racer take its step even after another has moved; || would skip the rest.
    // Several can reach the goal in the same pass.
    for (RacePlayer* player : racing) anyMoved |= step(*player);
    // With one racer already home, the other four share places 2 to 5. Those who finished in this
    // pass are still in the list, and their level count puts them ahead of the unfinished.
    if (anyMoved) checkPlayerRankings(racing, finishedCount + 1);
}

RaceRound::Racers RaceRound::randomPlayers(Racers players) {
    Racers shuffled;
    while (!players.empty()) shuffled.push_back(takeRandom(players));
    return shuffled;
}

// Places are handed out after the sort, because the old ones break ties. Racers with 5, 5 and 3
// levels who were third, second and first become second, first and third.
void RaceRound::checkPlayerRankings(Racers& players, int first) {
    // A racer who draws level does not pass the one who got there first.
    std::ranges::stable_sort(
        players, {}, [](const RacePlayer* player) { return std::pair(-player->getLevels(), player->getRanking()); });
    for (RacePlayer* player : players) player->setRanking(first++);
}

std::vector<TrackedRecord*> RaceRound::trackedParts() const {
    const Racers all = racers();
    return {all.begin(), all.end()};
}

void RaceRound::code(Fields& fields) {
    fields.known(kCoderKeyType, type_, isRaceType, RaceType::Boat, RaceType::Boat);
    fields.bounded(kCoderKeyRoundID, roundID_, 1, RaceCfg::kMaxRound, 1);
    fields.flag(kCoderKeyIsClaimedRewards, isClaimedRewards_);
    // The map is rebuilt from the track number that each racer has saved.
    fields.records(kCoderKeyRacePlayers, racePlayers_, &RacePlayer::getRaceTrackID);
    fields.bounded(kCoderKeyGoalLevels, goalLevels_, 1, mostGoalLevels(), kDefaultGoalLevels);
    if (!fields.isReading()) return;
    holdToTheRoundsGoal(fields);
    // Comes after the goal has been settled. A loaded racer has a goal of 0, and with that its
    // first completed level would finish it.
    for (RacePlayer* player : racers()) player->setGoalLevels(goalLevels_);
}

/// A round takes its goal from its configuration: another, even one that some other round asks, is not what the game
/// wrote, and a lower one would pay the round's box sooner. Where the configuration lacks the round, any goal that a
/// round asks stays, since the round's box is then none.
void RaceRound::holdToTheRoundsGoal(Fields& fields) {
    // Looks the round up by type_ and roundID_, so both must have been read by now. If the
    // configuration asks for 10 and the save holds 5, the difference is noted and 10 is used.
    const RaceRoundCfg* cfg = getRaceRoundCfg();
    if (!cfg || cfg->getLevels() == goalLevels_) return;
    fields.coder()->noteDamage(kCoderKeyGoalLevels, "is not its round's goal", std::to_string(cfg->getLevels()));
    goalLevels_ = cfg->getLevels();
}

}  // namespace plumvale
