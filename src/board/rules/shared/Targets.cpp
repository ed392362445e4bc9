/*
 * Chooses what a thrower hits and keeps that target for it while something flies there.
 * `TargetPool` sorts candidates into tiers once, when it is built, and then deals them out.
 * `FlightTarget` marks the topmost thing on a cell as targeted and holds the board busy; `land`
 * lets the board go and returns a group with the target, for the caller to resolve. Each
 * successful `reserve` therefore needs its `land`.
 */
#include "board/rules/shared/Targets.h"

#include "board/rules/Rules.h"
#include "board/rules/shared/HandOver.h"
#include "board/views/overlays/LouversNode.h"
#include "board/views/overlays/TarpRopeNode.h"
#include "board/views/tiles/CoverNode.h"
#include "liveops/common/TakeRandom.h"

namespace plumvale {

TargetPool::TargetPool(const Board& board, const std::function<bool(const ElementData&)>& accepts,
                       const std::vector<TilePoints>& tiers) {
    // Shared by all tiers, so an element goes into the first that accepts it and nowhere else. It
    // also keeps a large element, met on several cells, from getting several chances in the draw.
    std::set<const ElementNode*> listed;
    for (const TilePoints& cells : tiers) {
        ElementNodes& tier = tiers_.emplace_back();
        for (TilePoint cell : cells) {
            ElementNode* node = board.getElementNode(cell);
            if (node && isFree(node) && accepts(*node->getElementData()) && listed.insert(node).second) {
                tier.push_back(node);
            }
        }
    }
}

ElementNode* TargetPool::take() {
    for (ElementNodes& tier : tiers_) {
        // A later tier is touched only when those before it are empty: with two elements in the
        // first and five in the second, asking for three gives both of the first and one of the
        // second.
        if (!tier.empty()) return takeRandom(tier);
    }
    return nullptr;
}

ElementNodes TargetPool::take(int count) {
    // The count is checked before each draw, so no element is drawn from the pool and then lost. A
    // count of zero or less takes nothing.
    ElementNodes taken;
    while (ElementNode* node = std::ssize(taken) < count ? take() : nullptr) taken.emplace_back(node);
    return taken;
}

std::optional<FlightTarget> FlightTarget::reserve(Board& board, TilePoint cell, ColorValue color,
                                                  ColorValue doughnutColor) {
    FlightTarget target;
    target.cell_ = cell;
    target.color_ = color;
    if (!target.reserveTopmost(board, doughnutColor)) return std::nullopt;
    // The hold comes only after success, so a refused target never makes the board busy. By now
    // `cell_` is final, as `reserveTopmost` may have moved it.
    target.token_ = board.hold("flight", target.cell_);
    return target;
}

bool FlightTarget::reserveTopmost(Board& board, ColorValue doughnutColor) {
    // The first layer found decides. If it is already taken, the reservation fails and does not
    // reach through to what lies beneath.
    if ((ropes_ = board.getTarpRopeNode(cell_))) {
        for (TarpRopeData* rope : ropes_->getTarpRopeDatas()) {
            // Ropes are reserved one by one: if one of two is already targeted, this flight takes
            // the other, and it fails only when none is idle.
            if (rope->getStatus() != MatchStatus::None) continue;
            rope->setStatus(MatchStatus::Targeted);
            reservedRopes_.push_back(rope);
        }
        return !reservedRopes_.empty();
    }
    if ((louvers_ = board.getLouversNode(cell_))) {
        if (louvers_->getLouversData()->getMatchStatus() != MatchStatus::None) return false;
        louvers_->getLouversData()->setMatchStatus(MatchStatus::Targeted);
        return true;
    }
    if ((topCover_ = board.getTopCoverNode(cell_))) {
        if (topCover_->getStatus() != MatchStatus::None) return false;
        topCover_->setStatus(MatchStatus::Targeted);
        return true;
    }

    element_ = board.getElementNode(cell_);
    if (!element_ || !isFree(element_)) return false;
    const ElementType type = element_->getElementType();
    if (type == ElementType::PeachPlatter || type == ElementType::BigFishBox) {
        TilePoints area = element_->getElementData()->getTileAreaVector();
        // The cell is drawn before the hit is handed over, so that the hit, the flight and the
        // score all use the same one.
        cell_ = takeRandom(area);
    }
    handOverHit(board, element_, cell_, 0, color_, doughnutColor);
    // `land` looks for this very status to tell whether the element is still the flight's own.
    board.addActioningElement(element_, MatchStatus::Targeted);
    return true;
}

MatchingGroup* FlightTarget::land(Board& board) const {
    MatchingGroup* group = MatchingGroup::create();
    group->setMatchingScorePoint(cell_.getRow(), cell_.getCol(), ColorValue::Red, 0);
    token_.release();

    for (TarpRopeData* rope : reservedRopes_) {
        rope->setStatus(MatchStatus::None);
        group->addMatchingTarpRopeNode(ropes_, rope->getDirection(), 0);
    }
    // At most one of the ropes, the louvers, the cloud and the element is set, because
    // `reserveTopmost` stops at the first that it finds.
    group->addMatchingLouversNode(louvers_, 0);
    group->addMatchingTopCoverNode(topCover_, 0);
    // A chain of bowknots, or a hit on another magic orb, can take an element from under the flight.
    if (element_ && element_->getMatchStatus() == MatchStatus::Targeted) {
        // The element leaves its targeted state before it joins the group. If something else took
        // it during the flight, it is left out, and the group still has its score point.
        board.removeActioningElement(element_);
        if (element_->getElementType() == ElementType::Mirror)
            element_->getElementData()->setExplodedColorValue(color_);
        group->addMatchingNode(element_, MatchingType::Target, 0);
    }
    return group;
}

}  // namespace plumvale
