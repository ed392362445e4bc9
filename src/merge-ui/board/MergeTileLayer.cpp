/*
 * Builds the still background of the board once, in the constructor: a stretched frame if its
 * picture is found, then one picture for each tile.
 */
#include "merge-ui/board/MergeTileLayer.h"

#include "engine/graphics/SheetCache.h"
#include "merge-ui/board/MergeTileUtil.h"
#include "merge/MergeConstants.h"
#include "ui/layout/Place.h"
#include "ui/pictures/Scale9SpriteExt.h"
#include "ui/pictures/SpriteExt.h"

namespace plumvale {
namespace {

constexpr const char* kFrameBackground = "MergeGameLayer/Tile/bg.png";
/// Light and dark, from the top left tile.
constexpr const char* kTileFrames[] = {"MergeGameLayer/Tile/1.png", "MergeGameLayer/Tile/2.png"};

}  // namespace

MergeTileLayer::MergeTileLayer() {
    // The page places this layer by its centre, so the anchor has to count.
    setIgnoreAnchorForPosition(false);
    setCascadeOpacity(true);
    setContentSize(MergeTileUtil::getTilePageContentSize());

    // A board without its frame is still playable.
    if (SpriteFrame* frame = SheetCache::find(kFrameBackground)) {
        auto* background = Scale9SpriteExt::createWithSpriteFrame(frame, Scale9SpriteExt::centerPatchOf(frame->size()));
        background->setPreferredSize(MergeTileUtil::getFrameSize());
        place(background, this, Spot(center()));
    }
    for (int row = 0; row < kMergeMaxTileHeight; ++row) {
        for (int col = 0; col < kMergeMaxTileWidth; ++col) {
            // Neighbours differ because one step changes the sum by 1: tiles (0, 0) and (1, 1) get
            // the first picture, (0, 1) and (1, 0) the second.
            place(kTileFrames[(row + col) % 2], this, Spot(MergeTileUtil::getTilePosition(row, col)));
        }
    }
}

}  // namespace plumvale
