/*
 * Answers what may happen to an element on the board: whether it can swap, fall, match, be
 * destroyed or be hit from a neighbouring cell. The answers draw on its cover, its lock and the
 * fixed traits of its type. Colour comparison goes through getMatchValue, which gives None for
 * whatever cannot match. Hits from next door go through neighborHitOf, where the lock is asked
 * before the type. Creation from a configuration and cloning share copyAttributes, which leaves
 * the links out.
 */
#include "level/elements/ElementData.h"

#include "level/config/CfgText.h"
#include "level/config/ElementDataCfg.h"

namespace plumvale {
namespace {

// These three locks rule a match out in isMatchable; under a chain or ice a piece can still match.
bool hidesPiece(LockedType lock) {
    return lock == LockedType::ToughGrass || lock == LockedType::Grass || lock == LockedType::Ufo;
}

/// What damages an element through its lock, or its kind where the lock has no say.
NeighborHit neighborHitOf(const ElementData& element) {
    const ElementTraits& traits = element.getTraits();
    switch (element.getLockedType()) {
        case LockedType::Chain:
        case LockedType::CrossChain:
        case LockedType::Ice:
            // A piece sheds these by being matched itself.
            if (traits.has(ElementTraits::kMatches)) return NeighborHit::Never;
            // Only kinds without the kMatches trait get this far.
            return traits.type == ElementType::Jar ? NeighborHit::Line : NeighborHit::Any;
        case LockedType::ToughGrass: return NeighborHit::Line;
        case LockedType::Grass: return NeighborHit::Any;
        case LockedType::Ufo: return NeighborHit::LineOrTarget;
        case LockedType::Thread: return NeighborHit::Never;
        // No lock, or a lock not named above, leaves the answer to the type's traits.
        default: return traits.neighborHit;
    }
}

}  // namespace

bool ElementStatusData::isMatchable(bool strict) const {
    if (matchStatus_ != MatchStatus::None) return false;
    const bool onItsWay = moveStatus_ == MoveStatus::Entering || moveStatus_ == MoveStatus::Falling;
    // With strict set only an element at rest will do; without it, one that is entering or falling
    // counts too.
    return moveStatus_ == MoveStatus::Still || (onItsWay && !strict);
}

ElementData* ElementData::create(int row, int col, ElementType type, DirectionType direction) {
    return build<ElementData>(row, col, type, direction);
}

ElementData* ElementData::createEmpty(int row, int col) {
    ElementData* slot = create(row, col, ElementType::Item);
    // An unlocked item of colour None is what isEmpty looks for; the default colour, Unset, would
    // not pass.
    slot->setColorValue(ColorValue::None);
    return slot;
}

ElementData* ElementData::createWithCfg(const ElementDataCfg* cfg) {
    return buildWithCfg<ElementData>(cfg);
}

bool ElementData::initWithCfg(const ElementDataCfg* cfg) {
    if (!cfg) return false;
    copyAttributes(*cfg);
    return true;
}

ElementData* ElementData::clone() const {
    auto* twin = make<ElementData>();
    // Besides these attributes only spreadCarpet_ is carried over; the links, coveredType_ and
    // actionCount_ are not.
    twin->copyAttributes(*this);
    twin->spreadCarpet_ = spreadCarpet_;
    return twin;
}

void ElementData::exchangeData(ElementData* other) {
    // Swaps only the places that the two elements record, and touches no grid that holds them. The
    // other element must not be null.
    const TilePoint place = getTilePoint();
    setTilePoint(other->getTilePoint());
    other->setTilePoint(place);
}

bool ElementData::isEmpty() const {
    return isItem() && getLockedType() == LockedType::None && getColorValue() == ColorValue::None;
}

bool ElementData::isExchangeable() const {
    return isFree() && getTraits().has(ElementTraits::kFalls);
}

bool ElementData::isMoveable() const {
    // Ice is the one lock under which an element can still fall.
    const bool held = getLockedType() != LockedType::None && getLockedType() != LockedType::Ice;
    return coveredType_ == CoveredType::None && !held && getTraits().has(ElementTraits::kFalls);
}

bool ElementData::isMatchable() const {
    if (isCovered() || hidesPiece(getLockedType()) || !getTraits().has(ElementTraits::kMatches)) return false;
    // Only items are turned away for lacking a colour. Another matching kind passes here, but with
    // colour None it still gets None from getMatchValue.
    return !isItem() || getColorValue() != ColorValue::None;
}

ColorValue ElementData::getMatchValue() const {
    // A rainbow may be matchable but has no colour to compare, so it is the same as nothing, not
    // even another rainbow.
    return isMatchable() && !isEffectRainbow() ? getColorValue() : ColorValue::None;
}

bool ElementData::isSameMatchValue(const ElementData* other) const {
    const ColorValue color = getMatchValue();
    // None has to be ruled out, or two elements that cannot match would count as the same.
    return other && color != ColorValue::None && color == other->getMatchValue();
}

bool ElementData::isEliminable() const {
    if (isCovered()) return false;
    // For a drink the lock alone decides, and the kIndestructible trait is not asked.
    if (getElementType() == ElementType::Drink) return getLockedType() != LockedType::None;
    return !getTraits().has(ElementTraits::kIndestructible);
}

bool ElementData::canClearBarrier() const {
    return isFree() && getTraits().has(ElementTraits::kMatches);
}

bool ElementData::canBreakEffect() const {
    return isFree() && getElementType() == ElementType::Coconut;
}

bool ElementData::isNearByClearable(MatchingType neighborClearing) const {
    if (neighborClearing == MatchingType::None || isCovered()) return false;
    switch (neighborHitOf(*this)) {
        case NeighborHit::Line: return neighborClearing == MatchingType::Line;
        // None was turned away above, so this lets through every kind of clearing but an
        // explosion.
        case NeighborHit::LineOrTarget: return neighborClearing != MatchingType::Explosion;
        case NeighborHit::Any: return true;
        case NeighborHit::Never: break;
    }
    return false;
}

bool ElementData::canMarkClearAll() const {
    // isLocked also wants a lock value other than 0, so a lock type whose value has run down to 0
    // does not count.
    return !isCovered() && (isLocked() || getTraits().has(ElementTraits::kClearedWhole));
}

bool ElementData::isGrapeJamInfectable() const {
    return isFree() && isItem() && !isEffect();
}

bool ElementData::isNearByWith(const ElementData* other) const {
    return other && getTilePoint().isNextTo(other->getTilePoint());
}

ColorValue ElementData::collectedColor(bool withRainbow) const {
    return isEffectRainbow() && !withRainbow ? ColorValue::None : getColorValue();
}

GoalType ElementData::getGoalType(bool withRainbow) const {
    // An item's goal follows from its colour, so a rainbow item yields the goal for None unless
    // withRainbow is set. Other kinds have a fixed goal, and the flag changes nothing for them.
    return isItem() ? goalOfColor(collectedColor(withRainbow)) : getTraits().goal;
}

BlanketType ElementData::getBlanketType(bool withRainbow) const {
    return isItem() ? blanketOfColor(collectedColor(withRainbow)) : getTraits().blanket;
}

void ElementData::collect() {
    // The capacity counts down while the actions count up: from 3 and 0, two calls lead to 1 and
    // 2.
    setCapacity(getCapacity() - 1);
    ++actionCount_;
}

}  // namespace plumvale
