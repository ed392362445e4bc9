#include "host/player/Player.h"
#include "merge-ui/MergeBoardTest.h"
#include "merge/ui/board/MergeItemLayer.h"

namespace plumvale {
namespace {

using BoardTouchTest = MergeBoardTest;

TEST_F(BoardTouchTest, Looks) {
    shootAtEveryShape("merge-board", [this] { openBoard(); });
}

}  // namespace
}  // namespace plumvale
