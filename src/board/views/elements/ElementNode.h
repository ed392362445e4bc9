#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "board/views/HitState.h"
#include "board/views/TileBoardZOrder.h"
#include "board/views/TileNode.h"
#include "level/elements/ElementData.h"

namespace engine {
class ParticleEmitter;
class Sprite;
}  // namespace engine

namespace plumvale {

class ClippingRectangleNodeExt;
class ElementLockedNode;

/// The view of one piece or obstacle, which always has a record and reads its cells, kind and status from it.
///
/// A hit changes the record at once, shows after the record's actioning delay, and returns the seconds that the rules
/// wait. A view decides no rule and leaves the board only when told to.
class ElementNode : public TileNode, public ClearAllFlag, public CollectedFlag {
public:
    /// The view of the record's kind, from the table in ElementKinds.cpp; null when it has none.
    static ElementNode* createWithData(ElementData* data);
    /// False for null. A kind calls this first, and then draws itself into `contentNode_`.
    virtual bool initWithData(ElementData* data);
    ~ElementNode() override;

    ElementData* getElementData() const { return data_; }

    // ---- What the record says

    int getRow() const override { return data_->getRow(); }
    int getCol() const override { return data_->getCol(); }
    int getRowCount() const override { return data_->getRowCount(); }
    int getColCount() const override { return data_->getColCount(); }

    bool isStatusMovable() const { return data_->isStatusMovable(); }
    bool isStatusMatchable(bool strict) const { return data_->isStatusMatchable(strict); }
    bool isStatusExchangeable() const { return data_->isStatusExchangeable(); }
    bool isStatusCleared() const { return data_->isStatusCleared(); }
    MoveStatus getMoveStatus() const { return data_->getMoveStatus(); }
    void setMoveStatus(MoveStatus status) { data_->setMoveStatus(status); }
    MatchStatus getMatchStatus() const { return data_->getMatchStatus(); }
    void setMatchStatus(MatchStatus status) { data_->setMatchStatus(status); }
    float getActioningDeleyTime() const { return data_->getActioningDeleyTime(); }
    void setActioningDeleyTime(float seconds) { data_->setActioningDeleyTime(seconds); }

    ElementType getElementType() const { return data_->getElementType(); }
    DirectionType getDirectionType() const { return data_->getDirectionType(); }
    EffectType getEffectType() const { return data_->getEffectType(); }
    ColorValue getMatchValue() const { return data_->getMatchValue(); }
    bool isMatchable() const { return data_->isMatchable(); }
    bool isExchangeable() const { return data_->isExchangeable(); }
    bool isMoveable() const { return data_->isMoveable(); }
    bool isEliminable() const { return data_->isEliminable(); }
    GoalType getGoalType() const { return data_->getGoalType(false); }
    BlanketType getBlanketType() const { return data_->getBlanketType(false); }

    bool isNearByWith(const ElementNode* other) const { return other && data_->isNearByWith(other->data_); }
    /// Whether the pending hit bares its tile to a spreading carpet.
    bool canSpreadCarpet() const;
    /// Its layer while it rests.
    TileBoardZOrder getElementZOrder() const;

    /// Where and when a combined special goes off.
    Vec2 getEffectExplodePosition() const { return effectExplodePosition_; }
    void setEffectExplodePosition(Vec2 position) { effectExplodePosition_ = position; }
    float getEffectExplodeDelayTime() const { return effectExplodeDelay_; }
    void setEffectExplodeDelayTime(float seconds) { effectExplodeDelay_ = seconds; }

    // ---- Its picture

    /// Null for a kind that is drawn by an animation.
    Sprite* getIconSprite() const { return iconSprite_; }
    /// The frame of its present stage; empty for a kind that has none.
    virtual std::string getIconSpriteFrameName() const { return {}; }
    /// Redraws it from its record.
    virtual void updateElementNode(bool /*animated*/) {}

    /// Stops every action and animation of the view where it stands: the editor's still picture.
    void holdStill();

    void selected();
    void unselected();
    void showBubbleSprite();
    void hiddenBubbleSprite();
    void runBubbleAction();

    // ---- Its lock, which the board draws in a layer of its own and this view moves along

    ElementLockedNode* getLockedNode() const { return lockedNode_; }
    void setLockedNode(ElementLockedNode* lock);
    /// Redraws the lock from the record, or removes it when it is gone.
    void updateLockedSprite();
    /// Empty for no lock.
    static std::string getLockedSpriteFrameName(LockedType type, LockedValue value);

    // ---- Hits

    virtual float runBreakLockedAction();
    virtual float runBreakBarrierAction();

