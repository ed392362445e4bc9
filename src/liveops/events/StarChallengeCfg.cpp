#include "liveops/events/StarChallengeCfg.h"

#include "engine/base/Log.h"
#include "liveops/common/Lookup.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_MaxStage[] = "1";
constexpr char kCoderKey_Data[] = "2";

}  // namespace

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
    std::string stages = encodeStages();
    fields.positive(kCoderKey_MaxStage, maxStage_);
    fields.text(kCoderKey_Data, stages);
    if (fields.isReading()) decodeStages(stages);
}

// "stage_stars_coins,stage_stars_coins"
std::string StarChallengeCfg::encodeStages() const {
    std::string text;
    for (int stage = 1; stage <= maxStage_; ++stage) {
        text += formatText("%s%d_%d_%d", stage > 1 ? "," : "", stage, getStars(stage), getCoins(stage));
    }
    return text;
}

void StarChallengeCfg::decodeStages(std::string_view text) {
    stageStars_.clear();
    stageCoins_.clear();
    for (const std::string& item : VTString::componentsSeparatedByStringV(text, ",")) {
        const std::vector<int> parts = splitNumbers(item, "_");
        if (parts.size() < 3) continue;
        stageStars_[parts[0]] = parts[1];
        stageCoins_[parts[0]] = parts[2];
    }
}

}  // namespace plumvale
