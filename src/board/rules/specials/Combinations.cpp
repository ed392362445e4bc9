/*
 * Turns a swap of two pieces into one combined explosion. checkExchangeEffectElement offers the
 * pair to the rules in turn; a rule either refuses and leaves both pieces as they were, or
 * rewrites their effect types, opens a group and resolves it before it returns true. Most rules
 * end in explodeEffectCombination, while two colour specials end in fuse. The shape is not worked
 * out here: the effect type written to the first piece selects it in
 * checkExplodeEffectElementNode.
 */
#include "board/rules/specials/Combinations.h"

#include "board/matching/MatchMatrix.h"
#include "board/rules/Rules.h"
#include "board/rules/tiles/Carpet.h"
#include "level/goals/ScoreUtils.h"

namespace plumvale {

namespace {

using enum EffectType;

/// Two pieces in the order of the swap, or with the one that leads their combination first.
struct Pair {
    ElementNode* first;
    ElementNode* second;

    // Read from the piece at each call, so the answer changes once a combination has rewritten the
    // effect types.
    EffectType firstType() const { return first->getEffectType(); }
    EffectType secondType() const { return second->getEffectType(); }
    bool areBoth(EffectType effect) const { return firstType() == effect && secondType() == effect; }
    /// Nothing when neither is that special.
    std::optional<Pair> ledBy(EffectType effect) const {
        // With two specials of the same kind the order of the swap stays; otherwise the pair is
        // turned round if the second one leads.
        if (firstType() == effect) return *this;
        if (secondType() == effect) return Pair{second, first};
        return std::nullopt;
    }
};

bool isStripe(EffectType effect) {
    return effect == Row || effect == Column;
}

/// A plain piece, whose colour a rainbow or a colouring can work on.
bool lendsItsColor(const ElementNode* piece) {
    return piece->getEffectType() == None && piece->isMatchable() && piece->getMatchValue() != ColorValue::None;
}

// Adds a combo and vibrates, so it may run only once for a swap and only after a rule has accepted
// the pair.
MatchingGroup& beginCombination(Pair pair) {
    ScoreUtils::getInstance()->addCombo();
    playVibrationEffect();
    MatchingGroup* group = MatchingGroup::create();
    group->addMatchingScore(ScoreUtils::getEffectCombinationScore(pair.firstType(), pair.secondType()));
    return *group;
}

/// A second piece that is not added is left for the explosion to reach.
bool explodeEffectCombination(Board& board, Pair pair, EffectType firstType, EffectType secondType, bool addSecond) {
    // Has to come before the effect types are overwritten below, because the score depends on the
    // two original ones.
    MatchingGroup& group = beginCombination(pair);
    ElementData& first = *pair.first->getElementData();
    group.setMatchingScorePoint(first.getRow(), first.getCol(), first.getColorValue(), 0);
    first.setEffectType(firstType);
    pair.second->getElementData()->setEffectType(secondType);

    group.addMatchingNode(pair.first, MatchingType::Line, 0);
    if (addSecond) group.addMatchingNode(pair.second, MatchingType::Line, 0);
    // Both pieces are passed, even when the second is not in the group, so carpet under either of
    // them counts.
    checkSpreadCarpet(board, {pair.first, pair.second}, group);
    resolveGroup(board, group, true);
    return true;
}

// The first piece takes over the whole shape and the second becomes a plain piece. A bomb swapped
// with a row thus gives one SuperCross and no separate row or bomb.
bool blastTogether(Board& board, Pair pair, EffectType combined, ShakeLevel shake) {
    board.getTileBoardLayer()->runShakeAction(shake);
    return explodeEffectCombination(board, pair, combined, None, false);
}

// The second piece keeps its own effect and only lends its colour. That colour must be on the
// first piece beforehand, since explodeEffectCombination resolves the group before it returns.
bool workOnColorOfSecond(Board& board, Pair pair, EffectType combined) {
    pair.first->getElementData()->setExplodedColorValue(pair.second->getMatchValue());
    return explodeEffectCombination(board, pair, combined, pair.secondType(), false);
}

/// What a rainbow or a colouring becomes together with a lesser special.
struct Conversions {
    EffectType leader, stripe, bomb, butterfly;
};

// A row swapped with a rainbow, in either order, is turned so that the rainbow leads: the rainbow
// becomes RainbowStripe with the row's colour, and the row stays a row. Pairs without the leader,
// or with another partner, are refused untouched.
bool convertColor(Board& board, Pair swapped, Conversions with) {
    const std::optional<Pair> pair = swapped.ledBy(with.leader);
    if (!pair) return false;
    if (isStripe(pair->secondType())) return workOnColorOfSecond(board, *pair, with.stripe);
    if (pair->secondType() == Bomb) return workOnColorOfSecond(board, *pair, with.bomb);
    return pair->secondType() == Butterfly && workOnColorOfSecond(board, *pair, with.butterfly);
}

// Both times count from the start of the fusion: `firstDelay` is when the group hits the first
// piece, `secondLeavesAfter` when the second is broken.
struct Fusion {
    EffectType combined;
    float firstDelay;
    float secondLeavesAfter;
};

/// Two colour specials meet halfway. The first does the work, and the second only waits to leave.
bool fuse(Board& board, Pair pair, Fusion fusion) {
    constexpr float kMeetTime = 0.1f;
    // Taken before either piece starts to move. Pieces at x 0 and x 80 meet at x 40.
    const Vec2 meeting = lerp(pair.first->getPosition(), pair.second->getPosition(), 0.5f);
    MatchingGroup& group = beginCombination(pair);

    pair.first->setEffectExplodeDelayTime(kMeetTime);
    pair.first->setEffectExplodePosition(meeting);
    pair.first->getElementData()->setEffectType(fusion.combined);
    group.addMatchingNode(pair.first, MatchingType::Line, fusion.firstDelay);
    // The second piece never joins the group, so it has to be registered as busy here and broken
    // by the timer.
    board.addActioningElement(pair.second);
    later(board, fusion.secondLeavesAfter, didBreakElementAction, pair.second);

    const auto standsOnCarpet = [&board](const ElementNode* node) {
        return board.getLevel()->checkTileCoverCarpet(node->getRow(), node->getCol());
    };
    // Settled for the pair before the loop: if just one of them stands on carpet, the cells of
    // both receive it.
    const bool carpet = standsOnCarpet(pair.first) || standsOnCarpet(pair.second);
    for (ElementNode* node : {pair.first, pair.second}) {
        node->run(act::sequence(act::moveTo(kMeetTime, meeting), act::hide()));
        if (carpet) addSpreadTilePoint(board, node->getTilePoint(), 0, group);
    }
    resolveGroup(board, group, true);
    return true;
}

bool checkExchangeBombRowCol(Board& board, Pair swapped) {
    const std::optional<Pair> pair = swapped.ledBy(Bomb);
    // Passes on `swapped` and not the reordered pair, so the blast is centred on the first piece
    // of the swap, whichever of the two is the bomb.
    return pair && isStripe(pair->secondType()) && blastTogether(board, swapped, SuperCross, ShakeLevel::Strong);
}

bool checkExchangeRowCol(Board& board, Pair pair) {
    return isStripe(pair.firstType()) && isStripe(pair.secondType()) &&
           blastTogether(board, pair, Cross, ShakeLevel::Medium);
}

bool checkExchangeBombBomb(Board& board, Pair pair) {
    return pair.areBoth(Bomb) && blastTogether(board, pair, SuperBomb, ShakeLevel::Strong);
}

bool checkExchangeRainbowNormal(Board& board, Pair swapped) {
    const std::optional<Pair> pair = swapped.ledBy(Rainbow);
    if (!pair || !lendsItsColor(pair->second)) return false;

    // The piece still earns the special that it would have made where it landed.
    const MatchDirection move = MatchMatrix::directionOfSwap(pair->second->getTilePoint(), pair->first->getTilePoint());
    // Worked out while the piece still has its colour and place, before the rainbow's group is
    // resolved.
    pair->second->getElementData()->setDelayCreationEffectType(
        MatchMatrix(board, pair->second, move).checkEffectMatching());
    return workOnColorOfSecond(board, *pair, Rainbow);
}

// The butterfly carries the other special's effect to its target. The partner becomes plain and is
// added to the group, so it is hit where it stands.
bool checkExchangeButterflyRowColBomb(Board& board, Pair swapped) {
    const std::optional<Pair> pair = swapped.ledBy(Butterfly);
    if (!pair) return false;
    switch (pair->secondType()) {
        case Row: return explodeEffectCombination(board, *pair, ButterflyRow, None, true);
        case Column: return explodeEffectCombination(board, *pair, ButterflyColumn, None, true);
        case Bomb: return explodeEffectCombination(board, *pair, ButterflyBomb, None, true);
        default: return false;
    }
}

bool checkExchangeButterflyButterfly(Board& board, Pair pair) {
    // The second one stays a Butterfly and joins the group too, so both take off.
    return pair.areBoth(Butterfly) && explodeEffectCombination(board, pair, DoubleButterfly, Butterfly, true);
}

bool checkExchangeRainbowRainbow(Board& board, Pair swapped) {
    const std::optional<Pair> pair = swapped.ledBy(Rainbow);
    // A rainbow with a colouring counts as two rainbows. Here the group hits the first piece at
    // the same moment as the second leaves, after 1.6.
    return pair && (pair->secondType() == Rainbow || pair->secondType() == Coloring) &&
           fuse(board, swapped, {SuperExplode, 1.6f, 1.6f});
}

bool checkExchangeRainbowEffect(Board& board, Pair pair) {
    return convertColor(board, pair, {Rainbow, RainbowStripe, RainbowBomb, RainbowButterfly});
}

bool checkExchangeColoringNormal(Board& board, Pair swapped) {
    const std::optional<Pair> pair = swapped.ledBy(Coloring);
    return pair && lendsItsColor(pair->second) && workOnColorOfSecond(board, *pair, Coloring);
}

bool checkExchangeColoringEffect(Board& board, Pair pair) {
    return convertColor(board, pair, {Coloring, ColoringStripe, ColoringBomb, ColoringButterfly});
}

bool checkExchangeColoringColoring(Board& board, Pair pair) {
    return pair.areBoth(Coloring) && fuse(board, pair, {SuperColoring, 0, 1.9f});
}

/// The first that accepts the pair has resolved it.
constexpr bool (*kRules[])(Board&, Pair) = {
    checkExchangeBombRowCol,
    checkExchangeRowCol,
    checkExchangeBombBomb,
    checkExchangeRainbowNormal,
    checkExchangeButterflyRowColBomb,
    checkExchangeButterflyButterfly,
    checkExchangeRainbowRainbow,
    checkExchangeRainbowEffect,
    checkExchangeColoringNormal,
    checkExchangeColoringEffect,
    checkExchangeColoringColoring,
};

}  // namespace

bool checkExchangeEffectElement(Board& board, ElementNode* first, ElementNode* second) {
    // Stopping at the first true matters, as later rules would read effect types that have already
    // been rewritten. No pair of types fits two of the present rules, so their order does not
    // change the result.
    return std::ranges::any_of(kRules, [&](auto rule) { return rule(board, {first, second}); });
}

}  // namespace plumvale
