/*
 * Passes the place or colour of a hit to obstacles that need it, and says whether a neighbouring
 * piece suits them. Hits from explosions and flights go through `handOverHit`, which gives no
 * answer; pieces cleared next to an obstacle go through `handOverNeighborHit`, which does. Both
 * share the jar and platter checks, and these also store the choice on the view for the break that
 * follows. `None` is refused by those two checks, while `Unset` stands for a hit without a colour.
 */
#include "board/rules/shared/HandOver.h"

#include "board/rules/Rules.h"
#include "board/views/obstacles/BigFishBoxNode.h"
#include "board/views/obstacles/DoughnutPlatterNode.h"
#include "board/views/obstacles/FireBalloonNode.h"
#include "board/views/obstacles/JarNode.h"
#include "board/views/obstacles/PeachPlatterNode.h"
#include "board/views/obstacles/SodaNode.h"
#include "core/values/VTRandom.h"
#include "level/elements/CountingElements.h"

namespace plumvale {

namespace {

/// A rainbow suits a jar or a platter whatever it wants.
ColorValue colorOfferedTo(const ElementData& obstacle, const ElementData& piece) {
    if (!piece.isEffectRainbow()) return piece.getColorValue();
    // A coloured jar is offered its own colour and so accepts. One without a colour is offered
    // `Unset`, which makes the check pick a colour for it.
    return isPieceColor(obstacle.getColorValue()) ? obstacle.getColorValue() : ColorValue::Unset;
}

bool coatBalloon(FireBalloonNode* balloon, const ElementData& piece, float delay) {
    // A rainbow coats the balloon in the colour it cleared, if it had one; any other piece uses
    // its own.
    const bool aimed = piece.isEffectRainbow() && isPieceColor(piece.getExplodedColorValue());
    balloon->addMatchingColor(aimed ? piece.getExplodedColorValue() : piece.getColorValue(), delay, true);
    // The balloon decides for itself, so the answer is read back from it after the offer.
    return balloon->getMatchingColor() != ColorValue::None;
}

}  // namespace

void handOverHit(Board& board, ElementNode* node, TilePoint cell, float delay, ColorValue color,
                 ColorValue doughnutColor) {
    switch (node->getElementType()) {
        case ElementType::PeachPlatter:
            return static_cast<PeachPlatterNode*>(node)->collectPearlAt(cell.getRow(), cell.getCol(), delay);
        case ElementType::BigFishBox:
            return static_cast<BigFishBoxNode*>(node)->collectAt(cell.getRow(), cell.getCol(), delay);
        case ElementType::FireBalloon:
            return static_cast<FireBalloonNode*>(node)->addMatchingColor(color, delay, false);
        // The answer is dropped here and for the platter: the call is made for the colour or
        // doughnut that it stores.
        case ElementType::Jar: checkBreakJarNode(board, node, color); return;
        case ElementType::DoughnutPlatter: checkBreakDoughnutPlatterNode(node, doughnutColor); return;
        default: return;
    }
}

bool handOverNeighborHit(Board& board, ElementNode* node, TilePoint cell, const ElementNode* piece) {
    ElementData& obstacle = *node->getElementData();
    const ElementData& hitter = *piece->getElementData();
    const float delay = hitter.getActioningDeleyTime();
    switch (obstacle.getElementType()) {
        case ElementType::FireBalloon: return coatBalloon(static_cast<FireBalloonNode*>(node), hitter, delay);
        case ElementType::Jar: return checkBreakJarNode(board, node, colorOfferedTo(obstacle, hitter));
        case ElementType::DoughnutPlatter: return checkBreakDoughnutPlatterNode(node, colorOfferedTo(obstacle, hitter));
        // Soda and coloured boxes only compare colours; nothing is stored on them.
        case ElementType::Soda: return static_cast<SodaNode*>(node)->getCurrentSodaColor() == hitter.getColorValue();
        case ElementType::ColoredBox: return obstacle.getColorValue() == hitter.getColorValue();
        case ElementType::Mirror: obstacle.setExplodedColorValue(hitter.getColorValue()); return true;
        // Balloon, jar and platter are handled above, so of the special cases only the peach
        // platter and the big fish box are reached from here. Other elements accept any piece.
        default: handOverHit(board, node, cell, delay, hitter.getColorValue()); return true;
    }
}

bool checkBreakJarNode(Board& board, ElementNode* jar, ColorValue color) {
    const ElementData& data = *jar->getElementData();
    // A locked jar accepts the hit but keeps its colour state, as the hit is for the lock.
    if (data.isLocked()) return true;
    if (isPieceColor(data.getColorValue())) return color == data.getColorValue();
    if (color == ColorValue::None) return false;
    static_cast<JarNode*>(jar)->setMatchingColor(
        color == ColorValue::Unset ? board.getLevel()->getSpawnRandomColorValue(0) : color);
    return true;
}

bool checkBreakDoughnutPlatterNode(ElementNode* platter, ColorValue color) {
    auto* view = static_cast<DoughnutPlatterNode*>(platter);
    if (color == ColorValue::None) return false;
    if (view->getMaskSprite()) return true;
    // A doughnut is already chosen and waiting, and a second choice would overwrite it.
    if (view->getMatchingIndex() >= 0) return false;

    const auto& doughnuts = static_cast<const DoughnutPlatterData*>(platter->getElementData())->getColorValues();
    const bool takesAny = color == ColorValue::Unset;
    std::vector<int> slots;
    for (int slot = 0; slot < std::ssize(doughnuts); ++slot) {
        // With doughnuts of red, blue, red and `None`, a red hit finds slots 0 and 2 and takes 0.
        // A hit without a colour finds 0, 1 and 2 and draws one of them.
        if (takesAny ? doughnuts[slot] != ColorValue::None : doughnuts[slot] == color) slots.push_back(slot);
    }
    if (slots.empty()) return false;
    view->setMatchingIndex(slots[takesAny ? VTRandom::randomInt(static_cast<int>(slots.size()) - 1) : 0]);
    return true;
}

}  // namespace plumvale
