#pragma once

#include <optional>

#include "level/elements/ElementAttributes.h"

namespace plumvale {

class ElementDataCfg;

/// What an element is doing during a move.
class ElementStatusData {
public:
    MoveStatus getMoveStatus() const { return moveStatus_; }
    void setMoveStatus(MoveStatus status) { moveStatus_ = status; }
    MatchStatus getMatchStatus() const { return matchStatus_; }
    void setMatchStatus(MatchStatus status) { matchStatus_ = status; }

    bool isMovable() const { return moveStatus_ == MoveStatus::Still && matchStatus_ < MatchStatus::Actioning; }
    /// A piece that is entering or falling counts unless `strict`.
    bool isMatchable(bool strict) const;
    bool isExchangeable() const { return moveStatus_ == MoveStatus::Still && matchStatus_ == MatchStatus::None; }
    bool isCleared() const { return matchStatus_ == MatchStatus::Cleared; }

private:
    MoveStatus moveStatus_ = MoveStatus::Still;
    MatchStatus matchStatus_ = MatchStatus::None;
};

/// One thing on the board, from a plain piece to a large obstacle, with the questions that the rules ask of it.
/// Type, value, colour, effect, lock and links are in `ElementAttributes`.
class ElementData : public ElementAttributes {
public:
    static ElementData* create(int row, int col, ElementType type, DirectionType direction = DirectionType::None);
    /// The placeholder that stands on a tile which waits for a piece.
    static ElementData* createEmpty(int row, int col);
    static ElementData* createWithCfg(const ElementDataCfg* cfg);
    bool initWithCfg(const ElementDataCfg* cfg);
    /// A plain record with the same attributes and carpet flag: no status, cover, link or data of a kind.
    ElementData* clone() const;

    /// Trades places with another record. `Level::exchangeElementData` also files them anew.
    void exchangeData(ElementData* other);

    // Rules. None of them looks at the status.
    bool isEffect() const { return isItem() && getEffectType() != EffectType::None; }
    bool isEffectRainbow() const { return isItem() && getEffectType() == EffectType::Rainbow; }
    bool isEffectColoring() const { return isItem() && getEffectType() == EffectType::Coloring; }
    bool isCovered() const { return coveredType_ != CoveredType::None || topCoverType_ != CoverType::None; }
    bool isEmpty() const;
    /// The player may swap it.
    bool isExchangeable() const;
    /// It may fall.
    bool isMoveable() const;
    bool isMatchable() const;
    /// The colour that it matches by, or `None`.
    ColorValue getMatchValue() const;
    bool isSameMatchValue(const ElementData* other) const;
    /// Explosions can destroy it.
    bool isEliminable() const;
    /// Clearing it damages the barriers, or the covers, around it.
    bool canClearBarrier() const;
    bool canClearCover() const { return canClearBarrier(); }
    /// It stops a row or column blast.
    bool canBreakEffect() const;
    /// A neighbour that is cleared in this way damages it.
    bool isNearByClearable(MatchingType neighborClearing) const;
    bool canMarkClearAll() const;
    bool isGrapeJamInfectable() const;
    /// The two anchors share an edge.
    bool isNearByWith(const ElementData* other) const;
    GoalType getGoalType(bool withRainbow) const;
    BlanketType getBlanketType(bool withRainbow) const;

    // Status
    ElementStatusData& getStatus() { return status_; }
    const ElementStatusData& getStatus() const { return status_; }
    bool isStatusMovable() const { return status_.isMovable(); }
    bool isStatusMatchable(bool strict) const { return status_.isMatchable(strict); }
    bool isStatusExchangeable() const { return status_.isExchangeable(); }
    bool isStatusCleared() const { return status_.isCleared(); }
    MoveStatus getMoveStatus() const { return status_.getMoveStatus(); }
    void setMoveStatus(MoveStatus status) { status_.setMoveStatus(status); }
    MatchStatus getMatchStatus() const { return status_.getMatchStatus(); }
    void setMatchStatus(MatchStatus status) { status_.setMatchStatus(status); }
    MatchingType getMatchingType() const { return matchingType_; }
    void setMatchingType(MatchingType type) { matchingType_ = type; }
    /// Seconds before it reacts to being cleared.
    float getActioningDeleyTime() const { return actioningDelay_; }
    void setActioningDeleyTime(float seconds) { actioningDelay_ = seconds; }

