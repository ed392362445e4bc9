/*
 * Builds a quilt from one patch per cell and lays a plate on it with a picture and a number. The
 * size is checked before anything is built, and the record is stored before the patches are laid,
 * since the row and column getters read it. The number is the view's own copy, taken once from the
 * record and then counted down by `collect`.
 */
#include "board/views/overlays/BlanketNode.h"

#include "core/text/Format.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/layout/Place.h"
#include "ui/pictures/ResourceManager.h"
#include "ui/pictures/SpriteExt.h"

namespace plumvale {
namespace {

bool isValidSize(int rowCount, int colCount) {
    const auto [shorter, longer] = std::minmax(rowCount, colCount);
    // 5 by 9 passes, while 6 by 6 fails on the shorter side and 2 by 10 on the longer.
    return shorter >= 2 && shorter <= 5 && longer <= 9;
}

}  // namespace

bool BlanketNode::init(BlanketData* data) {
    if (!data || !isValidSize(data->getRowCount(), data->getColCount())) return false;
    data_ = data;
    count_ = data->getTargetCount();
    ResourceManager::loadTextureForKey("Element/Blanket");
    fitTiles();
    addPatches();
    addPlate();
    return true;
}

void BlanketNode::addPatches() {
    // By top, middle or bottom row, and by edge or inside. The right edge mirrors the left.
    constexpr int kPatches[3][2] = {{1, 2}, {3, 4}, {5, 6}};
    for (TilePoint cell : data_->getTileAreaVector()) {
        const TilePoint offset = cell - getTilePoint();
        const int band = offset.getRow() == 0 ? 0 : offset.getRow() < getRowCount() - 1 ? 1 : 2;
        const bool isRightEdge = offset.getCol() == getColCount() - 1;
        const bool isInside = offset.getCol() > 0 && !isRightEdge;
        // `isInside` serves as index 0 or 1. Four rows have the bands 0, 1, 1, 2, and the top
        // right corner is picture 1 mirrored.
        SpriteExt* patch = place(util::Format("Blanket/{0}.png", kPatches[band][isInside]), this, positionOf(cell));
        patch->setContentSize(tileArea());
        patch->setFlippedX(isRightEdge);
    }
}

void BlanketNode::addPlate() {
    Node* plate = place("Blanket/plate.png", this, {kMid, kMid - 15});
    // Without a type the picture and the number stay null, which the methods below check for.
    if (data_->getBlanketType() == BlanketType::None) return;
    typeSprite_ = place(getBlanketTypeSpriteFrame(data_->getBlanketType()), plate, {kMid, 160});
    countLabel_ = place(VTLabelSpriteFrame::create(std::to_string(count_), "Blanket/Number/"), plate, {224, 105});
    countLabel_->setCharacterOffset(units(-8, 0));
}

void BlanketNode::collect(int count) {
    count_ -= count;
    // Only the label stops at 0; `count_` itself may go below it.
    if (countLabel_) countLabel_->setString(std::to_string(std::max(0, count_)));
}

Vec2 BlanketNode::getBlanketTypeSpritePosition() const {
    if (!typeSprite_) return getPosition();
    // The plate's transform takes the point into the quilt's space, and position less centre takes
    // it on to the parent's. The quilt's own scale and rotation are not counted in.
    return getPosition() - center() + typeSprite_->getParent()->toParentTransform().apply(typeSprite_->getPosition());
}

std::string BlanketNode::getBlanketTypeSpriteFrame(BlanketType type) {
    return util::Format("Blanket/Type/{0}.png", toInt(type));
}

}  // namespace plumvale
