/*
 * Covers a group of cells with plates, locks and chains, and shows one number on the cell that the
 * record names as its own. All of this hangs under one group node, so that the whole cover can be
 * hidden in one step when the bursts take its place. Landing keys go through the record first, and
 * the number is then worked out again from it.
 */
#include "board/views/overlays/CofferNode.h"

#include "board/views/TilePositionUtil.h"
#include "level/grid/TileLists.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/animation/UISpineLoader.h"
#include "ui/layout/Place.h"
#include "ui/pictures/ResourceManager.h"

namespace plumvale {
namespace {

// Chains lie over the plates but under the locks, and the number is just above the locks.
constexpr int kPlateZ = 10;
constexpr int kChainZ = 50;
constexpr int kLockZ = 100;
constexpr int kCountZ = 101;

Vec2 centerOf(TilePoint cell) {
    // Cell (0, 0) gives zero, which matches the origin that the board gives this node.
    return TilePositionUtil::getTilePosition(cell) - TilePositionUtil::getTilePosition(0, 0);
}

}  // namespace

bool CofferNode::init(CofferData* data) {
    if (!data) return false;
    data_ = data;
    ResourceManager::loadTextureForKey("Element/Coffer");
    setCascadeOpacity(true);
    parts_ = place(makeGroup(), this);
    for (TilePoint cell : data->getTilePoints()) addCell(cell);

    countLabel_ = place(VTLabelSpriteFrame::create(std::to_string(data->getCount()), "Coffer/LockNumber/"), parts_,
                        centerOf({data->getRow(), data->getCol()}), kCountZ);
    countLabel_->setPerfectWidth(units(50));
    return true;
}

void CofferNode::collectKey() {
    data_->didCollect();
    // Keys that are counted as under way still show as missing: a count of 2 and an action count
    // of 1 read 3.
    countLabel_->setString(std::to_string(data_->getCount() + data_->getActionCount()));
}

float CofferNode::runRemoveAction() {
    parts_->setVisible(false);
    for (TilePoint cell : data_->getTilePoints()) {
        const char* clip = cell.getTilePointKey() == data_->getKey() ? "Explode_1" : "Explode_2";
        // The bursts hang on this node and not on `parts_`, which is hidden by now.
        place(playSpineOnce(UISpineFileID::Coffer, clip), this, centerOf(cell));
    }
    return 0.8f;
}

void CofferNode::addCell(TilePoint cell) {
    const Vec2 middle = centerOf(cell);
    place("Coffer/coffer_bg.png", parts_, middle, kPlateZ);
    place(cell.getTilePointKey() == data_->getKey() ? "Coffer/lock_1.png" : "Coffer/lock_2.png", parts_, middle,
          kLockZ);

    // Of two neighbours, the right or the lower one draws the chain between them.
    for (const auto& [side, chain] :
         {std::pair{TileDirection::Left, "Coffer/chain_1.png"}, {TileDirection::Up, "Coffer/chain_2.png"}}) {
        if (!containsPoint(data_->getTilePoints(), cell.neighbor(side))) continue;
        // Half a cell towards the neighbour puts the chain on the edge that the two cells share.
        place(chain, parts_, middle + screenStep(side) * (tileSize() / 2), kChainZ);
    }
}

}  // namespace plumvale
