/*
 * Gives the pre-boosters, then the win streak's specials, then calls `startGame`, each stage
 * waiting for the one before through a timed action on the scene. Two pending flags remember what
 * found no piece; `finish` derives from them whether to wait for the board. A later
 * `checkPreBoosters` takes the same path again, and skips what has been given by the used marks
 * and the streak's flag.
 */
#include "game/scene/StartBonuses.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "board/ItemLayer.h"
#include "game/scene/GameLayer.h"
#include "game/scene/PlainPieces.h"
#include "game/scene/PlayOn.h"
#include "game/scene/SceneOrder.h"
#include "game/scene/WinStreakBonus.h"
#include "level/Level.h"
#include "level/boosters/BoosterUseInfo.h"
#include "liveops/bonuses/WinStreakData.h"
#include "liveops/common/TakeRandom.h"
#include "ui/Kit.h"
#include "ui/effects/PlayArmature.h"

namespace plumvale {
namespace {

constexpr float kSpecialsInterval = 0.15f;
constexpr float kAnnouncementSeconds = 1;
// Ends while the icons are still in the air: the first takes off at 1.5 seconds and lands at 2.
constexpr float kWinStreakSeconds = 1.6f;
constexpr int kStartMoves = 3;

// Zero covers both a level type that does not count and an inactive streak.
int streakWinsFor(const Level& level) {
    const WinStreakData& streak = *DataManager::currentUser()->getWinStreakData();
    const bool counts = level.getLevelType() == LevelType::Main || level.getLevelType() == LevelType::Unlimited;
    return counts && streak.isActive() ? streak.getWins() : 0;
}

}  // namespace

// A null is replaced by an empty record, so the loop over the pre-boosters needs no check.
StartBonuses::StartBonuses(GameLayer& scene, BoosterUseInfo* boosters)
    : scene_(scene), boosterUseInfo_(boosters ? boosters : BoosterUseInfo::create()) {}

// The shared `delay` lines the effects up. Stripes and bomb use 0.15, 0.30 and 0.45; start moves
// after them begin at 0.45 and push it to 1.45, and the streak is checked at 1.95.
void StartBonuses::checkPreBoosters() {
    isWaitingForBoard_ = preBoostersPending_ = false;
    float delay = 0;
    for (PreBooster* booster : boosterUseInfo_->getPreBoosters()) {
        if (booster->isHasBeenUsed()) continue;
        if (apply(booster->getBoosterType(), delay)) {
            spend(*booster);
        } else {
            preBoostersPending_ = true;
        }
    }
    // Zero means that nothing was put on show, so there is nothing to wait for.
    if (delay == 0) return checkWinStreak();
    scene_.run(act::after(delay + 0.5f, [this] { checkWinStreak(); }));
}

// False keeps the booster pending and unspent. Only those that need a piece can fail.
bool StartBonuses::apply(BoosterType type, float& delay) {
    switch (type) {
        case BoosterType::StripesAndBomb: return createNormalEffects(3, delay);
        case BoosterType::Rainbow: return createRainbowEffects(1, delay);
        case BoosterType::DoubleButterfly:
            scene_.getItemLayer()->setUseDoubleButterfly(true);
            scene_.run(act::after(delay, [this] { runDoubleButterflyAnimation(); }));
            break;
        case BoosterType::StartMoves: scene_.playOn().addMoves(kStartMoves, delay); break;
        // A type with no effect here counts as given, or it would stay pending for good.
        default: return true;
    }
    delay += kAnnouncementSeconds;
    return true;
}

void StartBonuses::spend(PreBooster& booster) {
    // Marked before the free ones return, since they too must not be given again on a retry.
    booster.markHasBeenUsed();
    if (booster.isGuide() || booster.isUnlimited() || booster.isVideo()) return;
    const BoosterType type = booster.getBoosterType();
    // Noted only if the stock was really charged, so a refund cannot exceed what was taken.
    if (DataManager::currentUser()->costBooster(type, 1, true)) spent_.push_back(type);
}

void StartBonuses::refundPreBoosters() {
    // The list is emptied as it is read, so a second call refunds nothing.
    for (const BoosterType type : std::exchange(spent_, {})) DataManager::currentUser()->addBooster(type, 1, true);
}

bool StartBonuses::createRainbowEffects(int count, float& delay) {
    return placeSpecials(std::vector(count, EffectType::Rainbow), count, false, delay);
}

bool StartBonuses::createNormalEffects(int count, float& delay) {
    return placeSpecials({EffectType::Row, EffectType::Column, EffectType::Bomb}, count, true, delay);
}

// One placed special is enough for success: with room for two of three, the third is lost and not
// retried.
bool StartBonuses::placeSpecials(std::vector<EffectType> specials, int count, bool alsoInChains, float& delay) {
    ItemLayer& board = *scene_.getItemLayer();
    int placed = 0;
    for (; placed < count && !specials.empty(); ++placed) {
        const std::optional<TilePoint> cell = drawPlainPiece(board, alsoInChains);
        if (!cell) break;
        board.bonusEffectAtElementNode(cell->getRow(), cell->getCol(), takeRandom(specials),
                                       delay += kSpecialsInterval);
    }
    return placed > 0;
}

void StartBonuses::runDoubleButterflyAnimation() {
    place(playArmatureOnce(GameAnimationType::DoubleButterfly, "Effect_DoubleButterfly"), &scene_, kCentered,
          scene_order::kEffect);
}

void StartBonuses::checkWinStreak() {
    // The streak waits until no pre-booster is pending, so it cannot take the pieces they need.
    if (preBoostersPending_ || !winStreakBonusPending_) return finish();
    const int wins = streakWinsFor(*scene_.getLevel());
    // Without wins the flag falls as well, and the streak is not looked at again.
    winStreakBonusPending_ = wins > 0 && !hasRoomForWinStreak(*scene_.getItemLayer(), wins);
    if (wins < 1 || winStreakBonusPending_) return finish();

    createWinStreakAnimation(scene_, wins);
    scene_.run(act::after(kWinStreakSeconds, [this] { finish(); }));
}

void StartBonuses::finish() {
    isWaitingForBoard_ = preBoostersPending_ || winStreakBonusPending_;
    scene_.startGame();
}

}  // namespace plumvale
