#pragma once

#include "engine/input/TouchLayer.h"
#include "game/guide/BubblePlacement.h"
#include "liveops/guide/GuideData.h"
#include "ui/tips/GuideInfoNode.h"

namespace engine {
class Menu;
class ShapeNode;
}  // namespace engine

namespace plumvale {

/// A level's tutorial. It darkens the screen but for what the step is about, says what to do, and waits for a tap, a
/// swap or a press on a booster. It knows the scene only through its callbacks, which must all be set.
class GuideLayer : public TouchLayer {
public:
    enum class Waiting { Nothing, ForTap, ForSwap, ForBooster, ForRepair };

    std::function<Vec2(int row, int col)> tilePositionCallback;
    std::function<float()> tileSizeCallback;
    /// Where drinks leave the board: the text never hides them.
    std::function<TilePoints()> exitTilePointsCallback;
    /// The cells that hold special pieces now.
    std::function<TilePoints()> specialTilePointsCallback;
    /// The board's cells, which the text leaves in sight where there is room.
    std::function<Rect()> boardBoxCallback;
    /// Each cell that holds play, which the skip button keeps clear of.
    std::function<std::vector<Rect>()> boardCellsCallback;
    /// The level's goals and moves: the text covers the board rather than them.
    std::function<std::vector<Rect>()> barsCallback;
    /// The boosters' buttons under the board.
    std::function<Rect()> boosterBarCallback;
    /// What a step may lift above the dark, or null. The layer puts it back.
    std::function<Node*()> maskGoalsBgCallback;
    std::function<Node*()> maskMovesBgCallback;
    std::function<Node*()> maskAnimalNodeCallback;
    std::function<Node*(BoosterType)> maskBoosterMenuItemCallback;
    std::function<void()> endGuideCallback;

    /// Null for a level without a guide, or whose guide has no first step.
    static GuideLayer* createWithLevelID(int levelID) { return build<GuideLayer>(levelID); }
    bool init(int levelID);

    const GuideStepCfg* getGuideStep() const { return guideData_->getCurrentGuideStep(); }
    Waiting getWaiting() const { return waiting_; }
    bool isBetweenSteps() const { return waiting_ == Waiting::Nothing || waiting_ == Waiting::ForRepair; }
    bool canTouchAt(TilePoint cell) const;
    const Node* getSkipMenuItem() const { return skipMenuItem_; }
    /// Fades out; the owner removes the layer.
    void endGuide();

    bool onTouchBegan(Touch&) override;
    void didExchangeElementNodes();
    void didUseBooster() { showNextStepAtRest(Arrow::Hides); }
    void didClickBoosterMenuItem(BoosterType type);
    void didRepairElementNodes();

private:
    /// Where a lifted node belongs.
    struct LiftedNode {
        Retained<Node> node;
        Retained<Node> parent;
        Vec2 position;
        float scale;
        int zOrder;
    };

    void createShadow();
    void createSkipMenuItem();

    void showCurrentStep();
    void showNextStep();
    /// What the arrow of a step does while the board comes to rest after its move.
    enum class Arrow { KeepsBobbing, Hides };
    void showNextStepAtRest(Arrow arrow);
    void setStepVisible(bool visible);

    Vec2 positionOf(TilePoint cell) const { return tilePositionCallback(cell.getRow(), cell.getCol()); }
    /// The cells that the step leaves uncovered.
    TilePoints litCells(const GuideStepCfg& step) const;
    void cutHoles(const GuideStepCfg& step);
    void addMaskLineAt(const TilePoints& tiles);
    void liftNodes(const GuideStepCfg& step);
    // The steps are placed for one board on one screen; elsewhere the text could fall on what the step shows.
    void keepBubbleClear(const GuideStepCfg& step);
    /// From the largest down to the least at which the text still reads.
    std::vector<float> bubbleScales() const;
    std::vector<Rect> keptInSight(const GuideStepCfg& step) const;
    Rect cellBox(TilePoint cell) const;
    void keepSkipMenuItemClear(const std::vector<Rect>& inSight, const BubbleRoom& room);
    void lift(Node* node, Node* onto);
    void showPointers(const GuideStepCfg& step);
    void showArrowSpriteAt(Vec2 point);
    /// Takes away all that the step has added, and puts back what it has lifted.
    void cleanMask();

    ScopedSheet sheet_{kGuideNodeSheet};
    Retained<GuideData> guideData_;
    Node* shadow_ = nullptr;
    ShapeNode* holes_ = nullptr;
    Menu* menu_ = nullptr;
    Node* skipMenuItem_ = nullptr;
    /// What shows of the button, its words on their plate, which takes touches from further round.
    Node* skipRow_ = nullptr;
    Vec2 skipPosition_;
    GuideInfoNode* bubble_ = nullptr;
    Node* outline_ = nullptr;
    Node* hand_ = nullptr;
    Node* arrow_ = nullptr;
    std::vector<LiftedNode> liftedNodes_;
    Waiting waiting_ = Waiting::Nothing;
};

}  // namespace plumvale
