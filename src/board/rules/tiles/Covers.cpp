/*
 * Breaks the ice, water and grass that lie on tiles, and shows new covers. clearCoverMatchingNodes
 * claims the covers of a group and starts the break that suits each kind; the three kinds meet
 * again in didBreakCoverAction, which drops a used-up cover from coverNodes. placeCover registers
 * new ones there, and may do so while the old cover of that cell is still breaking.
 */
#include "board/rules/tiles/Covers.h"

#include "board/rules/Rules.h"
#include "board/rules/tiles/Popsicles.h"
#include "board/views/tiles/CoverNode.h"
#include "level/tiles/TileData.h"

namespace plumvale {

namespace {

constexpr float kSplashTime = 0.7f;
/// A cover that is gone stays on screen until its effect has ended.
constexpr float kLinger = 1;

void didBreakCoverAction(Board& board, CoverNode* cover) {
    cover->endHit();
    // Otherwise a new cover has taken its place, and with it the tile's record.
    if (board.getCoverNode(cover->getTilePoint()) == cover) {
        if (cover->getCoverValue() > 0) return;
        board.coverNodes.remove(cover);
    }
    cover->run(act::sequence(act::delay(kLinger), act::removeSelf()));
    // Has to follow the removal above: a popsicle is freed when no registered ice is left on it.
    checkFreedPopsicle(board, cover->getTilePoint());
}

void breakIce(Board& board, CoverNode* ice) {
    playAnimation(board, ice->getTilePoint(), GameAnimationType::BreakIce, EffectZOrder::Cover,
                  ice->getActioningDeleyTime());
    // The caller does not put ice off as it does water and grass. The delay goes to the animation,
    // and the break action gives the time until the end.
    later(board, ice->runBreakAction(), didBreakCoverAction, ice);
}

void splashWater(Board& board, CoverNode* water) {
    water->runBreakAction();
    // Water counts for its goal as the splash starts, though the cover stays registered until the
    // splash is over.
    collectIfWanted(board, nullptr, GoalType::Water);
    later(board, kSplashTime, didBreakCoverAction, water);
}

void clearGrassCover(Board& board, CoverNode* grass) {
    // It is not cut by the blast that makes it grow.
    if (grass->getTileCover()->isCreating()) return grass->endHit();
    later(board, grass->runBreakAction(), didBreakCoverAction, grass);
    // Read after the break action; grass that has layers left does not count for the goal yet.
    if (grass->getCoverValue() <= 0) runCollectGoalNodeAction(board, nullptr, GoalType::Grass);
}

bool hasGrass(const TileData* tile) {
    return tile && tile->hasTileCover() && tile->getTileCoverType() == CoverType::Grass;
}

}  // namespace

void clearCoverMatchingNodes(Board& board, MatchingGroup& group) {
    SoundCues sounds;
    for (CoverNode* cover : group.getMatchingCoverNodes()) {
        const float delay = cover->getActioningDeleyTime();
        cover->setStatus(MatchStatus::Actioning);
        switch (cover->getCoverType()) {
            case CoverType::Ice:
                sounds.add(SoundEffect::ClearIce, delay);
                breakIce(board, cover);
                break;
            case CoverType::Water:
                board.dues.waterCleared = true;
                later(board, delay, splashWater, cover);
                break;
            case CoverType::Grass: later(board, delay, clearGrassCover, cover); break;
            default: cover->endHit();
        }
    }
    sounds.play(board);
}

void placeCover(Board& board, CoverNode* cover, TilePoint cell, TileBoardZOrder layer) {
    // A cover that is still breaking keeps its view: it loses its place in coverNodes below, and
    // didBreakCoverAction takes the view away in its own time.
    if (CoverNode* old = board.getCoverNode(cell); old && old->getStatus() == MatchStatus::None)
        old->removeFromParent();
    cover->setRow(cell.getRow());
    cover->setCol(cell.getCol());
    board.getTileBoardLayer()->addTileNode(cover, layer);
    board.coverNodes.set(cover);
}

CoverNode* addCoverNode(Board& board, TilePoint cell) {
    const TileData* tile = board.getLevel()->getTileDataAt(cell);
    CoverNode* cover = tile ? CoverNode::create(tile->getTileCover()) : nullptr;
    if (cover) placeCover(board, cover, cell, TileBoardZOrder::Cover);
    return cover;
}

void createGrassCover(Board& board, TilePoint cell) {
    const TileData* tile = board.getLevel()->getTileDataAt(cell);
    if (!hasGrass(tile)) return;
    // While this mark stands, clearGrassCover refuses to cut the grass; once shown, it is open to
    // hits.
    tile->getTileCover()->clearCreating();
    addCoverNode(board, cell);
}

void updateGrassCover(Board& board, TilePoint cell) {
    CoverNode* grass = board.getCoverNode(cell);
    if (grass && hasGrass(board.getLevel()->getTileDataAt(cell))) grass->updateCoverNode();
}

}  // namespace plumvale
