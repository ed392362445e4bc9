/*
 * Reads the scores that a level asks for its stars, then rates a play against them and raises the
 * player's best values.
 */
#include "level/goals/LevelStar.h"

#include "level/config/CfgText.h"
#include "level/rules/Weights.h"

namespace plumvale {

LevelStarCfg* LevelStarCfg::createWithCfg(std::string_view text) {
    return buildWithCfg<LevelStarCfg>(text);
}

bool LevelStarCfg::initWithCfg(std::string_view text) {
    constexpr int kDefaultScorePerStar = 10000;
    const std::vector<int> scores = splitValues(text, ',');
    for (int stars = 1; stars <= kMaxLevelStars; ++stars) {
        // The defaults come all or none: a text with two scores still gives 10000, 20000 and
        // 30000.
        targetScores_[stars] = scores.size() < kMaxLevelStars ? stars * kDefaultScorePerStar : scores[stars - 1];
    }
    return true;
}

int LevelStarCfg::getTargetScore(int stars) const {
    return numberFor(targetScores_, stars);
}

void LevelStar::updateStar(const LevelStarCfg* cfg) {
    if (!cfg) return;
    const int rated = std::max(score_, assuredScore_);
    star_ = kMaxLevelStars;
    while (star_ > 1 && rated < cfg->getTargetScore(star_)) --star_;
    // highestStar_ may have risen at an earlier rating of this play, so it cannot be the base
    // here: 3 stars after a best of 1 give 2 each time.
    newStar_ = std::max(star_ - highestStarBeforePlay_, 0);

    if (star_ > highestStar_) {
        highestStar_ = star_;
        markNewHighestStar();
    }
    if (score_ > highestScore_) {
        highestScore_ = score_;
        markNewHighestScore();
    }
}

}  // namespace plumvale
