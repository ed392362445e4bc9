/*
 * Shows the gift between two animation layers and sends a special from it to the board for each
 * matching row of `kPrizes`. A piece is drawn for each prize up front; the icon's flight and the
 * board's change are then timed to meet. All delays count from `createWinStreakAnimation`. Callers
 * check `hasRoomForWinStreak` first, since a prize without a piece is passed over silently.
 */
#include "game/scene/WinStreakBonus.h"

#include "board/views/TilePositionUtil.h"
#include "core/values/VTRandom.h"
#include "game/scene/GameLayer.h"
#include "game/scene/PlainPieces.h"
#include "game/scene/SceneOrder.h"
#include "ui/Kit.h"
#include "ui/animation/UISpineLoader.h"

namespace plumvale {
namespace {

constexpr Spot kGiftSpot{kMid, kMid - 300};
// Used for the flight and for the board's delay alike, so the special appears as its icon lands.
constexpr float kFlightSeconds = 0.5f;

struct Prize {
    // Selects the rows, which do not add up across wins: three wins give the three rows marked 3,
    // not all six.
    int wins;
    const char* frame;
    /// A stripe's direction is drawn.
    EffectType effect;
    /// From the gift, in units.
    Vec2 offset;
    // Added to `kWinStreakIcons`, so it must stay below 10 to keep the icon behind the gift's
    // front layer.
    int depth;
};

// The rainbow leads each group because it accepts only a loose piece; a stripe or bomb drawn
// earlier could take the last one.
constexpr Prize kPrizes[] = {
    {1, "Item/Effect_5.png", EffectType::Rainbow, {0, 50}, 0},
    {2, "Item/Effect_5.png", EffectType::Rainbow, {-90, 50}, 2},
    {2, "Item/Effect_1_1.png", EffectType::Row, {90, 50}, 1},
    {3, "Item/Effect_5.png", EffectType::Rainbow, {-100, 50}, 2},
    {3, "Item/Effect_3_2.png", EffectType::Bomb, {100, 50}, 3},
    {3, "Item/Effect_1_1.png", EffectType::Row, {0, 100}, 1},
};

void showGiftLayer(GameLayer& scene, int wins, const char* clip, int zOrder) {
    UISpineAnimation* layer = UISpineLoader::sharedInstance()->getAnimation(UISpineFileID::WinStreak);
    if (!place(layer, &scene, kGiftSpot, zOrder)) return;
    layer->setSkin(util::Format("Lv{0}", wins));
    layer->setAnimation(clip, false);
    layer->setCompletionListener(
        [layer](const std::string&) { layer->run(act::sequence(act::delay(0.2f), act::removeSelf())); });
}

/// The icon is tossed up by three tiles at least, whichever way it goes.
Vec2 tossControlPoint(Vec2 start, Vec2 target) {
    // From y 100 with tiles of 80 the apex is 340. A target at 200 bends the path at 340 above the
    // start, one at 500 bends it at 500, and one at 50 bends it at 340 above the target.
    const float apex = start.y + 3 * tileSize();
    return target.y > start.y ? Vec2(start.x, std::max(target.y, apex)) : Vec2(target.x, apex);
}

void flyIcon(Node* icon, Vec2 target, float takeOff) {
    const Vec2 start = icon->getPosition();
    const Vec2 hop = units(0, 48);
    icon->setVisible(false);
    icon->setScale({1.235f, 1.365f});
    // Three actions run side by side on the icon. This one shows it at 1.2 seconds, and at 1.8, in
    // flight, drops it from the icons' order to the effects', behind both gift layers.
    icon->run(act::sequence(act::delay(1.2f), act::show(),
                            act::after(0.6f, [icon] { icon->setZOrder(scene_order::kEffect); })));
    // The hop is over at 1.4 seconds and returns to where it began, before the earliest take-off
    // at 1.5; an overlap would have two actions moving the icon.
    icon->run(act::sequence(act::delay(1.13f),
                            act::sineInOut(act::group(act::scaleTo(0.1f, 1.326f, 1.274f), act::moveBy(0.1f, hop))),
                            act::sineInOut(act::group(act::scaleTo(0.17f, 1.3f), act::moveBy(0.17f, hop * -1)))));
    Action* flight = act::sineInOut(act::bezierTo(kFlightSeconds, start, tossControlPoint(start, target), target));
    icon->run(act::sequence(act::delay(takeOff), act::group(act::sineIn(act::scaleTo(kFlightSeconds, 1)), flight),
                            act::removeSelf()));
}

void givePrize(GameLayer& scene, const Prize& prize, float takeOff) {
    ItemLayer& board = *scene.getItemLayer();
    // Only the rainbow insists on a loose piece; the others may fall back on one in chains.
    const std::optional<TilePoint> cell = drawPlainPiece(board, prize.effect != EffectType::Rainbow);
    if (!cell) return;

    const Vec2 start = kGiftSpot.in(scene.getContentSize()) + units(prize.offset);
    flyIcon(place(prize.frame, &scene, start, scene_order::kWinStreakIcons + prize.depth),
            board.getTilePositionToWorldSpace(cell->getRow(), cell->getCol()), takeOff);
    const bool turned = prize.effect == EffectType::Row && VTRandom::randomBool();
    board.createWinStreakEffectElement(cell->getRow(), cell->getCol(), turned ? EffectType::Column : prize.effect,
                                       takeOff + kFlightSeconds);
}

}  // namespace

bool hasRoomForWinStreak(const ItemLayer& board, int wins) {
    // One loose and two chained pieces suffice for three wins; five chained and none loose do not,
    // because of the rainbow.
    const auto loose = std::ssize(board.getNormalElementNodes(false));
    return loose > 0 && loose + std::ssize(plainPiecesInChains(board)) >= wins;
}

void createWinStreakAnimation(GameLayer& scene, int wins) {
    showGiftLayer(scene, wins, "Show_2", scene_order::kWinStreakBack);
    showGiftLayer(scene, wins, "Show_1", scene_order::kWinStreakFront);
    float takeOff = 1.5f;
    for (const Prize& prize : kPrizes) {
        if (prize.wins != wins) continue;
        givePrize(scene, prize, takeOff);
        // Three prizes take off at 1.50, 1.55 and 1.60 seconds and land half a second later each.
        takeOff += 0.05f;
    }
}

}  // namespace plumvale
