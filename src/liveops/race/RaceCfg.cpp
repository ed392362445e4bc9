/*
 * Holds the rounds of one race type in table order, each with its goal and a reward box for each
 * place that has rewards. `RaceCfg` builds the rounds from rows, and each round builds its own
 * boxes. Without rows there are no rounds, and each search gives null.
 */
#include "liveops/race/RaceCfg.h"

#include <algorithm>

#include "liveops/common/Lookup.h"
#include "liveops/common/RewardLists.h"

namespace plumvale {

RaceBoxCfg::RaceBoxCfg(RaceType type, int roundID, int ranking, std::string_view rewards)
    : type_(type), roundID_(roundID), ranking_(ranking), rewards_(sortedByType(Reward::parseRewards(rewards))) {}

std::string RaceBoxCfg::getRewardsInfo() const {
    std::string info;
    for (const Reward* reward : rewards_) {
        if (!info.empty()) info += " ; ";
        info += Reward::getRewardInfo(reward->getType(), reward->getCount());
    }
    return info;
}

RaceRoundCfg::RaceRoundCfg(RaceType type, const VTDictionary* cfg)
    : type_(type),
      roundID_(VTDictionary::tryToGetIntValue(cfg, "Round")),
      levels_(VTDictionary::tryToGetIntValue(cfg, "Levels")) {
    for (int place = 1; place <= kRewardPlaces; ++place) {
        // The columns are named "Reward1", "Reward2" and so on. A place with an empty text gets no
        // box.
        const std::string rewards = VTDictionary::tryToGetText(cfg, "Reward" + std::to_string(place));
        if (!rewards.empty()) rewardBoxes_[place] = make<RaceBoxCfg>(type, roundID_, place, rewards);
    }
}

RaceBoxCfg* RaceRoundCfg::getRewardBox(int ranking) const {
    return lookUp(rewardBoxes_, ranking);
}

RaceCfg::RaceCfg(RaceType type, const VTArray* rows) : type_(type) {
    if (!rows) return;
    for (const VTDictionary* row : rows->each<VTDictionary>()) rounds_.push_back(make<RaceRoundCfg>(type, row));
}

RaceRoundCfg* RaceCfg::getRaceRoundCfg(int roundID) const {
    const auto round = std::ranges::find(rounds_, roundID, &RaceRoundCfg::getRoundID);
    return round == rounds_.end() ? nullptr : round->get();
}

RaceRoundCfg* RaceCfg::getNextRaceRoundCfg(const RaceRoundCfg* round) const {
    if (!round) return nullptr;
    // Next means the following row, not the next higher id. The search runs backwards, and
    // `base()` of a reverse iterator points one element further on: in rounds 1, 2, 3, finding 2
    // yields 3. A hit at `rbegin` is the last row and has no successor.
    const auto last =
        std::ranges::find(rounds_.rbegin(), rounds_.rend(), round->getRoundID(), &RaceRoundCfg::getRoundID);
    return last == rounds_.rend() || last == rounds_.rbegin() ? nullptr : last.base()->get();
}

}  // namespace plumvale
