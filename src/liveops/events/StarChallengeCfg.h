#pragma once

#include "liveops/common/Fields.h"

namespace plumvale {

/// The stages of one star challenge. It can be saved, because a running challenge keeps the table that it started with.
class StarChallengeCfg : public Coded<VTCoding> {
public:
    static constexpr int kMaxStarChallengeID = 4;

    StarChallengeCfg() = default;
    StarChallengeCfg(int challengeID, const VTArray& rows);
    static StarChallengeCfg* createWithCfg(int challengeID, const VTArray* rows) {
        return rows ? make<StarChallengeCfg>(challengeID, *rows) : nullptr;
    }

    int getChallengeID() const { return challengeID_; }
    int getMaxStage() const { return maxStage_; }
    /// Stages count from 1; a missing one gives 0.
    int getStars(int stage) const;
    int getCoins(int stage) const;
    /// Sums over all stages.
    int getTotalCoins() const;
    int getNeededStars() const;

private:
    /// The most that any configured challenge holds.
    struct Most;

    void code(Fields& fields) override;
    std::string encodeStages() const;
    void decodeStages(std::string_view text, const Most& most, const VTCoder& coder);
    void keepStagesHeld(const VTCoder& coder, bool isSaved);

    int challengeID_ = 0;
    std::map<int, int> stageStars_;
    std::map<int, int> stageCoins_;
    int maxStage_ = 0;
};

}  // namespace plumvale
