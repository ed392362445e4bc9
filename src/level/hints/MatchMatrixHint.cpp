/*
 * Lists the swaps that a player could make now and hands them out one at a time. checkMatchHints
 * tries the swappable pieces of the window in four directions; rankMove files the swaps of
 * specials, and rankMatch looks around the target cell for a shape that the moved piece would
 * complete. Both put their hints into tiers, which ranked turns into the final list. The shape
 * checks share flags and a cache that describe a single swap, so rankMatch clears them before it
 * looks at the next one.
 */
#include "level/hints/MatchMatrixHint.h"

#include "engine/system/Random.h"
#include "level/Level.h"

namespace plumvale {
namespace {

constexpr MatchDirection kSearchOrder[] = {MatchDirection::Left, MatchDirection::Right, MatchDirection::Up,
                                           MatchDirection::Down};

ElementData* swappableAt(const Level& level, TilePoint cell) {
    if (!level.checkTileValid(cell.getRow(), cell.getCol())) return nullptr;
    ElementData* element = level.getElementDataAt(cell);
    return element && element->isMoveable() && element->isExchangeable() ? element : nullptr;
}

bool isColorSpecial(const ElementData* element) {
    return element->isEffectRainbow() || element->isEffectColoring();
}

/// Both tiers, each in a random order.
MatchMatrixHint::Hints shuffled(MatchMatrixHint::Hints better, MatchMatrixHint::Hints worse = {}) {
    Random::shared().shuffle(better);
    Random::shared().shuffle(worse);
    better.insert(better.end(), worse.begin(), worse.end());
    return better;
}

// Takes turns between the two lists and carries on with the longer one when the other is used up:
// A, B, C and X give A, X, B, C.
MatchMatrixHint::Hints interleaved(const MatchMatrixHint::Hints& first, const MatchMatrixHint::Hints& second) {
    MatchMatrixHint::Hints hints;
    for (std::size_t i = 0; i < std::max(first.size(), second.size()); ++i) {
        if (i < first.size()) hints.push_back(first[i]);
        if (i < second.size()) hints.push_back(second[i]);
    }
    return hints;
}

}  // namespace

// The hints of one search, sorted by worth. The first four tiers can stand together in a result;
// each of the steps after them counts only when everything before it is empty.
struct MatchMatrixHint::Tiers {
    Hints colorCombinations;
    Hints combinations;
    Hints makingColorSpecial;
    Hints makingSpecial;
    Hints firingSpecial;
    Hints plain;
    Hints colorSwaps;

