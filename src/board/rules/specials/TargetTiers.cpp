/*
 * Sorts the cells that a flight may aim at into three tiers of preference, and gives back the best
 * tier that has a cell. Callers add cells singly, over the whole window, or by what screens them;
 * each way goes through add, which drops a cell whose topmost thing is not idle. The free
 * functions judge what is a barrier, and obstaclesAndPieces makes a sorter for addElements or a
 * Screen out of that.
 */
#include "board/rules/specials/TargetTiers.h"

#include "board/rules/Rules.h"
#include "board/views/overlays/LouversNode.h"
#include "board/views/overlays/TarpRopeNode.h"
#include "board/views/tiles/CoverNode.h"
#include "level/elements/CountingElements.h"
#include "level/grid/TileLists.h"

namespace plumvale {

// None has to be ruled out before the index is taken: First, Second and Third are 0, 1 and 2, the
// slots of tiers_, while None is 3. A cell is unique within a tier, but can stand in two when it
// is added with both.
TargetTiers& TargetTiers::add(TilePoint cell, Tier tier) {
    if (tier != Tier::None && isIdleOnTop(cell)) addUniquePoint(tiers_[toInt(tier)], cell);
    return *this;
}

TargetTiers& TargetTiers::addElements(const Sorter& sort) {
    for (TilePoint cell : board_.getLevel()->getWindowCells()) {
        const ElementNode* node = board_.getElementNode(cell);
        if (node && isFree(node)) add(cell, sort(*node->getElementData()));
    }
    return *this;
}

TargetTiers& TargetTiers::addScreened(TilePoint cell, const Screen& screen) {
    // Asked before the general overlay test, so that louvers get their own tier whatever that test
    // says.
    if (board_.getLouversNode(cell)) return add(cell, screen.louvers);
    if (board_.isUnderOverlay(cell)) return *this;
    if (board_.getTopCoverNode(cell)) return add(cell, screen.cloud);
    const ElementNode* node = board_.getElementNode(cell);
    return node ? add(cell, screen.element(*node->getElementData())) : *this;
}

TilePoints TargetTiers::best() const {
    const auto filled = std::ranges::find_if_not(tiers_, &TilePoints::empty);
    return filled == tiers_.end() ? TilePoints() : *filled;
}

bool TargetTiers::isIdleOnTop(TilePoint cell) const {
    if (!isInWindow(board_, cell)) return false;
    // Where there are ropes they decide alone: one untouched rope is enough, whatever the state of
    // the things beneath it.
    if (const TarpRopeNode* ropes = board_.getTarpRopeNode(cell)) {
        return std::ranges::any_of(ropes->getTarpRopeDatas(),
                                   [](const TarpRopeData* rope) { return rope->getStatus() == MatchStatus::None; });
    }
    if (const LouversNode* louvers = board_.getLouversNode(cell)) {
        return louvers->getLouversData()->getMatchStatus() == MatchStatus::None;
    }
    if (board_.isUnderOverlay(cell)) return false;
    if (const CoverNode* cloud = board_.getTopCoverNode(cell)) return cloud->getStatus() == MatchStatus::None;
    const ElementNode* node = board_.getElementNode(cell);
    return node && isFree(node);
}

bool checkButterflyTargetIsBarrier(const Board& board, const ElementData& data) {
    using enum ElementType;
    constexpr ElementType kBarriers[] = {
        Crate,      Coconut, GrapeJam,  PeachPlatter, Cherry,          FireBalloon, MysteryBox,     Bowknot,
        Jar,        Bucket,  FlowerBud, Soda,         Watch,           Hose,        Paint,          HoneyJar,
        ColoredBox, Mirror,  Popper,    Popcorn,      DoughnutPlatter, Key,         PlantSculpture, ChickKnight};
    switch (data.getElementType()) {
        // The one cracker box that is no barrier is closed and not locked.
        case CrackerBox: return data.isLocked() || !isClosedCrackerBox(data);
        case BigFishBox: return board.getLevel()->getTargetSmallFishBox() != nullptr;
        case SmallFishBox: return data.getElementValue() == 1;
        default: return std::ranges::count(kBarriers, data.getElementType()) > 0;
    }
}

TargetTiers::Sorter obstaclesAndPieces(const Board& board, Tier obstacles, Tier pieces) {
    // The sorter keeps a reference to the board and must not outlive it. The lock is tested first,
    // so a locked piece goes with the obstacles.
    return [&board, obstacles, pieces](const ElementData& data) {
        if (data.isLocked() || checkButterflyTargetIsBarrier(board, data)) return obstacles;
        return tierIf(isMatchingKind(data.getElementType()), pieces);
    };
}

bool isClosedCrackerBox(const ElementData& data) {
    const auto* box = dynamic_cast<const CrackerBoxData*>(&data);
    return box && box->getStatus() == CrackerBoxStatus::Closed;
}

}  // namespace plumvale