    // What lies over it
    CoveredType getCoveredType() const { return coveredType_; }
    void setCoveredType(CoveredType type) { coveredType_ = type; }
    CoverType getTopCoverType() const { return topCoverType_; }
    void setTopCoverType(CoverType type) { topCoverType_ = type; }

    bool isNewBubbleCreation() const { return newBubbleCreation_; }
    void setNewBubbleCreation(bool isNew) { newBubbleCreation_ = isNew; }
    void markNewBubbleCreation() { newBubbleCreation_ = true; }
    void clearNewBubbleCreation() { newBubbleCreation_ = false; }

    /// The level file fixed its colour, so the start of the level never changes it.
    bool isInitFromCfg() const { return initFromCfg_; }
    void setInitFromCfg(bool fixed) { initFromCfg_ = fixed; }
    void markInitFromCfg() { initFromCfg_ = true; }
    void clearInitFromCfg() { initFromCfg_ = false; }

    // Becoming a special
    bool isNewEffectCreation() const { return newEffectCreation_; }
    void setNewEffectCreation(bool isNew) { newEffectCreation_ = isNew; }
    void markNewEffectCreation() { newEffectCreation_ = true; }
    void clearNewEffectCreation() { newEffectCreation_ = false; }

    /// The special that appears on this cell once the element has left it.
    EffectType getDelayCreationEffectType() const { return delayCreationEffectType_; }
    void setDelayCreationEffectType(EffectType effect) { delayCreationEffectType_ = effect; }

    /// The cell of the new special that this matched piece merges into.
    std::optional<TilePoint> getCompoundTilePoint() const { return compoundTilePoint_; }
    void setCompoundTilePoint(std::optional<TilePoint> point) { compoundTilePoint_ = point; }

    /// The cells of the pieces that merged into this new special.
    const TilePoints& getEffectMaterialsPoints() const { return effectMaterialsPoints_; }
    void addEffectMaterialsPoints(int row, int col) { effectMaterialsPoints_.emplace_back(row, col); }
    void clearEffectMaterialsPoints() { effectMaterialsPoints_.clear(); }

    // Going off
    bool isDidExploded() const { return didExploded_; }
    void setDidExploded(bool exploded) { didExploded_ = exploded; }
    void markDidExploded() { didExploded_ = true; }
    void clearDidExploded() { didExploded_ = false; }

    /// The colour that its effect works on, and the cells that a rainbow or a colouring has picked.
    ColorValue getExplodedColorValue() const { return explodedColorValue_; }
    void setExplodedColorValue(ColorValue color) { explodedColorValue_ = color; }
    const TilePoints& getExplodedTilePoints() const { return explodedTilePoints_; }
    void addExplodedTilePoint(int row, int col) { explodedTilePoints_.emplace_back(row, col); }
    void clearExplodedTilePoints() { explodedTilePoints_.clear(); }

    bool isSpreadCarpet() const { return spreadCarpet_; }
    void setSpreadCarpet(bool spreads) { spreadCarpet_ = spreads; }
    void markSpreadCarpet() { spreadCarpet_ = true; }
    void clearSpreadCarpet() { spreadCarpet_ = false; }

    // Collecting: `collect` when something is sent to it, `didCollect` when that has landed.
    void collect();
    void didCollect() { --actionCount_; }
    int getActionCount() const { return actionCount_; }

private:
    bool isItem() const { return getElementType() == ElementType::Item; }
    bool isFree() const { return !isCovered() && !isLocked(); }
    ColorValue collectedColor(bool withRainbow) const;

    ElementStatusData status_;
    MatchingType matchingType_ = MatchingType::None;
    CoveredType coveredType_ = CoveredType::None;
    CoverType topCoverType_ = CoverType::None;
    EffectType delayCreationEffectType_ = EffectType::None;
    ColorValue explodedColorValue_ = ColorValue::Unset;
    float actioningDelay_ = 0;
    int actionCount_ = 0;
    bool newBubbleCreation_ = false;
    bool initFromCfg_ = false;
    bool newEffectCreation_ = false;
    bool didExploded_ = false;
    bool spreadCarpet_ = false;
    std::optional<TilePoint> compoundTilePoint_;
    TilePoints effectMaterialsPoints_;
    TilePoints explodedTilePoints_;
};

using ElementList = std::vector<Retained<ElementData>>;

}  // namespace plumvale
