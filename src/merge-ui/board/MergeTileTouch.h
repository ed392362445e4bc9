/*
 * Keeps the state of one finger on the board, from touch-down to lift. The page creates a record
 * with the start position, tile and touch, fills in the rest through the setters, and reads it
 * back when it decides between a tap and a drag. The record retains the tile, item and touch that
 * it points to.
 */
#pragma once

#include "engine/input/Listener.h"
#include "merge/items/MergeTilePos.h"

namespace plumvale {

class MergeItemNode;

/// The one finger that the board follows, from the tile where it came down.
class MergeTileTouch : public Object {
public:
    // The last position, the item and both flags keep their defaults until their setters are
    // called.
    static MergeTileTouch* create(Vec2 position, MergeTilePos* tile, Touch* touch) {
        auto* record = make<MergeTileTouch>();
        record->setTouchPosition(position);
        record->setTouchTilePos(tile);
        record->setTouch(touch);
        return record;
    }

    /// In the board's space.
    Vec2 getTouchPosition() const { return touchPosition_; }
    void setTouchPosition(Vec2 position) { touchPosition_ = position; }
    Vec2 getLastTouchPosition() const { return lastTouchPosition_; }
    void setLastTouchPosition(Vec2 position) { lastTouchPosition_ = position; }
    MergeTilePos* getTouchTilePos() const { return touchTilePos_; }
    void setTouchTilePos(MergeTilePos* tile) { touchTilePos_ = tile; }
    MergeItemNode* getItemNode() const { return itemNode_; }
    void setItemNode(MergeItemNode* node);
    Touch* getTouch() const { return touch_; }
    void setTouch(Touch* touch) { touch_ = touch; }
    /// It came down on the item that was selected already.
    bool getDoubleTouch() const { return doubleTouch_; }
    void setDoubleTouch(bool doubleTouch) { doubleTouch_ = doubleTouch; }
    /// It has gone far enough to drag.
    bool getDidMoving() const { return didMoving_; }
    void setDidMoving(bool moving) { didMoving_ = moving; }

    // False when either tile is null, so callers need no check of their own.
    bool isInTile(const MergeTilePos* tile) const { return tile && touchTilePos_ && touchTilePos_->isEqual(tile); }
    bool isInTile(int row, int col) const { return touchTilePos_ && touchTilePos_->isEqual(row, col); }
    // Compares ids and not pointers, so another object for the same finger still matches.
    bool isTouch(const Touch* touch) const { return touch && touch_ && touch->id() == touch_->id(); }

private:
    Vec2 touchPosition_;
    Vec2 lastTouchPosition_;
    Retained<MergeTilePos> touchTilePos_;
    Retained<MergeItemNode> itemNode_;
    Retained<Touch> touch_;
    bool doubleTouch_ = false;
    bool didMoving_ = false;
};

}  // namespace plumvale
