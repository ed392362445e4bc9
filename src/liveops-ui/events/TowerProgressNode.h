#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace vantor2d {
class VTLabelSpriteFrame;
}  // namespace vantor2d

namespace plumvale {

class Scale9SpriteExt;
class SpriteExt;
class SubmarineData;
class UISpineAnimation;

/// One stage's marker beside the tower: its number, locked or unlocked, and a glow while the submarine is there.
class TowerProgressStage : public Node {
public:
    static TowerProgressStage* create(int stage, bool locked) { return build<TowerProgressStage>(stage, locked); }
    virtual bool init(int stage, bool locked);
    virtual int getStage() const { return stage_; }

    void setLocked(bool locked);
    bool isLocked() const { return locked_; }
    void showStageAnimation(bool animated);
    void hiddenStageAnimation(bool animated);
    bool isHighlighted() const { return highlight_ != nullptr; }

private:
    int stage_ = 0;
    bool locked_ = false;
    SpriteExt* background_ = nullptr;
    VTLabelSpriteFrame* number_ = nullptr;
    UISpineAnimation* highlight_ = nullptr;
};

/// The coins that one stage pays, in a bubble that is ticked once they are collected.
class TowerRewardNode : public Node {
public:
    static TowerRewardNode* create(int stage, int coins) { return build<TowerRewardNode>(stage, coins); }
    bool init(int stage, int coins);

    /// Once only.
    void showCollected();
    bool isCollected() const { return collected_; }

private:
    int stage_ = 0;
    int coins_ = 0;
    bool collected_ = false;
};

/// The bar beside the tower: a marker per stage, a fill up to the submarine's stage and the coins of each stage.
class TowerProgressNode : public Node {
public:
    static TowerProgressNode* create() { return build<TowerProgressNode>(); }
    bool init();

    /// At once.
    void updateProgress(int stage, bool animated);
    /// The fill rises from where it stands to `toStage`, unlocking each marker as it reaches it.
    void updateToCurrentProgress(float delay, float duration, int fromStage, int toStage);
    void onProgressChanged(float progress);
    float getCurrentProgress(int stage) const;
    /// Ticks the bubble of a stage from 1 to the last.
    void showCollected(int stage);

    TowerProgressStage* getStageNode(int stage) const;
    TowerRewardNode* getRewardNode(int stage) const;
    /// In points.
    float getFillHeight() const;

private:
    float barHeight() const;

    Retained<SubmarineData> submarineData_;
    std::vector<Retained<TowerProgressStage>> stages_;
    std::vector<Retained<TowerRewardNode>> rewardNodes_;
    Scale9SpriteExt* fillSprite_ = nullptr;
    int shownStage_ = 0;
    int maxStage_ = 0;
};

}  // namespace plumvale
