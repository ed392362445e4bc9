#pragma once

#include <algorithm>
#include <map>
#include <string_view>

#include "core/Prelude.h"

namespace plumvale {

inline constexpr int kMaxLevelStars = 3;

/// The scores that a level asks for one, two and three stars.
class LevelStarCfg : public Object {
public:
    /// A text with fewer than three scores gives the defaults.
    static LevelStarCfg* createWithCfg(std::string_view text);
    bool initWithCfg(std::string_view text);

    /// 0 for any other number of stars.
    int getTargetScore(int stars) const;

protected:
    std::map<int, int> targetScores_;
};

/// The score and the stars of this play, beside the player's best on the level.
class LevelStar : public Object {
public:
    LevelStar(int highestStar, int highestScore)
        : highestScore_(highestScore), highestStar_(highestStar), highestStarBeforePlay_(highestStar) {}
    static LevelStar* create(int highestStar, int highestScore) { return make<LevelStar>(highestStar, highestScore); }

    /// Starts a new play; the best values stay.
    void reset() { *this = LevelStar(highestStar_, highestScore_); }
    void addScore(int score) { score_ += score; }
    /// A score that the play is sure to reach, as a won play's moves left bring it: from here on it is rated at that
    /// score at least, though its own score stays what it is.
    void assureScore(int score) { assuredScore_ = std::max(assuredScore_, score); }
    /// Rates a won play, which is worth one star at least, and raises the best values. A play may be rated again as
    /// its score grows; its new stars are always those beyond the best before it began.
    void updateStar(const LevelStarCfg* cfg);

    int getHighestScore() const { return highestScore_; }
    int getHighestStar() const { return highestStar_; }
    int getScore() const { return score_; }
    int getStar() const { return star_; }
    /// Sets the best count too.
    void setStar(int stars) { star_ = highestStar_ = stars; }
    /// The stars of this play beyond the best before it.
    int getNewStar() const { return newStar_; }
    void setNewStar(int stars) { newStar_ = stars; }

    bool isNewHighestScore() const { return newHighestScore_; }
    void setNewHighestScore(bool isNew) { newHighestScore_ = isNew; }
    void markNewHighestScore() { newHighestScore_ = true; }
    void clearNewHighestScore() { newHighestScore_ = false; }

    bool isNewHighestStar() const { return newHighestStar_; }
    void setNewHighestStar(bool isNew) { newHighestStar_ = isNew; }
    void markNewHighestStar() { newHighestStar_ = true; }
    void clearNewHighestStar() { newHighestStar_ = false; }

private:
    int highestScore_;
    int highestStar_;
    int highestStarBeforePlay_;
    int score_ = 0;
    int assuredScore_ = 0;
    int star_ = 0;
    int newStar_ = 0;
    bool newHighestScore_ = false;
    bool newHighestStar_ = false;
};

}  // namespace plumvale
