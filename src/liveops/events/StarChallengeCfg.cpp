#include "liveops/events/StarChallengeCfg.h"

#include "app/config/DataConfig.h"
#include "engine/base/Log.h"
#include "liveops/common/Lookup.h"
#include "liveops/common/SavedDomains.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_MaxStage[] = "1";
constexpr char kCoderKey_Data[] = "2";

}  // namespace

/// A saved table, copied from one of them, holds no more.
struct StarChallengeCfg::Most {
    int stages = 0;
    int stars = 0;
    int coins = 0;

    static Most read() {
        Most most;
        for (int id = 1; id <= StarChallengeCfg::kMaxStarChallengeID; ++id) {
            const StarChallengeCfg* cfg = DataConfig::shareInstance()->getStarChallengeCfg(id);
            if (!cfg) continue;
            most.stages = std::max(most.stages, cfg->getMaxStage());
            for (int stage = 1; stage <= cfg->getMaxStage(); ++stage) {
                most.stars = std::max(most.stars, cfg->getStars(stage));
                most.coins = std::max(most.coins, cfg->getCoins(stage));
            }
        }
        return most;
    }
};

StarChallengeCfg::StarChallengeCfg(int challengeID, const VTArray& rows) : challengeID_(challengeID) {
    for (const VTDictionary* row : rows.each<VTDictionary>()) {
        const int stage = row->tryToGetIntValue("Stage");
        if (stage <= 0) continue;
        stageStars_[stage] = row->tryToGetIntValue("Stars");
        stageCoins_[stage] = row->tryToGetIntValue("Coins");
        maxStage_ = std::max(maxStage_, stage);
    }
}

int StarChallengeCfg::getStars(int stage) const {
    return lookUp(stageStars_, stage);
}

int StarChallengeCfg::getCoins(int stage) const {
    return lookUp(stageCoins_, stage);
}

int StarChallengeCfg::getTotalCoins() const {
    return sumOfValues(stageCoins_);
}

int StarChallengeCfg::getNeededStars() const {
    return sumOfValues(stageStars_);
}

void StarChallengeCfg::code(Fields& fields) {
    const Most most = fields.isReading() ? Most::read() : Most{};
    std::string stages = encodeStages();
    boundedPositive(fields, kCoderKey_MaxStage, maxStage_, 0, most.stages);
    const bool isSaved = fields.isReading() && fields.coder()->containsKey(kCoderKey_Data);
    fields.text(kCoderKey_Data, stages);
    if (!fields.isReading()) return;
    decodeStages(stages, most, *fields.coder());
    keepStagesHeld(*fields.coder(), isSaved);
}

// "stage_stars_coins,stage_stars_coins"
std::string StarChallengeCfg::encodeStages() const {
    std::string text;
    for (int stage = 1; stage <= maxStage_; ++stage) {
        text += formatText("%s%d_%d_%d", stage > 1 ? "," : "", stage, getStars(stage), getCoins(stage));
    }
    return text;
}

void StarChallengeCfg::decodeStages(std::string_view text, const Most& most, const VTCoder& coder) {
    stageStars_.clear();
    stageCoins_.clear();
    const auto take = [&](const std::vector<int>& parts) {
        const int stage = parts[0];
        const int stars = parts[1];
        const int coins = parts[2];
        // A stage beyond the table, or one that asks or pays more than any configured stage, is not one of ours.
        if (stage < 1 || stage > maxStage_ || stars < 0 || stars > most.stars || coins < 0 || coins > most.coins)
            return false;
        stageStars_[stage] = stars;
        stageCoins_[stage] = coins;
        return true;
    };
    takeWholeEntries(coder, kCoderKey_Data, text, {",", "_", 3}, take, "holds a stage that no challenge has");
}

/// The table is written with every one of its stages: one that it lacks would ask and pay nothing, so the table ends
/// before it. Without its key, as every field that is written always, it does so without a word.
void StarChallengeCfg::keepStagesHeld(const VTCoder& coder, bool isSaved) {
    for (int stage = 1; stage <= maxStage_; ++stage) {
        if (stageStars_.contains(stage)) continue;
        std::erase_if(stageStars_, [stage](const auto& entry) { return entry.first >= stage; });
        std::erase_if(stageCoins_, [stage](const auto& entry) { return entry.first >= stage; });
        maxStage_ = stage - 1;
        if (isSaved)
            coder.noteDamage(kCoderKey_Data, "lacks stage " + std::to_string(stage),
                             std::to_string(maxStage_) + " stages");
        return;
    }
}

}  // namespace plumvale
