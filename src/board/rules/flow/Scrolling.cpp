/*
 * Decides whether the window of a tall level is finished, and if so clears its grass and jam and
 * moves on to the next section. Clearing and moving happen in separate passes of the end-of-move
 * pipeline: a pass that finds something to clear returns at once, and the move begins in one that
 * finds neither. Touches and hints go off before the clearing and return when the scroll reports
 * its end. The level's index moves first, and the view then follows it.
 */
#include "board/rules/flow/Scrolling.h"

#include "app/config/DataConfig.h"
#include "board/rules/Rules.h"
#include "board/rules/flow/Hints.h"
#include "board/rules/flow/Touches.h"
#include "board/rules/pieces/Barriers.h"
#include "board/rules/pieces/Locks.h"
#include "level/tiles/TileData.h"

namespace plumvale {

namespace {

/// The goals that can be left behind. Everything else falls, or is dropped anew.
constexpr std::pair<ElementType, GoalType> kFixedGoals[] = {
    {ElementType::PeachPlatter, GoalType::PeachPlatter},
    {ElementType::Cherry, GoalType::Cherry},
    {ElementType::FireBalloon, GoalType::FireBalloon},
    {ElementType::Jar, GoalType::Jar},
    {ElementType::FlowerBud, GoalType::Flower},
    {ElementType::Flower, GoalType::Flower},
    {ElementType::DoughnutPlatter, GoalType::DoughnutPlatter},
    {ElementType::SmallFishBox, GoalType::SmallFishBox},
};

bool isStillNeeded(const Level& level, TilePoint cell) {
    if (level.checkCollectGoal(GoalType::Popsicle) && level.getPopsicleDataAt(cell.getRow(), cell.getCol()))
        return true;

    const TileData* tile = level.getTileDataAt(cell);
    // For carpet it is the cell still lacking it that counts: playable, able to take carpet, and
    // not yet covered.
    if (level.checkCollectGoal(GoalType::Carpet) && tile && tile->isPlayable() && tile->isSpreadCarpetEnabled() &&
        tile->getTileCoverType() != CoverType::Carpet) {
        return true;
    }

    const ElementData* element = level.getElementDataAt(cell);
    return element && std::ranges::any_of(kFixedGoals, [&](const auto& fixed) {
               return fixed.first == element->getElementType() && level.checkCollectGoal(fixed.second);
           });
}

bool hasNextSection(const Level& level) {
    // With 9 rows against 18 there is more to come; with 18 against 18 the last section is in
    // view.
    return level.getMaxTileMapHeight() < level.getTileMapHeight();
}

bool checkTileBoardScroll(const Level& level) {
    // Tested first, so a board with no further section is spared the scan of its window.
    return hasNextSection(level) && std::ranges::none_of(level.getWindowCells(), [&level](TilePoint cell) {
               return isStillNeeded(level, cell);
           });
}

bool clearAllJelly(Board& board) {
    const ElementNodes overgrown = findElements(board, [](const ElementNode* node) {
        return node->getElementData()->isLocked() && node->getElementData()->getLockedType() == LockedType::Grass;
    });
    for (ElementNode* node : overgrown) node->markClearAll();
    clearLockedMatchingNodes(board, overgrown);
    return !overgrown.empty();
}

bool clearAllJam(Board& board) {
    const ElementNodes jam = findElements(board, [](const ElementNode* node) {
        // Locked jam is passed over here. Where the lock is grass, `clearAllJelly` has its turn
        // first and a later pass looks again.
        return node->getElementType() == ElementType::GrapeJam && !node->getElementData()->isLocked();
    });
    for (ElementNode* node : jam) node->markClearAll();
    clearBarrierMatchingNodes(board, jam);
    return !jam.empty();
}

void tileBoardLayerDidScrollDone(Board& board) {
    board.clearTouchLocked();
    enableHint(board);
}

}  // namespace

bool scrollToNextSection(Board& board) {
    Level& level = *board.getLevel();
    if (!checkTileBoardScroll(level)) return false;
    // A rabbit or a cracker box may have started in this very pass, and must not be cleared from under its action.
    if (board.isRepairingElementNodes()) return true;

    board.markTouchLocked();
    disableHint(board);
    clearSelection(board);
    // `||` lets jam wait while there is grass, so a window with both needs one pass for each
    // before it can scroll.
    if (clearAllJelly(board) || clearAllJam(board)) return true;

    // Must precede `scrollToRow`, which reads the new row and asks whether yet another section
    // follows.
    level.scrollToNexIndex();
    scrollToRow(board, level.getScrollRow(),
                [&board, token = board.hold("scrolling")] { tileBoardLayerDidScrollDone(board); });
    return true;
}

void scrollToRow(Board& board, int row, std::function<void()> done) {
    const Level& level = *board.getLevel();
    const int hiddenRows = std::max(0, level.getTileMapHeight() - kMaxTileHeight);
    // The offset counts from the bottom. If 9 of 20 rows fit, 11 are hidden, and row 4 leaves 7
    // below; a row past 11 is clamped and leaves 0.
    const int rowsBelow = hiddenRows - std::clamp(row, 0, hiddenRows);
    const float border = hasNextSection(level) ? DataConfig::shareInstance()->boardBorder : 0;
    board.getTileBoardLayer()->setScrollContentOffset(tileSize() * rowsBelow + border, std::move(done));
}

}  // namespace plumvale