    Hints ranked() const {
        // The making tiers are shuffled first, a shuffle to a statement: the order of a call's arguments is the
        // compiler's choice.
        const Hints making = shuffled(makingColorSpecial, makingSpecial);
        Hints hints = interleaved(shuffled(colorCombinations, combinations), making);
        if (hints.empty()) hints = shuffled(firingSpecial, plain);
        if (hints.empty()) hints = shuffled(colorSwaps);
        return hints;
    }
};

MatchHint* MatchMatrixHint::Move::toHint(HintType type, const ElementList& pieces, EffectType made) const {
    auto* hint = make<MatchHint>();
    hint->setMatchElement(mover);
    hint->setExchangeElement(partner);
    hint->setMatchDirection(direction);
    hint->setHintType(type);
    hint->setNewEffectType(made);
    // The mover is not among the pieces; the hint carries it apart, as the match element.
    hint->addToMatchElements(pieces);
    return hint;
}

void MatchMatrixHint::checkMatchHints(const Level* level) {
    if (!level) return;
    Tiers tiers;
    for (TilePoint cell : level->getWindowCells()) {
        ElementData* mover = swappableAt(*level, cell);
        // Only the mover has to be able to match; the partner may be a piece that does not.
        if (!mover || !mover->getTraits().has(ElementTraits::kMatches)) continue;
        for (MatchDirection direction : kSearchOrder) {
            const TileDirection step = TileUtils::toTileDirection(direction);
            const TilePoint target = cell.neighbor(step);
            ElementData* partner = swappableAt(*level, target);
            if (partner && level->checkExchangeable(cell.getRow(), cell.getCol(), step)) {
                rankMove({*level, mover, partner, direction, target}, tiers);
            }
        }
    }
    // The cache holds bare pointers to board pieces, so none are kept once the search is over.
    clearMatchCache();
    matchHints_ = tiers.ranked();
    hintIndex_ = 0;
}

MatchHint* MatchMatrixHint::getMatchHint() {
    if (matchHints_.empty()) return nullptr;
    // The index stands one past the end after the last hint: with three hints the calls give 0, 1,
    // 2 and then 0 again.
    if (hintIndex_ >= getMatchHintsCount()) hintIndex_ = 0;
    return matchHints_[hintIndex_++];
}

void MatchMatrixHint::rankMove(const Move& move, Tiers& tiers) {
    if (move.mover->isEffect() && move.partner->isEffect()) {
        // The pair is met from both sides; it is one move.
        if (move.direction != MatchDirection::Right && move.direction != MatchDirection::Down) return;
        Hints& tier =
            isColorSpecial(move.mover) || isColorSpecial(move.partner) ? tiers.colorCombinations : tiers.combinations;
        tier.push_back(move.toHint(HintType::Combination, {move.partner}));
    } else if (isColorSpecial(move.mover)) {
        if (move.partner->getMatchValue() == ColorValue::None) return;
        tiers.colorSwaps.push_back(move.toHint(HintType::ColorSwap, {move.partner}));
    } else if (move.mover->getMatchValue() != move.partner->getMatchValue()) {
        // Pieces of equal value are skipped, as trading them leaves the colours on the board
        // unchanged.
        rankMatch(move, tiers);
    }
}

// Tries the shapes in order and stops at the first that fills the list, so a swap gives at most
// one hint. The board is read as it stands before the swap, but neither the target cell nor the
// cell that the mover leaves is among those looked at.
void MatchMatrixHint::rankMatch(const Move& move, Tiers& tiers) {
    clearMatchCache();
    // The outer cell of an arm is asked for only when the inner one matched, so LEFT2 implies
    // LEFT1.
    if (checkMatching(move, LEFT1)) checkMatching(move, LEFT2);
    if (checkMatching(move, RIGHT1)) checkMatching(move, RIGHT2);
    if (checkMatching(move, UP1)) checkMatching(move, UP2);

    ElementList pieces;
    EffectType made = checkHintMatchColoring(pieces);
    if (pieces.empty()) made = checkHintMatchRainbow(pieces);
    if (pieces.empty()) made = checkHintMatchBombRowCol(move, pieces);
    if (pieces.empty()) made = checkHintMatchSingle(move, pieces);
    // A trade with a colour special is filed by rankMove as a ColorSwap when the special is the
    // mover, so from this side a mere line of three is not listed. Shapes that make a special
    // still are.
    if (pieces.empty() && !isColorSpecial(move.partner)) checkHintMatchNormal(pieces);
    if (pieces.empty()) return;

    MatchHint* hint = move.toHint(HintType::Match, pieces, made);
    if (made == EffectType::Rainbow || made == EffectType::Coloring) {
        tiers.makingColorSpecial.push_back(hint);
    } else if (made != EffectType::None) {
        tiers.makingSpecial.push_back(hint);
    } else if (move.mover->isEffect() ||
               std::ranges::any_of(pieces, [](ElementData* piece) { return piece->isEffect(); })) {
        tiers.firingSpecial.push_back(hint);
    } else {
        tiers.plain.push_back(hint);
    }
}

void MatchMatrixHint::clearMatchCache() {
    matched_ = {};
    matchCache_ = {};
}

bool MatchMatrixHint::checkMatching(const Move& move, Neighbor neighbor) {
    // Turned so that UP points the way of the move: for a move to the right, UP1 lies right of the
    // target and LEFT1 above it.
    const TilePoint cell = neighborCell(move.target, neighbor, getRotateAngle(move.direction));
    if (!move.level.checkTileValid(cell.getRow(), cell.getCol())) return false;
    ElementData* element = move.level.getElementDataAt(cell);
    if (!element || !element->isStatusMatchable(true) || !element->isSameMatchValue(move.mover)) return false;
    matchCache_[neighbor] = element;
    // A miss leaves the flag as it was, so the flags must be cleared before each swap.
    return matched_[neighbor] = true;
}

void MatchMatrixHint::list(ElementList& pieces, std::initializer_list<Neighbor> neighbors) const {
    for (Neighbor neighbor : neighbors) {
        if (matched(neighbor)) pieces.push_back(matchCache_[neighbor]);
    }
}

EffectType MatchMatrixHint::checkHintMatchColoring(ElementList& pieces) const {
    if (!matched(LEFT1, LEFT2, RIGHT1, RIGHT2, UP1)) return EffectType::None;
    list(pieces, {LEFT1, LEFT2, RIGHT1, RIGHT2, UP1, UP2});
    return EffectType::Coloring;
}

EffectType MatchMatrixHint::checkHintMatchRainbow(ElementList& pieces) const {
    if (!matched(LEFT1, LEFT2, RIGHT1, RIGHT2)) return EffectType::None;
    list(pieces, {LEFT1, LEFT2, RIGHT1, RIGHT2});
    return EffectType::Rainbow;
}

EffectType MatchMatrixHint::checkHintMatchBombRowCol(const Move& move, ElementList& pieces) const {
    if (matched(UP1, UP2)) {
        if (matched(RIGHT1, RIGHT2)) {
            // LEFT2 is left out because both arms in full, together with UP1, have already been
            // taken as a Coloring.
            list(pieces, {UP1, UP2, RIGHT1, RIGHT2, LEFT1});
        } else if (matched(LEFT1, LEFT2) || matched(LEFT1, RIGHT1)) {
            list(pieces, {UP1, UP2, LEFT1, LEFT2, RIGHT1});
        }
        if (!pieces.empty()) return EffectType::Bomb;
    }
    if (!matched(LEFT1, RIGHT1, LEFT2) && !matched(LEFT1, RIGHT1, RIGHT2)) return EffectType::None;
    // Just three of these four have matched here, as all four make a Rainbow, which is tried
    // earlier.
    list(pieces, {LEFT1, RIGHT1, LEFT2, RIGHT2});
    const bool sideways = move.direction == MatchDirection::Left || move.direction == MatchDirection::Right;
    return sideways ? EffectType::Row : EffectType::Column;
}

EffectType MatchMatrixHint::checkHintMatchSingle(const Move& move, ElementList& pieces) {
    // The corner cells are looked at only here, after both cells beside them matched, so this
    // check writes to the cache.
    if (matched(UP1, LEFT1) && checkMatching(move, LEFTUP)) {
        list(pieces, {UP1, LEFT1, LEFTUP, LEFT2, UP2, RIGHT1});
    } else if (matched(UP1, RIGHT1) && checkMatching(move, RIGHTUP)) {
        list(pieces, {UP1, RIGHT1, RIGHTUP, RIGHT2, UP2, LEFT1});
    }
    return pieces.empty() ? EffectType::None : EffectType::Butterfly;
}

void MatchMatrixHint::checkHintMatchNormal(ElementList& pieces) const {
    // At most one of these pairs is complete by now, since two together make a shape tried before:
    // LEFT1, LEFT2 and RIGHT1 are a line of four.
    constexpr std::pair<Neighbor, Neighbor> kLines[] = {{LEFT1, RIGHT1}, {LEFT1, LEFT2}, {RIGHT1, RIGHT2}, {UP1, UP2}};
    for (const auto& [first, second] : kLines) {
        if (matched(first, second)) return list(pieces, {first, second});
    }
}

}  // namespace plumvale
