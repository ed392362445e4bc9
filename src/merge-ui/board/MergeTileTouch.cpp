/*
 * Defines the item setter here, because the header only forward-declares MergeItemNode.
 */
#include "merge-ui/board/MergeTileTouch.h"

#include "merge-ui/board/MergeItemNode.h"

namespace plumvale {

void MergeTileTouch::setItemNode(MergeItemNode* node) {
    itemNode_ = node;
}

}  // namespace plumvale
