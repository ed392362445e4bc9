/*
 * Takes collected pieces off the board, flies them to their HUD counters and reports their arrival
 * to the scene. Goals pass through `book` when collected, so the level is ahead of the counters
 * while pieces fly. Each collection, with or without a flight, ends in `arriveAfter`, which keeps
 * the count behind `isFlying` and tells the scene when one is done.
 */
#include "game/scene/CollectFlights.h"

#include "board/views/TilePositionUtil.h"
#include "board/views/tiles/PopsicleNode.h"
#include "game/hud/GameTopHubLayer.h"
#include "game/scene/GameLayer.h"
#include "game/scene/SceneOrder.h"
#include "level/Level.h"
#include "level/goals/ScoreUtils.h"
#include "ui/Kit.h"
#include "ui/motion/BezierUtil.h"

namespace plumvale {
namespace {

// Has to equal the length of `takeOff`, whose longest part is the rocking: 0.06 + 0.12 + 0.12 +
// 0.06 = 0.36. The arrival is timed with it.
constexpr float kTakeOffSeconds = 0.36f;
constexpr float kPieceSpeed = units(1800);
constexpr float kPopsicleSpeed = units(2700);
constexpr float kPopsicleVanishSeconds = 0.2f;

// The turns add up to zero, so the piece leaves upright; it ends 1.3 times its size and 20 units
// higher.
Action* takeOff() {
    return act::group(act::sequence(act::rotateBy(0.06f, 5), act::rotateBy(0.12f, -10), act::rotateBy(0.12f, 10),
                                    act::rotateBy(0.06f, -5)),
                      act::sequence(act::scaleTo(0.14f, 1.5f), act::scaleTo(0.12f, 1.3f)),
                      act::sequence(act::moveBy(0.14f, units(0, 40)), act::moveBy(0.12f, units(0, -20))));
}

}  // namespace

void CollectFlights::onRunCollectAction(Node* node, GoalType goal, int count) {
    const bool flies = node != nullptr;
    const float seconds = flies ? flyPiece(node, goal) : 0;
    // Moves are neither scored nor booked as a goal; the scene receives them only on arrival.
    if (goal == GoalType::Moves) return arriveAfter(seconds, [this, count] { scene_.didCollectMoves(count); });

    book(goal, count, ScoreUtils::getGoalScore(goal, count));
    arriveAfter(seconds, [=, this] { scene_.getTopHubLayer()->didCollectGoal(goal, count, flies); });
}

void CollectFlights::onRunCollectPopsicleAction(PopsicleNode* popsicle) {
    if (!popsicle) return;
    // The score grows with the popsicle's area, but the goal counts one: a popsicle of 2 by 4
    // cells scores for 8.
    const int cells = popsicle->getRowCount() * popsicle->getColCount();
    book(GoalType::Popsicle, 1, ScoreUtils::getGoalScore(GoalType::Popsicle, cells));
    arriveAfter(flyPopsicle(popsicle),
                [this] { scene_.getTopHubLayer()->didCollectGoal(GoalType::Popsicle, 1, true); });
}

void CollectFlights::book(GoalType goal, int count, int score) {
    scene_.getLevel()->addScore(score);
    scene_.getTopHubLayer()->updateScore(score);
    scene_.getLevel()->collectGoal(goal, count);
    scene_.onGoalBooked();
}

// Even a wait of zero goes through the counter. It drops after `arrive` has run and before
// `collectActionDone`, so the scene no longer counts this flight when it is told.
void CollectFlights::arriveAfter(float seconds, std::function<void()> arrive) {
    ++collectActionCount_;
    scene_.run(act::after(seconds, [this, arrive = std::move(arrive)] {
        arrive();
        --collectActionCount_;
        scene_.collectActionDone();
    }));
}

void CollectFlights::takeFromBoard(Node* node) {
    // The world position is worked out before `place` changes the parent, so the node stays where
    // it was on screen.
    place(node, &scene_, NodeUtil::convertToWorldSpace(node), scene_order::kFlight);
}

float CollectFlights::flyPiece(Node* node, GoalType goal) {
    takeFromBoard(node);
    const GameTopHubLayer& hud = *scene_.getTopHubLayer();
    // Read after the move to the scene, so that start and target share the same coordinates.
    const Vec2 start = node->getPosition();
    const Vec2 target = goal == GoalType::Moves ? hud.getMovesLabelPosition() : hud.getCollectNodePosition(goal);
    // A drink has left by the bottom of the board, and swings on down before it rises.
    const float rise = goal == GoalType::Drink ? -6 * tileSize() : std::abs(start.y - target.y) / 4;
    const Vec2 control = start + Vec2(3 * tileSize(), rise);
    // A path of 1440 units takes 1440 / 1800 = 0.8 seconds. The limits take over below 1170 units
    // and above 1800.
    const float seconds =
        std::clamp(BezierUtil::getBezierLength(start, start, control, target) / kPieceSpeed, 0.65f, 1.f);

    Action* swell =
        act::sequence(act::sineOut(act::scaleTo(seconds / 2, 1.8f)), act::sineIn(act::scaleTo(seconds / 2, 1)));
    Action* flight = act::easeInOut(act::bezierTo(seconds, start, control, target), 1.6f);
    node->run(act::sequence(takeOff(), act::group(flight, swell), act::removeSelf()));
    return kTakeOffSeconds + seconds;
}

float CollectFlights::flyPopsicle(PopsicleNode* popsicle) {
    takeFromBoard(popsicle);
    const Vec2 target = scene_.getTopHubLayer()->getCollectNodePosition(GoalType::Popsicle);
    // The narrow limits keep flights nearly alike: 1620 units take 0.6 seconds, and anything over
    // 1755 takes 0.65.
    const float seconds = std::clamp((target - popsicle->getPosition()).length() / kPopsicleSpeed, 0.55f, 0.65f);
    const DirectionType direction = popsicle->getPopsicleData()->getDirectionType();
    const float reveal = direction == DirectionType::Left || direction == DirectionType::Right ? 1.43f : 1.5f;

    popsicle->runShowAction();
    // The growing and settling last as long as the move; the final shrinking comes after it, at
    // the counter.
    Action* swell = act::sequence(act::group(act::scaleTo(0.7f * seconds, 2), act::rotateTo(0.7f * seconds, -15)),
                                  act::scaleTo(0.3f * seconds, 1.75f), act::scaleTo(kPopsicleVanishSeconds, 0));
    popsicle->run(act::sequence(act::delay(reveal), act::group(act::sineInOut(act::moveTo(seconds, target)), swell),
                                act::removeSelf()));
    // With a wait of 1.5 and a flight of 0.6, the arrival is reported after 2.3 seconds, when the
    // popsicle has vanished.
    return reveal + seconds + kPopsicleVanishSeconds;
}

}  // namespace plumvale
