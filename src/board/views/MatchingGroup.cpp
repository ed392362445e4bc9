/*
 * Collects what one match or explosion takes and marks most of it as Matched on the way in. The
 * add methods rely on addOnce, which keeps each list in order and free of nulls and repeats, and
 * elements pass through claim as well. An element sits in the normal or the special list but not
 * in both, and moves from the second to the first once it has gone off.
 */
#include "board/views/MatchingGroup.h"

#include "board/views/elements/ElementNode.h"
#include "board/views/overlays/LouversNode.h"
#include "board/views/overlays/TarpRopeNode.h"
#include "board/views/tiles/CoverNode.h"
#include "board/views/tiles/PopsicleNode.h"
#include "board/views/tiles/WallNode.h"

namespace plumvale {
namespace {

// Compares the raw pointers inside the retained entries, one after the other.
template <class T>
bool holds(const MatchingGroup::List<T>& list, const T* member) {
    return std::ranges::find(list, member, &Retained<T>::get) != list.end();
}

template <class T>
bool addOnce(MatchingGroup::List<T>& list, T* member) {
    if (!member || holds(list, member)) return false;
    // The entry retains the member, so it outlives its removal from the board for as long as the
    // group lists it.
    list.emplace_back(member);
    return true;
}

// The element is changed only if it was newly listed; a second claim on the same list leaves the
// first one's type and delay alone.
bool claim(ElementNodes& list, ElementNode* node, MatchingType type, float delay) {
    if (!addOnce(list, node)) return false;
    node->getElementData()->setMatchingType(type);
    node->setActioningDeleyTime(delay);
    node->setMatchStatus(MatchStatus::Matched);
    return true;
}

}  // namespace

void MatchingScore::setBaseInfo(int row, int col, ColorValue color, float delay) {
    cell_ = {row, col};
    if (color != ColorValue::None) color_ = color;
    delay_ = delay;
}

bool MatchingGroup::addMatchingNode(ElementNode* node, MatchingType type, float delay) {
    if (!node || !node->isStatusMatchable(true)) return false;
    const ElementData& data = *node->getElementData();
    if (data.isCovered()) return false;
    // A special under a lock is filed as an ordinary member, so this hit doesn't set it off.
    const bool goesOff = data.getEffectType() != EffectType::None && data.getLockedType() == LockedType::None;
    return goesOff ? addEffectMatchingNode(node, type, delay) : addNormalMatchingNode(node, type, delay);
}

bool MatchingGroup::addNormalMatchingNode(ElementNode* node, MatchingType type, float delay) {
    // Both lists are searched, not just the one that is added to, which keeps an element from
    // being taken as ordinary and as special at once.
    return !containsElementNode(node) && claim(normalNodes_, node, type, delay);
}

bool MatchingGroup::addEffectMatchingNode(ElementNode* node, MatchingType type, float delay) {
    return !containsElementNode(node) && claim(effectNodes_, node, type, delay);
}

bool MatchingGroup::addColoringMatchingNode(ElementNode* node, MatchingType type, float delay) {
    // Doesn't ask containsElementNode, so an element already taken can be recoloured too; its type
    // and delay are then replaced by these.
    return claim(coloringNodes_, node, type, delay);
}

bool MatchingGroup::containsElementNode(const ElementNode* node) const {
    // Recoloured elements are not looked for: one that is only in that list answers false.
    return holds(normalNodes_, node) || holds(effectNodes_, node);
}

// Takes the list by value, because a caller may pass the group's own specials, from which the loop
// erases.
void MatchingGroup::didExplodeEffectElementNodes(ElementNodes nodes) {
    for (ElementNode* node : nodes) {
        // Has to go before the next line, which would otherwise find the element among the
        // specials and refuse it.
        std::erase_if(effectNodes_, [node](const ElementNode* listed) { return listed == node; });
        // Type and delay are handed back unchanged, but the claim also sets the status to Matched
        // again.
        addNormalMatchingNode(node, node->getElementData()->getMatchingType(), node->getActioningDeleyTime());
    }
}

ElementNodes MatchingGroup::getAllMatchingNodes() const {
    ElementNodes all = normalNodes_;
    all.insert(all.end(), effectNodes_.begin(), effectNodes_.end());
    return all;
}

bool MatchingGroup::addMatchingCoverNode(CoverNode* cover) {
    if (!addOnce(covers_, cover)) return false;
    cover->setStatus(MatchStatus::Matched);
    return true;
}

bool MatchingGroup::containsCoverNode(const CoverNode* cover) const {
    return holds(covers_, cover);
}

bool MatchingGroup::addMatchingTopCoverNode(CoverNode* cover, float delay) {
    if (!addOnce(topCovers_, cover)) return false;
    cover->setActioningDeleyTime(delay);
    cover->setStatus(MatchStatus::Matched);
    return true;
}

bool MatchingGroup::addMatchingPopsicleNode(PopsicleNode* popsicle) {
    // Only listed: unlike for covers, no status is set here.
    return addOnce(popsicles_, popsicle);
}

bool MatchingGroup::addMatchingWallNode(WallNode* wall) {
    // The wall's status is left alone here; clearWallMatchingNodes sets it to Actioning when the
    // break starts.
    return addOnce(walls_, wall);
}

// The claim is made on each rope, not on the node. Claiming the left rope and then the right one
// answers true both times, though the node is listed once.
bool MatchingGroup::addMatchingTarpRopeNode(TarpRopeNode* ropes, TileDirection side, float delay) {
    if (!ropes) return false;
    bool claimed = false;
    for (TarpRopeData* rope : ropes->getTarpRopeDatas()) {
        const bool wanted = side == TileDirection::None || rope == ropes->getTarpRopeData(side);
        // A rope that is Matched or Actioning belongs to an earlier hit and keeps its delay.
        if (!wanted || rope->getStatus() != MatchStatus::None) continue;
        rope->setActioningDeleyTime(delay);
        rope->setStatus(MatchStatus::Matched);
        claimed = true;
    }
    // The result is ignored, as the node may be listed already for another of its ropes.
    if (claimed) addOnce(tarpRopes_, ropes);
    return claimed;
}

bool MatchingGroup::addMatchingLouversNode(LouversNode* louvers, float delay) {
    if (!addOnce(louvers_, louvers)) return false;
    // Delay and status are kept in the louvers' data, not on the node.
    louvers->getLouversData()->setActioningDeleyTime(delay);
    louvers->getLouversData()->setMatchStatus(MatchStatus::Matched);
    return true;
}

bool MatchingGroup::addSpreadTilePoint(int row, int col, float delay) {
    SpreadTilePoint point(row, col);
    point.setActionDelayTime(delay);
    // The first entry for a cell wins: added with a delay of 0.1 and again with 0.3, it keeps 0.1
    // and the second call answers false.
    return spreadPoints_.emplace(point.getTilePointKey(), point).second;
}

}  // namespace plumvale
