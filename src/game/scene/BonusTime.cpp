/*
 * Runs the show between a won level and its success screen as a loop of two steps: the specials on
 * the board go off, then the moves that are left turn plain pieces into new specials. `phase_`
 * says which step is due, and calls that come in another phase are ignored. The banner leads into
 * the loop, and both the loop's natural end and a skip finish in `bonusTimeDone`. Timed steps are
 * queued as actions on the scene, so a skip can cancel them together.
 */
#include "game/scene/BonusTime.h"

#include "board/ItemLayer.h"
#include "board/views/elements/ElementNode.h"
#include "core/values/VTRandom.h"
#include "game/dialogs/notices/LevelCompletedAlert.h"
#include "game/dialogs/success/Celebration.h"
#include "game/hud/GameBottomHubLayer.h"
#include "game/hud/GameTopHubLayer.h"
#include "game/hud/MeteorEffectNode.h"
#include "game/hud/SkipBonusMenuItem.h"
#include "game/scene/GameLayer.h"
#include "game/scene/SceneOrder.h"
#include "level/Level.h"
#include "level/config/LevelCfg.h"
#include "level/goals/ScoreUtils.h"
#include "liveops/common/TakeRandom.h"
#include "ui/Kit.h"
#include "ui/effects/BonusUtils.h"
#include "ui/pictures/ResourceManager.h"

