/*
 * Picks what the offer may include, opens the dialog, and turns the answer into moves and special
 * pieces. `showPlayOnAlert` binds a callback for each way to answer; those that grant something
 * end in `addMoves`, and quitting ends in `gameFail`. Moves are credited only when the flying icon
 * reaches the counter, which is also when `isOffering_` falls. `playOnCount_` and
 * `playOnWithVideoOrPurchase_` carry the history from one offer to the next.
 */
#include "game/scene/PlayOn.h"

#include "app/DataManager.h"
#include "app/user/AdData.h"
#include "app/user/UserData.h"
#include "board/ItemLayer.h"
#include "game/dialogs/playon/PlayOnAlert.h"
#include "game/hud/GameBottomHubLayer.h"
#include "game/hud/GameTopHubLayer.h"
#include "game/scene/GameLayer.h"
#include "game/scene/PlainPieces.h"
#include "game/scene/SceneOrder.h"
#include "level/Level.h"
#include "level/boosters/Booster.h"
#include "platform/ads/AdManager.h"
#include "platform/analytics/TAEventLevel.h"
#include "platform/remote/FirebaseConfig.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

/// Time for the dialog to leave.
constexpr float kMovesDelay = 0.35f;
// Longer than `kMovesDelay`, so the moves icon starts before the first special.
constexpr float kSpecialsDelay = 0.5f;
constexpr float kSpecialsInterval = 0.15f;
/// A purchase of more moves than this stands in for the video.
constexpr int kOrdinaryMoves = 5;

// `placeSpecial` hands the result to the board unchecked, so a new kind of booster needs its own
// case here.
EffectType effectOf(ExtraBoosterType booster) {
    switch (booster) {
        case ExtraBoosterType::Bomb: return EffectType::Bomb;
        case ExtraBoosterType::Butterfly: return EffectType::Butterfly;
        case ExtraBoosterType::Rainbow: return EffectType::Rainbow;
        case ExtraBoosterType::Coloring: return EffectType::Coloring;
        case ExtraBoosterType::Row: return EffectType::Row;
        case ExtraBoosterType::Column: return EffectType::Column;
        default: return EffectType::None;
    }
}

}  // namespace

PlayOnVideoType PlayOn::chooseVideoType() const {
    UserData& user = *DataManager::currentUser();
    const LevelType type = scene_.getLevel()->getLevelType();
    // Coins and the booster raise the count, while a video or a large purchase sets the flag. A
    // purchase of five moves or fewer changes neither, so a video may still be offered after it.
    const bool isFirstOffer = playOnCount_ == 1 && !playOnWithVideoOrPurchase_;
    const bool ownsMoves = user.getBoosterWithType(BoosterType::PlayOnMoves)->getCount() > 0;
    if ((type != LevelType::Main && type != LevelType::Unlimited) || !isFirstOffer || ownsMoves ||
        !user.getAdData()->isAdEnabled() || !AdManager::isAdVideoCached()) {
        return PlayOnVideoType::None;
    }

    // A configured value other than `Chain` is treated as a single video.
    const bool isChain = FirebaseConfig::getPlayOnVideoType() == PlayOnVideoType::Chain;
    // The two kinds are checked under different ad types, so one may be refused while the other
    // would be allowed.
    if (!user.getAdData()->canWatchVideoAd(isChain ? VideoAdType::PlayOn : VideoAdType::Moves))
        return PlayOnVideoType::None;
    return isChain ? PlayOnVideoType::Chain : PlayOnVideoType::Single;
}

void PlayOn::showPlayOnAlert() {
    // Set before the dialog exists, and left set on every way out except the arrival of moves.
    isOffering_ = true;
    const PlayOnVideoType videoType = chooseVideoType();
    scene_.getLevelEvent()->playOnDisplay(videoType != PlayOnVideoType::None);

    PlayOnAlert* alert = PlayOnAlert::createWithLevel(scene_.getLevel(), playOnCount_, videoType);
    // With no dialog to answer, the offer counts as declined; otherwise the level would wait for a
    // callback that cannot come.
    if (!alert) return onDidQuit();
    alert->quitCallback = std::bind_front(&PlayOn::onDidQuit, this);
    alert->videoPlayOnCallback = std::bind_front(&PlayOn::onDidVideoPlayOn, this);
    alert->coinsPlayOnCallback = std::bind_front(&PlayOn::onDidCoinsPlayOn, this);
    alert->iapPlayOnCallback = std::bind_front(&PlayOn::onDidIAPPlayOn, this);
    alert->boosterPlayOnCallback = std::bind_front(&PlayOn::onDidBoosterlayOn, this);
    if (const GameBottomHubLayer* bar = scene_.getBottomHubLayer()) alert->standOver(bar->getWorldReach());
    if (const GameTopHubLayer* bar = scene_.getTopHubLayer()) alert->hangCounterBelow(bar->getWorldBox());
    alert->showInNode(&scene_);
}

