/*
 * Collects the connected pieces of one match value around a start piece, then carves matches out
 * of that patch. A list of shapes is tried on the whole patch before the next list begins, so a
 * strong match anywhere comes before a weaker one. Each match marks its pieces as gathered the
 * moment it is found, and those marks live on the pieces, not in the finder. Whoever receives the
 * results must therefore turn each into a group or revoke it.
 */
#include "board/matching/MatchMatrixGroup.h"

#include "board/views/elements/ElementNode.h"

namespace plumvale {

namespace {

using enum MatrixPoint::Neighbor;

// The smallest shapes need two neighbours besides the centre, so a smaller patch cannot hold a
// match.
constexpr std::size_t kSmallestMatch = 3;

/// One pass over the whole patch for each list.
const std::vector<MatchShape> kPasses[] = {
    {{EffectType::Coloring, {LEFT1, RIGHT1, LEFT2, RIGHT2, UP1}, {UP2}},
     {EffectType::Coloring, {LEFT1, RIGHT1, LEFT2, RIGHT2, DOWN1}, {DOWN2}},
     {EffectType::Coloring, {UP1, DOWN1, UP2, DOWN2, LEFT1}, {LEFT2}},
     {EffectType::Coloring, {UP1, DOWN1, UP2, DOWN2, RIGHT1}, {RIGHT2}}},

    {{EffectType::Rainbow, {LEFT1, RIGHT1, LEFT2, RIGHT2}}, {EffectType::Rainbow, {UP1, DOWN1, UP2, DOWN2}}},

    // Every L and T. A plus of five is no bomb.
    {{EffectType::Bomb, {UP1, UP2, LEFT1, LEFT2}, {RIGHT1}},
     {EffectType::Bomb, {UP1, UP2, RIGHT1, RIGHT2}, {LEFT1}},
     {EffectType::Bomb, {UP1, UP2, LEFT1, RIGHT1}},
     {EffectType::Bomb, {LEFT1, LEFT2, DOWN1, DOWN2}, {UP1}},
     {EffectType::Bomb, {LEFT1, LEFT2, UP1, DOWN1}},
     {EffectType::Bomb, {DOWN1, DOWN2, RIGHT1, RIGHT2}, {LEFT1}},
     {EffectType::Bomb, {DOWN1, DOWN2, LEFT1, RIGHT1}},
     {EffectType::Bomb, {RIGHT1, RIGHT2, UP1, DOWN1}}},

    {{EffectType::Column, {LEFT1, RIGHT1}, {LEFT2, RIGHT2}, true}, {EffectType::Row, {UP1, DOWN1}, {UP2, DOWN2}, true}},

    {{EffectType::Butterfly, {UP1, LEFT1, LEFTUP}, {LEFT2, UP2, RIGHT1, DOWN1}, true},
     {EffectType::Butterfly, {UP1, RIGHT1, RIGHTUP}, {UP2, RIGHT2, DOWN1, LEFT1}, true},
     {EffectType::Butterfly, {DOWN1, LEFT1, LEFTDOWN}, {DOWN2, LEFT2, UP1, RIGHT1}, true},
     {EffectType::Butterfly, {DOWN1, RIGHT1, RIGHTDOWN}, {RIGHT2, DOWN2, LEFT1, UP1}, true}},

    {{EffectType::Butterfly, {UP1, LEFT1, LEFTUP}},
     {EffectType::Butterfly, {UP1, RIGHT1, RIGHTUP}},
     {EffectType::Butterfly, {DOWN1, LEFT1, LEFTDOWN}},
     {EffectType::Butterfly, {DOWN1, RIGHT1, RIGHTDOWN}}},

    {{EffectType::None, {LEFT1, LEFT2}},
     {EffectType::None, {LEFT1, RIGHT1}},
     {EffectType::None, {RIGHT1, RIGHT2}},
     {EffectType::None, {UP1, UP2}},
     {EffectType::None, {UP1, DOWN1}},
     {EffectType::None, {DOWN1, DOWN2}}},
};

}  // namespace

MatchingGroupRepair::MatchingGroupRepair(Match match) : match_(std::move(match)) {
    // Done on construction, so that the search sees the marks before it tries the next centre. No
    // destructor takes them off.
    for (ElementNode* piece : match_.pieces) piece->setMatchStatus(MatchStatus::Gathered);
}

MatchingGroup* MatchingGroupRepair::createMatchingGroup(Board& board) {
    const auto isStill = [](const ElementNode* piece) { return piece->getMoveStatus() == MoveStatus::Still; };
    // On this early return the pieces stay gathered, so the match keeps them and the call can be
    // repeated once they have landed.
    if (!std::ranges::all_of(match_.pieces, isStill)) return nullptr;
    revokeMatching();
    return plumvale::createMatchingGroup(board, match_);
}

void MatchingGroupRepair::revokeMatching() {
    for (ElementNode* piece : match_.pieces) {
        // A piece whose status has changed since it was gathered keeps the newer one.
        if (piece->getMatchStatus() == MatchStatus::Gathered) piece->setMatchStatus(MatchStatus::None);
    }
}

MatchMatrixGroup::MatchMatrixGroup(const Board& board, ElementNode* piece) : board_(board) {
    checkNearMatchMatrix(piece);
}

void MatchMatrixGroup::checkNearMatchMatrix(ElementNode* piece) {
    using enum TileDirection;
    // Added before its neighbours are visited; otherwise two adjacent pieces would call each other
    // without end. The start piece goes in untested and must not be null.
    patch_.push_back(piece);
    for (TileDirection direction : {Up, Right, Down, Left}) {
        ElementNode* next = testAround(piece).partnerAt(piece->getTilePoint().neighbor(direction));
        if (next && std::ranges::count(patch_, next) == 0) checkNearMatchMatrix(next);
    }
}

std::vector<MatchingGroupRepair> MatchMatrixGroup::checkMatching() const {
    std::vector<MatchingGroupRepair> matches;
    if (patch_.size() < kSmallestMatch) return matches;
    for (const std::vector<MatchShape>& shapes : kPasses) {
        for (ElementNode* centre : patch_) {
            // The patch never shrinks, so a centre may have been gathered by an earlier match, and
            // find does not test the centre itself. Six in a row shows the effect: the Rainbow
            // pass takes five, and the sixth is left without a partner.
            if (!centre->isStatusMatchable(false)) continue;
            if (std::optional<Match> match = testAround(centre).find(shapes)) matches.emplace_back(std::move(*match));
        }
    }
    return matches;
}

}  // namespace plumvale
