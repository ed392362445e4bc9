#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace engine {
class Armature;
}

namespace plumvale {

class GridNode;
class LabelExt;
class RewardNode;
class SpriteExt;

/// One day of the week of daily gifts: today, tomorrow or its number, its gifts, whether they are collected, and a
/// shine on the day that can be claimed now. It only reads the daily bonus.
class DailyBonusCell : public Node {
public:
    /// The seventh day is wide.
    static constexpr int kWideDay = 7;

    static DailyBonusCell* createWithDay(int day) { return build<DailyBonusCell>(day); }
    bool init(int day);

    /// All of it, from the daily bonus.
    void updateInfo();

    void updateCellBgSprite(bool highlighted);
    void showToadayTitle();
    void showTomorrowTitle();
    void showDayTitle();
    void showDayTitle(const std::string& text, bool highlighted);
    void showReward();
    void showCollected();
    void showRewardShine();
    void hiddenRewardShine();
    /// The burst of a claim.
    void showClaimRewardParticle();

    int getDay() const { return day_; }
    std::vector<Retained<RewardNode>> getRewardNodes() const { return rewardNodes_; }
    bool isCollectedShown() const;
    bool isShining() const { return shine_ != nullptr; }
    LabelExt* getTitleLabel() const { return titleLabel_; }

private:
    bool isWide() const { return day_ == kWideDay; }
    std::string backgroundFile(bool highlighted) const;
    void hideCollected();

    int day_ = 1;
    Node* background_ = nullptr;
    LabelExt* titleLabel_ = nullptr;
    std::vector<Retained<RewardNode>> rewardNodes_;
    GridNode* rewardGrid_ = nullptr;
    Node* darkOverlay_ = nullptr;
    SpriteExt* checkMark_ = nullptr;
    Armature* shine_ = nullptr;
};

}  // namespace plumvale