    // ---- Gestures of the icon (ElementGestures.cpp). Without an icon they do nothing.

    void runReboundAction(GravityType gravity);
    void stopReboundAction();
    void runBounceAction(Vec2 offset, float delay);
    void stopBounceAction();
    void runHintAction(MatchDirection direction);
    void stopHintAction();
    void runReadyExplodeAction();
    void stopReadyExplodeAction();
    void runAppearAction();

    // ---- Falling (ElementFall.cpp). The board calls `update` on every step while the path is not empty.

    /// Call it before the record moves. With an enter gravity the step is a jump through a portal.
    void addMoveTilePoint(int row, int col, GravityType enterGravity = GravityType::None,
                          GravityType exitGravity = GravityType::None);
    const std::deque<MoveTilePoint>& getMovePathArray() const { return movePath_; }
    void update(float seconds) override;
    /// The landing.
    void didMoveDone(GravityType gravity);
    /// Moves its lock too.
    void updatePosition(Vec2 position);

    bool checkMoveDirection(TileDirection direction) const { return moveDirection_ == direction; }
    /// The ends of the step under way; cell (0, 0) while it rests.
    int getMoveFromRow() const { return moveFrom().getRow(); }
    int getMoveFromCol() const { return moveFrom().getCol(); }
    int getMoveToRow() const { return moveTo().getRow(); }
    int getMoveToCol() const { return moveTo().getCol(); }
    Vec2 getMoveFromPosition() const { return TilePositionUtil::getTilePosition(moveFrom()); }
    Vec2 getMoveToPosition() const { return TilePositionUtil::getTilePosition(moveTo()); }

    /// During a jump a copy comes out of the far portal, and the lock rides inside this view. The first callback is to
    /// put the copy on the board, and the second to take the lock back.
    void setCopyCallback(std::function<void(ElementNode*)> callback) { copyCallback_ = std::move(callback); }
    void setLockCallback(std::function<void(ElementLockedNode*)> callback) { lockCallback_ = std::move(callback); }

    /// Shows only the part that has come out of a portal (`entering`), or that has not gone in yet. `share` is how
    /// much of a tile has passed.
    void startClippingMode(bool entering, GravityType gravity, float share);
    void setClippingPercent(float share);
    void endClippingMode();

protected:
    /// Shows that frame as the icon, which is made on first use. A missing frame or the empty name changes nothing.
    void showIcon(const std::string& frameName);
    /// Lets go of the icon, with its bubble, and leaves it where it is.
    void forgetIcon();
    /// Ends the rebound, the bounce and the pulse: what every hit begins with.
    void stopGestures();

    /// As large as the element. It holds whatever a portal must clip.
    Retained<Node> contentNode_;
    Retained<Sprite> iconSprite_;

private:
    /// In points and seconds.
    static constexpr float kStartSpeed = 180;

    /// One side of a portal.
    struct Clip {
        Retained<ClippingRectangleNodeExt> node;
        bool entering = false;
        GravityType gravity = GravityType::None;
    };

    MoveTilePoint moveFrom() const { return moveFrom_.value_or(MoveTilePoint()); }
    MoveTilePoint moveTo() const { return moveTo_.value_or(MoveTilePoint()); }
    void updateVelocity(float seconds);
    bool checkMoveDone(Vec2 position, Vec2 target) const;
    void moveToNextTilePoint();
    void startPortalJump();
    /// True once it is through.
    bool advancePortalJump(Vec2 position);
    void endPortalJump(Vec2 position);
    Vec2 copyPosition(float distanceTravelled) const;
    bool stopIconAction(int tag);

    Retained<ElementData> data_;
    Retained<ElementLockedNode> lockedNode_;
    Retained<Sprite> bubbleSprite_;
    Retained<Sprite> selectionSprite_;
    Retained<ParticleEmitter> readyExplodeParticle_;
    Vec2 effectExplodePosition_;
    float effectExplodeDelay_ = 0;

    std::deque<MoveTilePoint> movePath_;
    std::optional<MoveTilePoint> moveFrom_;
    std::optional<MoveTilePoint> moveTo_;
    TileDirection moveDirection_ = TileDirection::None;
    float speed_ = kStartSpeed;

    Clip clip_;
    Retained<ElementNode> copyNode_;
    std::function<void(ElementNode*)> copyCallback_;
    std::function<void(ElementLockedNode*)> lockCallback_;
};

/// The body of a kind's `createWithData`. A kind must declare its own, or the call would go to the factory.
template <class Kind>
Kind* buildElement(ElementData* data) {
    Kind* node = make<Kind>();
    return node->initWithData(data) ? node : nullptr;
}

}  // namespace plumvale
