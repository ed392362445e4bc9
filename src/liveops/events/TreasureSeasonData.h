#pragma once

#include <algorithm>
#include <set>

#include "app/save/FileRecord.h"
#include "liveops/common/TimeWindow.h"
#include "liveops/events/TreasureSeasonCfg.h"

namespace plumvale {

constexpr int kTreasureSeasonMaxLevelID = 20;
constexpr int kTreasureSeasonUnlockLevel = 40;

/// The season pass: for twenty days new levels earn medals, and medals raise the pass from level 0. Every level has a
/// free reward, and another ("pro") for a player who has bought the season's golden ticket.
class TreasureSeasonData : public Coded<TrackedRecord> {
public:
    TreasureSeasonData();

    /// Opens a season if one is due and enough levels are left to complete it.
    void checkNew();
    void openNewTreasureSeason();
    int getSeasonID() const { return seasonID_; }
    int getSeasonOpenIndex() const { return openIndex_; }
    int getSeasonOpenLevel() const { return openLevel_; }
    TreasureSeasonCfg* getTreasureSeasonCfg() const;

    int getRemainSeconds();
    bool isActive() { return getRemainSeconds() > 0 && !finished_; }
    /// True when the time is over and rewards are left to offer; with none left, it finishes the season.
    bool checkFinished();
    bool isFinished() const { return finished_; }
    /// After the claim of what the season left: those cards count as claimed, so that a golden ticket delivered later
    /// pays only its own.
    void setFinished();

    bool shouldAutoPopReminder() const { return autoPopReminder_; }
    void didAutoPopReminder() { assign(autoPopReminder_, false); }
    /// Whether a level-up waits that has something for this player to take.
    bool shouldAutoPopLevelUp() const;

    /// The medals not yet spent on level-ups, and how many of them the season's bar has shown.
    int getMedalCount() const { return medalCount_; }
    int getCurrentMedals() const { return currentMedals_; }
    void setCurrentMedals(int medals) { assign(currentMedals_, medals); }
    void addNewMedal(int count);
    /// The medals of the last win, until the hub has flown them in.
    int getNewMedalCount() const { return newMedalCount_; }
    void clearNewMedalCount() { newMedalCount_ = 0; }
    /// How many more medals would complete the pass.
    int getRequiredMedals() const;
    /// Whether a first try earns double.
    bool isDoubleMedalEnabled() const;

    int getLevelID() const { return levelID_; }
    int getNextLevelID() const { return std::min(levelID_ + 1, kTreasureSeasonMaxLevelID); }
    int getNextLevelMedals() const;
    /// Spends medals on one level and saves. False when there are too few.
    bool onLevelUp();

    bool isBuyGoldenTicket() const { return buyGoldenTicket_; }
    /// After the season's end it reopens the season for the claim of its golden cards.
    void didPurchaseSuccess();

    RewardList getRewards(int level, bool pro) const;
    bool isClaimReward(int level, bool pro) const { return (pro ? claimedPro_ : claimedFree_).contains(level); }
    /// Whether it can be claimed now.
    bool checkClaimReward(int level, bool pro) const;
    /// Pays and saves.
    void claimReward(int level, bool pro);
    /// Both count the levels that unspent medals would reach too.
    int getUnclimedRewardCount() const { return static_cast<int>(unclaimedCards().size()); }
    RewardList getUnclimedRewards() const;

private:
    void code(Fields& fields) override;
    void codeClaims(Fields& fields, Fields::Key key, std::set<int>& claimed) const;
    const TreasureSeasonCfgCell* getCell(int level) const;
    int reachableLevel() const;
    std::vector<RewardList> unclaimedCards() const;

    int seasonID_ = 0;
    int openIndex_ = 0;
    int openLevel_ = 0;
    int levelID_ = 0;
    int medalCount_ = 0;
    int currentMedals_ = 0;
    int newMedalCount_ = 0;
    TimeWindow window_;
    bool finished_ = false;
    bool autoPopReminder_ = false;
    std::set<int> claimedFree_;
    std::set<int> claimedPro_;
    bool buyGoldenTicket_ = false;
};

}  // namespace plumvale
