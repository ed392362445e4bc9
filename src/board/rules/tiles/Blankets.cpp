/*
 * Counts collected things on blankets in two steps, and lifts a blanket when the last one lands.
 * claimBlanket counts on the record at once, runBlanketCollectAction flies a picture, and
 * blanketCollectDone counts on the view at the landing. A blanket that wants two is thus closed to
 * a third claim straight after the second, but stays until both have arrived.
 */
#include "board/rules/tiles/Blankets.h"

#include "board/rules/Rules.h"
#include "board/rules/shared/Throws.h"
#include "board/rules/tiles/Uncovering.h"
#include "board/views/overlays/BlanketNode.h"
#include "core/text/Format.h"

namespace plumvale {

namespace {

constexpr float kFadeTime = 0.8f;

std::string pictureFor(BlanketType type, ColorValue color) {
    // Colour matters for these three types alone; another type, or a colour that no piece has,
    // gets the plain picture of the type.
    if (isPieceColor(color)) {
        if (type == BlanketType::Jar) return util::Format("Item/Jar_{0}.png", toInt(color));
        if (type == BlanketType::Soda) return util::Format("Soda/{0}.png", toInt(color));
        if (type == BlanketType::Dice) return util::Format("Dice/{0}.png", toInt(color));
    }
    return BlanketNode::getBlanketTypeSpriteFrame(type);
}

}  // namespace

BlanketData* claimBlanket(Board& board, BlanketType type) {
    if (type == BlanketType::None || !board.getLevel()->checkBlanketCollect(type)) return nullptr;
    // Not the first of that type: that one may be full, and only waiting for what is in the air.
    BlanketData* blanket = board.getLevel()->getBlanketDatas().findFirst(
        [type](const BlanketData& other) { return other.getBlanketType() == type && other.getRemainCount() > 0; });
    blanket->collect(1);
    return blanket;
}

void runBlanketCollectAction(Board& board, BlanketData* blanket, Vec2 from, ColorValue color) {
    const BlanketNode* node = board.getBlanketNode(blanket->getTilePoint());
    if (!node) return;
    const TileBoardLayer& view = *board.getTileBoardLayer();
    // The callback owns the token, so the board stays held until the picture has landed.
    swoopPicture(
        board, pictureFor(blanket->getBlanketType(), color), view.toLayerSpace(from),
        view.toLayerSpace(node->getBlanketTypeSpritePosition()),
        [&board, blanket = Retained(blanket), token = board.hold("flying to a blanket", node->getTilePoint())] {
            blanketCollectDone(board, blanket);
        });
}

void blanketCollectDone(Board& board, BlanketData* blanket) {
    BlanketNode* node = board.getBlanketNode(blanket->getTilePoint());
    if (!node) return;
    node->collect(1);
    if (node->getCount() > 0) return;

    // The area is read while the level still has the record, and both registries are rid of the
    // blanket before the fade starts.
    const TilePoints cells = blanket->getTileAreaVector();
    board.blanketNodes.erase(cells);
    board.getLevel()->removeBlanketData(blanket->getRow(), blanket->getCol());
    fadeOverlay(board, node, cells, kFadeTime);
}

}  // namespace plumvale
