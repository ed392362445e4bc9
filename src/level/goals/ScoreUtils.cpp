/*
 * Works out the points for matches, specials and goals from fixed tables. The static methods need
 * no state. The shared instance holds the combo count, which getComboAddition turns into a factor;
 * none of the scores here includes that factor.
 */
#include "level/goals/ScoreUtils.h"

#include <algorithm>

namespace plumvale {
namespace {

struct SpecialScores {
    float creationFactor;
    int explosion;
    /// By the other special, in the order of this table.
    std::array<int, 6> combination;
};

// The rows must keep the order of the EffectType values from Row to Coloring, since indexOf turns
// a value straight into a row, and into a place in `combination`. The combinations mirror each
// other, so it makes no difference which special comes first.
constexpr SpecialScores kSpecialScores[] = {
    {1.5f, 100, {300, 300, 800, 500, 1500, 2500}},      // row
    {1.5f, 100, {300, 300, 800, 500, 1500, 2500}},      // column
    {2.0f, 150, {800, 800, 800, 500, 1500, 2500}},      // bomb
    {1.5f, 100, {500, 500, 500, 300, 800, 1500}},       // butterfly
    {2.0f, 150, {1500, 1500, 1500, 800, 2500, 3000}},   // rainbow
    {2.5f, 200, {2500, 2500, 2500, 1500, 3000, 4000}},  // colouring
};
constexpr SpecialScores kNoSpecial = {1, 0, {}};

bool isSpecial(EffectType effect) {
    return effect >= EffectType::Row && effect <= EffectType::Coloring;
}

int indexOf(EffectType special) {
    return toInt(special) - toInt(EffectType::Row);
}

const SpecialScores& scoresOf(EffectType effect) {
    return isSpecial(effect) ? kSpecialScores[indexOf(effect)] : kNoSpecial;
}

}  // namespace

ScoreUtils* ScoreUtils::getInstance() {
    static ScoreUtils instance;
    return &instance;
}

float ScoreUtils::getComboAddition() const {
    constexpr float kGainPerCombo = 0.5f;
    constexpr float kMaxAddition = 5;
    // A count of 0 would give 0.5 and is raised to 1; a count of 3 gives 2, and from 9 on the
    // factor stays at 5.
    return std::clamp(1 + kGainPerCombo * static_cast<float>(comboCount_ - 1), 1.0f, kMaxAddition);
}

int ScoreUtils::getMatchingScore(int count, EffectType created) {
    const auto plainScore = static_cast<float>(std::max(0, count) * getBaseItemScore());
    return static_cast<int>(plainScore * getCreateEffectAddition(created));
}

float ScoreUtils::getCreateEffectAddition(EffectType created) {
    return scoresOf(created).creationFactor;
}

int ScoreUtils::getEffectScore(EffectType effect) {
    return scoresOf(effect).explosion;
}

int ScoreUtils::getEffectCombinationScore(EffectType first, EffectType second) {
    // The second special is tested because its index would otherwise fall outside the array; a
    // first that is no special reads the zeros of kNoSpecial.
    return isSpecial(second) ? scoresOf(first).combination[indexOf(second)] : 0;
}

int ScoreUtils::getGoalScore(GoalType goal, int count) {
    using enum GoalType;
    if (goal >= Red && goal <= Orange) return 200;
    switch (goal) {
        case Coconut: return 300;
        case Popsicle: return 1000 * count;
        case Cherry:
        case Flower:
        case DoughnutPlatter: return 1000;
        case AnimalStep: return 1500;
        case Jar:
        case Rabbit:
        case Spool: return 2000;
        case FireBalloon: return 3000;
        case Hose: return 5000;
        case Drink:
        case Chest: return 10000;
        default: return 500;
    }
}

}  // namespace plumvale
