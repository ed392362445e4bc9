/*
 * A hit plays the key's action, and a key with no value left sends a streak to each coffer that
 * still has a count. The coffer's data hear of the key when the streak starts, its node when the
 * streak has landed. The landing that leaves nothing open removes the coffer, and then the cells
 * that it covered are checked. The board is held during each flight and each opening.
 */
#include "board/rules/collectables/Keys.h"

#include "board/rules/Rules.h"
#include "board/rules/shared/Throws.h"
#include "board/rules/tiles/Uncovering.h"
#include "board/views/obstacles/StagedKinds.h"
#include "board/views/overlays/CofferNode.h"
#include "level/overlays/CofferData.h"
#include "ui/motion/Streaks.h"

// A key that is freed counts for every coffer that still needs one.

namespace plumvale {

namespace {

constexpr float kLinger = 0.5f;
constexpr float kStreakSpeed = units(2880);
constexpr float kStreakFadeTime = 0.25f;
constexpr float kTurnTime = 0.15f;
/// From the middle of the cell that shows the lock.
constexpr Vec2 kKeyhole = units(0.247, -12.827);

// The cells are read through the node, so the node goes last.
void cofferNodeDidRemove(Board& board, CofferNode* coffer) {
    checkCoveredElements(board, coffer->getCofferData()->getTilePoints());
    coffer->removeFromParent();
}

void cofferCollectDone(Board& board, CofferNode* coffer) {
    coffer->collectKey();
    const CofferData* data = coffer->getCofferData();
    // Both numbers have to be used up. While either is left, a later landing has to open the
    // coffer.
    if (data->getCount() > 0 || data->getActionCount() > 0) return;

    // The map entry goes first, because its key is read from the data that the next line takes out
    // of the level.
    board.cofferNodes.erase(data->getTilePoints());
    board.getLevel()->removeCofferData(data);
    holdUntil(board, board.hold("coffer opening"), coffer->runRemoveAction(), cofferNodeDidRemove, coffer);
}

/// Returns the seconds that it flies.
float flyStreak(Board& board, Vec2 from, Vec2 to) {
    const float seconds = flightTime(from.distanceTo(to), kStreakSpeed, 0.3f, 1);
    Trail* streak =
        MotionStreakExt::create(kStreakFadeTime, 1, units(140), color::kWhite, "Streak/Streak_CofferKey.png");
    // Without a streak the time still counts, so the coffer gets its key all the same.
    if (!streak) return seconds;
    streak->setBlend(Blend::Additive);
    board.getTileBoardLayer()->addGameAnimation(from, streak, EffectZOrder::Effect);
    streak->run(act::sequence(act::sineIn(act::moveTo(seconds, to)), act::fadeOut(kStreakFadeTime), act::removeSelf()));
    // The fade after the landing is not part of the returned time.
    return seconds;
}

void runCofferCollectAction(Board& board, TilePoint from, CofferData& data) {
    const TilePoint lock{data.getRow(), data.getCol()};
    CofferNode* coffer = board.getCofferNode(lock);
    if (!coffer) return;
    // Claims the key at the start of the flight; collectKey answers it at the landing. Without a
    // coffer node on the cell nothing is claimed.
    data.collect();
    const float seconds = flyStreak(board, layerPosition(board, from), layerPosition(board, lock) + kKeyhole);
    // The turn comes on top of the flight: a streak of 0.6 seconds is counted after 0.75.
    holdUntil(board, board.hold("key in flight", lock), seconds + kTurnTime, cofferCollectDone, coffer);
}

void didClearKeyNode(Board& board, ElementNode* key) {
    restOrClear(board, key, kLinger, GeneratorType::Key);
}

}  // namespace

void clearKeyNode(Board& board, ElementNode* key) {
    raiseElement(board, key, TileBoardZOrder::Moving);
    later(board, static_cast<KeyNode*>(key)->onExplode(), didClearKeyNode, key);
    // A key with value left has only been hit, not freed, and serves no coffer yet.
    if (key->getElementData()->getElementValue() > 0) return;

    for (CofferData* coffer : board.getLevel()->getCofferDatas().records()) {
        if (coffer->getCount() > 0) runCofferCollectAction(board, key->getTilePoint(), *coffer);
    }
}

}  // namespace plumvale
