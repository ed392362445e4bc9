#pragma once

#include "level/LevelTypes.h"

namespace plumvale {

/// The score rules, and the count of the matches that the current move has made.
class ScoreUtils {
public:
    static ScoreUtils* getInstance();

    void addCombo() { ++comboCount_; }
    void clearCombo() { comboCount_ = 0; }
    int getComboCount() const { return comboCount_; }
    /// What a match's score is multiplied by at this point of the cascade.
    float getComboAddition() const;

    static constexpr int getBaseItemScore() { return 20; }
    /// For each move that is left in the bonus time.
    static constexpr int getMovesBonusScore() { return 2500; }
    /// For a match of `count` pieces that forms that special.
    static int getMatchingScore(int count, EffectType created);
    static float getCreateEffectAddition(EffectType created);
    /// For a special that goes off.
    static int getEffectScore(EffectType effect);
    static int getEffectCombinationScore(EffectType first, EffectType second);
    /// `count` is the size of a popsicle; no other goal reads it.
    static int getGoalScore(GoalType goal, int count);

private:
    int comboCount_ = 0;
};

}  // namespace plumvale
