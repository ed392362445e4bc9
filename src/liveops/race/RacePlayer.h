#pragma once

#include "app/AppIds.h"
#include "app/save/FileRecord.h"
#include "liveops/common/Fields.h"
#include "liveops/race/PlayerAbilityCfg.h"

namespace plumvale {

/// One racer of a round: the player, or a simulated opponent who moves only when the round asks. It also remembers what
/// the race dialog ("alert") and the hub's button ("item") last showed, so that they can animate the change.
class RacePlayer : public Coded<TrackedRecord> {
public:
    enum class PlayerType { You = 0, Simulated = 1 };

    RacePlayer() = default;
    explicit RacePlayer(VTCoder* coder) { initWithCoder(coder); }
    RacePlayer(RaceType raceType, int roundID, PlayerType playerType);

    RaceType getRaceType() const { return raceType_; }
    int getRoundID() const { return roundID_; }
    PlayerType getPlayerType() const { return playerType_; }
    /// The player's own come from the profile.
    AvatarID getAvatarID() const;
    FrameID getFrameID() const;

    int getRaceTrackID() const { return raceTrackID_; }
    void setRaceTrackID(int trackID) { assign(raceTrackID_, trackID); }
    RacePlayerAbility getAbility() const { return ability_; }
    void setAbility(RacePlayerAbility ability) { assign(ability_, ability); }
    int getGoalLevels() const { return goalLevels_; }
    void setGoalLevels(int levels) { goalLevels_ = levels; }
    int getRanking() const { return now_.ranking; }
    void setRanking(int ranking) { assign(now_.ranking, ranking); }
    int getLevels() const { return now_.levels; }
    bool isFinished() const { return finished_; }

    /// The player has ended a level; an opponent plays one of its own, at most every few minutes unless forced.
    /// This and `checkLevelProgress` say whether the racer moved.
    bool levelEnded(bool failed, bool force);
    /// An opponent plays the levels that it had time for while the player was away.
    bool checkLevelProgress();
    /// Applies one result. A failure costs a boat nothing and sends a balloon back to the start.
    bool doLevelEnded(bool failed, int goal);

    int getLevelsDisplayAlert() const { return shownInAlert_.levels; }
    int getRankingDisplayAlert() const { return shownInAlert_.ranking; }
    /// The greatest height from which a balloon has fallen since the dialog last showed it.
    int getLevelsFailbackAlert() const { return levelsFailbackAlert_; }
    bool isSynedAlert() const { return shownInAlert_ == now_ && levelsFailbackAlert_ == 0; }
    void synAlert();

    int getLevelsDisplayItem() const { return shownInItem_.levels; }
    int getRankingDisplayItem() const { return shownInItem_.ranking; }
    bool isSynedItem() const { return shownInItem_ == now_; }
    void synItem() { assign(shownInItem_, now_); }

private:
    struct Standing {
        int levels = 0;
        int ranking = 0;
        bool operator==(const Standing&) const = default;
    };

    void code(Fields& fields) override;
    bool isSimulated() const { return playerType_ == PlayerType::Simulated; }
    int countLevelsWhileAway() const;
    void noteServerTime();
    bool simulateLevels(int count);
    bool playOwnLevel();

    int goalLevels_ = 0;
    RaceType raceType_ = RaceType::Boat;
    int roundID_ = 1;
    PlayerType playerType_ = PlayerType::You;
    int raceTrackID_ = 1;
    AvatarID avatarID_ = 0;
    FrameID frameID_ = 0;
    bool finished_ = false;
    Standing now_;
    Standing shownInAlert_;
    Standing shownInItem_;
    int levelsFailbackAlert_ = 0;
    RacePlayerAbility ability_ = RacePlayerAbility::Normal;
    /// When the racer was last advanced, on the server's clock; 0 until that is known.
    double levelEndedTime_ = 0;
    /// When an opponent last played, on the device's clock. Not saved.
    double lastPlayTime_ = 0;
    int missLevelNum_ = 0;
};

}  // namespace plumvale
