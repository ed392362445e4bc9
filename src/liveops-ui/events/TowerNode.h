#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Node.h"
#include "level/grid/Directions.h"

namespace plumvale {

class SpriteExt;
class SubmarineData;
class TowerProgressNode;
class UISpineAnimation;

/// The scrolling content of the submarine's dialog: the storeys of the tower, its bar of stages, and the submarine
/// with the cloud of the day's coins. It also measures what the dialog needs to scroll and to move the submarine.
class TowerNode : public Node {
public:
    /// The pause between the start of the submarine's clip and its journey.
    static constexpr float kSubmarineStartTime = 0.5f;

    static TowerNode* create() { return build<TowerNode>(); }
    bool init();

    // In points.
    float getTowerScrollHeight() const { return towerScrollHeight_; }
    float getTowerBoundHeight() const { return towerBoundHeight_; }
    TowerProgressNode* getTowerProgressNode() const { return towerProgressNode_; }
    SpriteExt* getCoinsTip() const { return coinsTip_; }

    /// The centre of a storey; 0 out of range.
    float getTowerPositionY(int index) const;
    /// The content offset that brings a stage to a storey and a half above the bottom of the view.
    float getTowerOffsetY(int stage) const;
    Vec2 getSubmarinePosition() const;
    void updateSubmarinePosition();
    float getSubmarineMoveTime() const;
    DirectionType getSubmarineMoveDirection() const;

    /// To the current stage, after the record has moved on.
    void runSubmarineMove(float delay, float duration);
    void startSubmarineMove(float delay);
    void endSubmarineMove(DirectionType direction);

    /// Lays the cloud's label and coin row out as its label is fitted on stage.
    void onEnter() override;

    void showSubmarineCoinsTip();
    void runCoinsTipStandby();
    void hideSubmarineCoinsTip();

private:
    void createTowerSprites();
    void createProgressNode();
    void createSubmarineAnimation();

    Retained<SubmarineData> submarineData_;
    std::vector<Retained<SpriteExt>> towerSprites_;
    UISpineAnimation* submarineAnimation_ = nullptr;
    SpriteExt* coinsTip_ = nullptr;
    Node* tipLabel_ = nullptr;
    Node* tipCoins_ = nullptr;
    float towerScrollHeight_ = 0;
    float towerBoundHeight_ = 0;
    TowerProgressNode* towerProgressNode_ = nullptr;
};

}  // namespace plumvale