namespace plumvale {
namespace {

constexpr float kEndPause = 0.5f;
/// The meteors leave faster and faster.
constexpr float kFirstGap = 0.15f;
constexpr float kGapStep = 0.01f;
// The gap shrinks by 0.01 per meteor until the ninth: 0.15 - 8 * 0.01 = 0.07. Without this floor
// it would reach zero and then turn negative.
constexpr float kLastGap = 0.07f;
/// A skipped move pays a little more than its own score, for what its special would have cleared.
constexpr double kSkippedMoveFactor = 1.1;

// The null check has to come first, as the cell may be empty by now. Requiring no effect keeps a
// piece that is already a special from being given a second one.
bool isPlainPiece(const ElementNode* node) {
    return node && node->isStatusMatchable(true) && node->isMatchable() &&
           node->getElementType() == ElementType::Item && !node->getElementData()->isLocked() &&
           node->getEffectType() == EffectType::None;
}

}  // namespace

void BonusTime::startBonusTime() {
    phase_ = Phase::Banner;
    Level& level = *scene_.getLevel();
    if (level.checkBonusCoins()) scene_.run(act::after(0.5f, [this] { addBaseBonusCoins(); }));
    scene_.getItemLayer()->markBonusTime();

    AlertBoard* banner = LevelCompletedAlert::create(level.getLevelCfg()->getLevelDifficulty());
    // With no banner there is no dismissal to wait for, so the next step is called directly.
    if (!banner) return onBannerDidDismiss();
    banner->didDismissCallback = [this] { onBannerDidDismiss(); };
    banner->showInNode(&scene_);
    // The success screen follows.
    celebration::loadBgAhead();
    countersSheet_ = ScopedSheet(kMergeCommonSheet);
}

void BonusTime::addBaseBonusCoins() {
    scene_.getLevel()->addBonusCoins(BonusUtils::getLevelBonus());
    scene_.getTopHubLayer()->showBonusCoinsInfo(BonusUtils::getLevelBonus());
}

// With neither specials nor moves there is nothing to show, so the bonus time ends without a pause
// and the skip button never appears.
void BonusTime::onBannerDidDismiss() {
    const bool hasSpecials = !scene_.getItemLayer()->getEffectElementNodes(false).empty();
    if (!hasSpecials && scene_.getLevel()->getRemainMoves() < 1) return bonusTimeDone(0);
    showSkipBonusMenuItem();
    explode();
}

void BonusTime::showSkipBonusMenuItem() {
    // In a menu of its own, because the scene's is disabled.
    Menu* menu = place(Menu::create(), &scene_, {0, 0}, {anchor::kBottomLeft, LayerBoard::kMenuZOrder});
    const GameBottomHubLayer* bar = scene_.getBottomHubLayer();
    skipBonusMenuItem_ = place(SkipBonusMenuItem::create(bar ? bar->getWorldReach().top() : 0), menu, View::center());
    skipBonusMenuItem_->setCallback(withClick([this] { skipBonusMenuItemAction(); }));
}

void BonusTime::explode() {
    phase_ = Phase::Exploding;
    bonusTime();
}

// The phase check drops calls made while the banner is up, while meteors are still being sent, or
// after the end. A board at rest in the middle of a conversion therefore starts no second round.
void BonusTime::bonusTime() {
    if (phase_ != Phase::Exploding) return;
    ItemLayer& board = *scene_.getItemLayer();
    board.clearEffectElementNodes();
    // If the specials set the board moving, the moves wait for the next call, when it has come to
    // rest. If nothing moved, go on at once.
    if (!board.isRepairingElementNodes()) bonusRemainMoves();
}

void BonusTime::bonusRemainMoves() {
    ElementNodes pieces = scene_.getItemLayer()->getNormalElementNodes(false);
    // Each move needs a piece to land on. With 5 moves and 3 pieces, this round converts 3 and the
    // other 2 moves wait for the next round.
    const int count = std::min(static_cast<int>(pieces.size()), scene_.getLevel()->getRemainMoves());
    if (count == 0) return bonusTimeDone(kEndPause);

    phase_ = Phase::Converting;
    float time = 0;
    for (int i = 0; i < count; ++i) {
        // The cell is chosen now but used later, so the target is looked up again when its turn
        // comes.
        scene_.run(
            act::after(time, [this, cell = takeRandom(pieces)->getTilePoint()] { bonusEffectAtElementNode(cell); }));
        time += std::max(kFirstGap - i * kGapStep, kLastGap);
    }
    // Three moves leave at 0, 0.15 and 0.29 seconds; the last gap brings `time` to 0.42, so the
    // new specials go off at 1.42.
    scene_.run(act::after(time + 1, [this] { explode(); }));
}

void BonusTime::bonusEffectAtElementNode(TilePoint cell) {
    Level& level = *scene_.getLevel();
    ItemLayer* board = scene_.getItemLayer();
    level.consumeMoves(1);
    scene_.getTopHubLayer()->updateMovesLabel();
    LayerBoard::playEffect(SoundEffect::BonusMoves);

    MeteorEffectNode* meteor = place(MeteorEffectNode::create(), &scene_, kCentered, scene_order::kEffect);
    const float seconds =
        meteor->shootWithPosition(scene_.getTopHubLayer()->getMovesLabelPosition(),
                                  board->getTilePositionToWorldSpace(cell.getRow(), cell.getCol()), 1);

    // The move is already spent here. If the piece has changed since it was chosen, the meteor
    // still flies but adds neither special nor score.
    const ElementNode* piece = board->getElementNode(cell);
    if (!isPlainPiece(piece)) return;
    // The data gets its type at once, while the piece's new look waits for the meteor to land. The
    // range needs Row to be the lowest and Bomb the highest of the types meant.
    piece->getElementData()->setEffectType(
        EffectType{VTRandom::randomIntBetween(toInt(EffectType::Row), toInt(EffectType::Bomb))});
    level.addScore(ScoreUtils::getMovesBonusScore());
    scene_.run(
        act::after(seconds, [board, cell] { board->createNewEffectAtElementNode(cell.getRow(), cell.getCol()); }));
}

void BonusTime::onAddEffectBonusCoins(EffectType effect, int row, int col) {
    const int coins = BonusUtils::getEffectBonus(effect);
    if (coins > 0 && scene_.getLevel()->checkBonusCoins()) coinFlights_.launch({row, col}, coins);
}

// The order matters: old actions are stopped first, because `bonusTimeDone` queues its own on the
// same scene, and the credit is added before `bonusTimeDone` pays it out.
void BonusTime::skipBonusMenuItemAction() {
    scene_.stopAllActions();
    creditSkippedBonus();
    coinFlights_.fadeAway();

    // Nothing that the board was still doing may reach the scene.
    ItemLayer& board = *scene_.getItemLayer();
    board.unscheduleUpdate();
    board.stopAllActions();
    static_cast<BoardCallbacks&>(board) = {};
    bonusTimeDone(kEndPause);
}

void BonusTime::creditSkippedBonus() {
    using enum EffectType;
    Level& level = *scene_.getLevel();
    const int moves = level.getRemainMoves();
    // Values each unused move at the mean of the three specials, rounding once at the end. With
    // bonuses of 1, 1 and 2, five moves give 5 * 4 / 3 = 6 coins.
    int coins =
        moves *
        (BonusUtils::getEffectBonus(Row) + BonusUtils::getEffectBonus(Column) + BonusUtils::getEffectBonus(Bomb)) / 3;
    // The fraction is cut for each move, before multiplying: a move score of 25 becomes 27, so
    // four moves add 108.
    int score = moves * static_cast<int>(ScoreUtils::getMovesBonusScore() * kSkippedMoveFactor);
    for (const ElementNode* special : scene_.getItemLayer()->getEffectElementNodes(true)) {
        coins += BonusUtils::getEffectBonus(special->getEffectType());
        score += 2 * ScoreUtils::getEffectScore(special->getEffectType());
    }
    if (level.checkBonusCoins()) level.addBonusCoins(coins);
    level.addScore(score);
}

void BonusTime::bonusTimeDone(float pause) {
    phase_ = Phase::Over;
    scene_.getItemLayer()->clearBonusTime();
    scene_.payBonusTime();
    // The pointer is cleared as the button is dismissed, so it cannot be dismissed twice.
    if (skipBonusMenuItem_) std::exchange(skipBonusMenuItem_, nullptr)->dismiss();

    const auto clearScreen = [this] {
        scene_.dismissHubLayer();
        scene_.getItemLayer()->dismissItemLayer();
    };
    // The steps run in sequence, so the piggy bank check comes one second after the screen is
    // cleared, whatever the pause was.
    scene_.run(
        act::sequence(act::after(pause, clearScreen), act::after(1, [this] { scene_.checkPiggyBankCollectCoins(); })));
}

}  // namespace plumvale
