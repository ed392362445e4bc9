/*
 * Decides which shape fits around a centre piece and turns the result into a matching group.
 * ShapeTest::find looks up the neighbours once and then walks the caller's list, where the first
 * fit wins. createMatchingGroup scores the match and adds its pieces to the group, and only then
 * lets giveBirth pick the piece that becomes the special. The centre is the first piece of a match
 * from find, and the score is placed by it.
 */
#include "board/matching/MatchShapes.h"

#include "board/rules/Rules.h"
#include "board/rules/tiles/Carpet.h"
#include "level/goals/ScoreUtils.h"

namespace plumvale {

namespace {

/// A plain piece if there is one, so that the special can appear at once.
ElementNode* chooseBirthPiece(const ElementNodes& pieces) {
    struct Choice {
        ElementType type;
        bool mayBeSpecial;
    };
    constexpr Choice kChoices[] = {{ElementType::Item, false},
                                   {ElementType::Paw, false},
                                   {ElementType::Windmill, false},
                                   {ElementType::Item, true}};

    // The kind outranks the position: a plain item at the end of the match beats a paw at its
    // front. Locked pieces are never chosen, so a match of nothing else returns null and brings no
    // special.
    for (const Choice& choice : kChoices) {
        for (ElementNode* piece : pieces) {
            if (piece->getElementType() != choice.type || piece->getElementData()->isLocked()) continue;
            if (choice.mayBeSpecial || piece->getEffectType() == EffectType::None) return piece;
        }
    }
    return nullptr;
}

bool mergesIntoSpecial(const ElementData& piece) {
    return piece.getEffectType() == EffectType::None && piece.getLockedType() == LockedType::None &&
           piece.getElementType() != ElementType::Paw && piece.getElementType() != ElementType::Windmill;
}

void giveBirth(const Match& match) {
    ElementNode* birthPiece = chooseBirthPiece(match.pieces);
    if (!birthPiece) return;

    ElementData& born = *birthPiece->getElementData();
    // It has something of its own to do first.
    if (!isPlainPiece(born)) return born.setDelayCreationEffectType(match.effect);

    // Set before the loop on purpose: with an effect of its own, the birth piece fails
    // mergesIntoSpecial and is not told to merge into itself. Its cell is still recorded among the
    // materials, like those of pieces that do not merge.
    born.setEffectType(match.effect);
    born.markNewEffectCreation();
    for (ElementNode* piece : match.pieces) {
        ElementData& data = *piece->getElementData();
        if (mergesIntoSpecial(data)) data.setCompoundTilePoint(born.getTilePoint());
        born.addEffectMaterialsPoints(data.getRow(), data.getCol());
    }
}

}  // namespace

ElementNode* ShapeTest::partnerAt(TilePoint cell) const {
    // The window test comes first, so a neighbour beyond the edge is never looked up on the board.
    ElementNode* node = isInWindow(board, cell) ? board.getElementNode(cell) : nullptr;
    if (!node || !node->isStatusMatchable(strict)) return nullptr;
    return node->getElementData()->isSameMatchValue(centre->getElementData()) ? node : nullptr;
}

std::optional<Match> ShapeTest::find(std::span<const MatchShape> shapes) const {
    std::array<ElementNode*, MatrixPoint::kNeighborCount> partners{};
    for (int i = 0; i < MatrixPoint::kNeighborCount; ++i) {
        // Turning the cells here lets one table of shapes serve every direction. A null entry
        // means that the neighbour does not match.
        partners[i] = partnerAt(MatrixPoint::neighborCell(centre->getTilePoint(), MatrixPoint::Neighbor(i), angle));
    }
    const auto matches = [&partners](MatrixPoint::Neighbor neighbor) { return partners[neighbor] != nullptr; };

    for (const MatchShape& shape : shapes) {
        if (!std::ranges::all_of(shape.needed, matches)) continue;
        // At most one spare joins, the first in the list that matches. Where needsSpare is set, a
        // line of three fails here and is left to the later shapes; a fourth piece makes it pass.
        const auto spare = std::ranges::find_if(shape.spare, matches);
        if (shape.needsSpare && spare == shape.spare.end()) continue;

        Match match{shape.effect, {centre}};
        for (MatrixPoint::Neighbor neighbor : shape.needed) match.pieces.push_back(partners[neighbor]);
        if (spare != shape.spare.end()) match.pieces.push_back(partners[*spare]);
        return match;
    }
    return std::nullopt;
}

MatchingGroup* createMatchingGroup(Board& board, const Match& match) {
    MatchingGroup* group = MatchingGroup::create();
    checkSpreadCarpet(board, match.pieces, *group);

    // Needs at least one piece in the match; find puts the centre at the front.
    const ElementData& centre = *match.pieces.front()->getElementData();
    group->setMatchingScorePoint(centre.getRow(), centre.getCol(), centre.getColorValue(), 0);
    group->addMatchingScore(ScoreUtils::getMatchingScore(static_cast<int>(match.pieces.size()), match.effect));

    // Before the birth: the new special must not go off with the match that makes it.
    for (ElementNode* piece : match.pieces) group->addMatchingNode(piece, MatchingType::Line, 0);
    if (match.effect != EffectType::None) giveBirth(match);
    return group;
}

}  // namespace plumvale