void PlayOn::onDidQuit() {
    scene_.run(act::after(0.5f, [this] { scene_.gameFail(); }));
}

void PlayOn::onDidVideoPlayOn(int moves, ExtraBoosterType booster) {
    withdrawVideoOffer();
    grant(moves, booster);
}

// Five moves leave the video on offer, six withdraw it. The count stays as it was either way.
void PlayOn::onDidIAPPlayOn(int moves, ExtraBoosterType booster) {
    if (moves > kOrdinaryMoves) withdrawVideoOffer();
    grant(moves, booster);
}

// Shares the path of coins with a price of zero and no specials, so the booster also raises
// `playOnCount_`.
void PlayOn::onDidBoosterlayOn(int moves) {
    onDidCoinsPlayOn(moves, 0, {});
}

void PlayOn::onDidCoinsPlayOn(int moves, int coins, const std::map<ExtraBoosterType, int>& boosters) {
    ++playOnCount_;
    scene_.getLevelEvent()->playOn();
    scene_.getLevelEvent()->addUsedCoins(coins);
    addMoves(moves, kMovesDelay);

    float delay = kSpecialsDelay;
    for (const auto& [booster, count] : boosters) {
        // The interval is added before use: three specials get the delays 0.65, 0.80 and 0.95,
        // counted on across kinds.
        for (int i = 0; i < count; ++i) placeSpecial(booster, delay += kSpecialsInterval);
    }
}

// Nothing resets the flag, so `chooseVideoType` answers `None` for as long as this object lives.
void PlayOn::withdrawVideoOffer() {
    playOnWithVideoOrPurchase_ = true;
    scene_.getLevelEvent()->playOnFree(TALevelPlayOnFree::VideoOrPurchase);
}

void PlayOn::grant(int moves, ExtraBoosterType booster) {
    addMoves(moves, kMovesDelay);
    // `None` means that moves alone were taken; it must not reach `placeSpecial`.
    if (booster != ExtraBoosterType::None) placeSpecial(booster, kSpecialsDelay);
}

// Lands on a loose piece only. When there is none, the special is dropped and the moves are still
// given.
void PlayOn::placeSpecial(ExtraBoosterType booster, float delay) {
    ItemLayer& board = *scene_.getItemLayer();
    if (const std::optional<TilePoint> cell = drawPlainPiece(board, false)) {
        board.bonusEffectAtElementNode(cell->getRow(), cell->getCol(), effectOf(booster), delay);
    }
}

void PlayOn::addMoves(int moves, float delay) {
    Node* icon = place("GameLayer/Moves/icon_moves.png", &scene_, kCentered, scene_order::kExtraMoves);
    auto* label = VTLabelSpriteFrame::create(util::Format("+{0}", moves), "GameLayer/Moves/");
    label->setCharacterOffset({-2, 0});
    place(label, icon);

    const Vec2 target = scene_.getTopHubLayer()->getMovesLabelPosition();
    // The icon is on the scene from the start, so it is kept invisible until its delay has passed.
    icon->setOpacity(0);
    icon->setScale(0);
    // The credit comes 1.05 seconds after the delay: 0.2 to appear, 0.2 to settle, 0.1 to rest and
    // 0.55 to fly. With `kMovesDelay` that is 1.4 seconds. The fade of 0.4 follows the credit and
    // holds nothing up.
    icon->run(act::sequence(act::delay(delay), act::sineOut(act::group(act::fadeIn(0.2f), act::scaleTo(0.2f, 1.3f))),
                            act::sineIn(act::scaleTo(0.2f, 1.1f)), act::delay(0.1f),
                            act::group(act::sineInOut(act::moveTo(0.55f, target)),
                                       act::sequence(act::scaleTo(0.33f, 1.2f), act::scaleTo(0.22f, 1))),
                            act::call([this, moves] { addMovesDone(moves); }),
                            act::sineOut(act::group(act::scaleTo(0.4f, 1.25f), act::fadeOut(0.4f))),
                            act::removeSelf()));
}

void PlayOn::addMovesDone(int moves) {
    // Lowered before the scene is told, so that what it does with the moves already finds the
    // offer closed.
    isOffering_ = false;
    scene_.didCollectMoves(moves);
}

}  // namespace plumvale
