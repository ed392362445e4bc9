#pragma once

#include "level/elements/ElementData.h"

namespace plumvale {

enum class HintType {
    Match = 0,
    Combination = 2,  ///< Two specials.
    ColorSwap = 3,    ///< A rainbow or a colouring with a coloured piece.
};

/// One move that the player could make now.
class MatchHint : public Object {
public:
    /// The piece to move, and the piece that it trades places with.
    ElementData* getMatchElement() const { return matchElement_; }
    void setMatchElement(ElementData* element) { matchElement_ = element; }
    ElementData* getExchangeElement() const { return exchangeElement_; }
    void setExchangeElement(ElementData* element) { exchangeElement_ = element; }

    MatchDirection getMatchDirection() const { return matchDirection_; }
    void setMatchDirection(MatchDirection direction) { matchDirection_ = direction; }
    HintType getHintType() const { return hintType_; }
    void setHintType(HintType type) { hintType_ = type; }
    /// The special that the match would make.
    EffectType getNewEffectType() const { return newEffectType_; }
    void setNewEffectType(EffectType effect) { newEffectType_ = effect; }

    /// The pieces that the moved one would match with; for the other two types, its partner.
    const ElementList& getToMatchElements() const { return toMatchElements_; }
    void addToMatchElement(ElementData* element) { toMatchElements_.push_back(element); }
    void addToMatchElements(const ElementList& elements);

    /// The outline of the cells involved: every grid point on it, clockwise from a random start. Grid point (r, c) is
    /// the top-left corner of that cell.
    TilePoints calculateMatchingArea() const;

private:
    Retained<ElementData> matchElement_;
    Retained<ElementData> exchangeElement_;
    MatchDirection matchDirection_ = MatchDirection::None;
    HintType hintType_ = HintType::Match;
    EffectType newEffectType_ = EffectType::None;
    ElementList toMatchElements_;
};

}  // namespace plumvale
