/*
 * Files element views under the cells their records cover, and finds a tarp's rope by way of the
 * tarp.
 */
#include "board/BoardRegistry.h"

#include "board/views/elements/ElementNode.h"
#include "board/views/overlays/TarpNode.h"

namespace plumvale {

void BoardRegistry::setElementNode(ElementNode* node) {
    elementNodes_.put(node->getElementData()->getTileAreaVector(), node);
}

void BoardRegistry::removeElementNode(const ElementNode* node) {
    elementNodes_.erase(node->getElementData()->getTileAreaVector());
}

void BoardRegistry::removeElementNodeSingle(TilePoint cell) {
    elementNodes_.erase(cell.getTilePointKey());
}

TarpRopeNode* BoardRegistry::getTarpRopeNode(TilePoint cell) const {
    // The rope belongs to the tarp, so a cell without a tarp gives null.
    const TarpNode* tarp = getTarpNode(cell);
    return tarp ? tarp->getTarpRopeNode(cell.getRow(), cell.getCol()) : nullptr;
}

}  // namespace plumvale
