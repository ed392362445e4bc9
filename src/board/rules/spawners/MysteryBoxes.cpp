/*
 * Breaks a mystery box stage by stage and, when it is used up, sends its rewards to pieces by
 * streak. handOutRewards draws a reward and a piece together, puts the piece in action, and
 * schedules cliamMysteryBoxReward for the landing. There the piece changes and is released through
 * finishConversion, directly or by way of convertPiece. Rewards that found no piece are dropped,
 * except in a box that holds coconuts alone.
 */
#include "board/rules/spawners/MysteryBoxes.h"

#include "board/rules/Rules.h"
#include "board/rules/shared/Throws.h"
#include "board/rules/spawners/Conversions.h"
#include "board/views/obstacles/IconKinds.h"
#include "level/elements/CountingElements.h"
#include "level/elements/TargetingElements.h"
#include "ui/motion/BezierUtil.h"
#include "ui/motion/Streaks.h"

// A mystery box's last hit opens it, and each of its rewards turns a piece into something else.

namespace plumvale {

namespace {

using Reward = MysteryBoxRewardType;

constexpr int kMostStages = 5;
constexpr float kStreakSpeed = units(1500);
constexpr float kSpareInterval = 0.05f;

/// The rewards that make another kind of element of a piece's record.
const std::map<Reward, ElementType> kRewardedKinds = {
    {Reward::Windmill, ElementType::Windmill},
    {Reward::Coconut, ElementType::Coconut},
    {Reward::HoneyJar, ElementType::HoneyJar},
    {Reward::Mirror, ElementType::Mirror},
};

// A first, coarse sieve for the pool, made before the reward is known; canReceive then decides for
// the reward that was drawn.
bool isCandidate(const ElementData& data) {
    const ElementType type = data.getElementType();
    return type == ElementType::Coconut || (data.isMatchable() && type != ElementType::Dice);
}

bool canReceive(const ElementData& data, Reward reward) {
    const bool bare = data.getLockedType() == LockedType::None && !data.isCoverBubble();
    switch (reward) {
        case Reward::Row:
        case Reward::Column:
        case Reward::Bomb:
        case Reward::Butterfly:
        case Reward::Windmill: return isPlainPiece(data);
        // This does not ask for a plain piece, so a bare coconut can be frozen. It must be bare,
        // because freeze overwrites the lock type.
        case Reward::IceLock: return bare && !data.isEffectRainbow() && !data.isEffectColoring();
        default: return bare && isPlainPiece(data);
    }
}

void freeze(Board& board, ElementNode* piece, LockedValue layers) {
    piece->getElementData()->setLockedType(LockedType::Ice);
    piece->getElementData()->setLockedValue(layers);
    // Counts one piece, however many layers of ice it gets.
    board.getLevel()->addElementCount(GeneratorType::IceItem, 1);
    createLockedSprite(board, piece);
}

void turnIntoDice(Board& board, ElementNode* piece, int pips) {
    DiceData* dice = DiceData::create(piece->getRow(), piece->getCol(), pips);
    // The colour goes in before replaceElement, so the new view is made from a finished record.
    dice->setColorValue(board.getLevel()->getRandomDiceColor());
    board.getLevel()->addElementCount(GeneratorType::Dice, 1);
    replaceElement(board, piece, dice);
}

void cliamMysteryBoxReward(Board& board, ElementNode* piece, Reward reward, int value) {
    // Without a stage an obstacle could not be seen.
    const int strength = std::max(value, 1);
    if (const auto kind = kRewardedKinds.find(reward); kind != kRewardedKinds.end()) {
        board.getLevel()->addElementCount(traitsOf(kind->second).generator, 1);
        // Returns here because convertPiece finishes the conversion itself; going on would finish
        // it twice.
        return convertPiece(board, piece, kind->second, reward == Reward::Windmill ? 0 : strength);
    }

    if (reward == Reward::IceLock) {
        freeze(board, piece, strength);
    } else if (reward == Reward::Dice) {
        turnIntoDice(board, piece, strength);
    } else if (reward >= Reward::Row && reward <= Reward::Coloring) {
        // The reward's number is used as the effect's number, so the two enumerations must agree
        // from Row to Coloring, and the range test needs those rewards to stay side by side.
        piece->getElementData()->setEffectType(EffectType{toInt(reward)});
        piece->updateElementNode(false);
    }
    // Reached even by a reward that matched no branch, so the piece held for it is still released.
    finishConversion(board, piece->getTilePoint());
}

/// Returns the seconds that it flies. It leaves at a right angle to the straight way.
float playStreakEffect(Board& board, TilePoint from, TilePoint to) {
    const Vec2 start = layerPosition(board, from);
    const Vec2 end = layerPosition(board, to);
    // From (0, 0) to (3, 4) the bend is (4, -3): at a right angle to the way, and just as far from
    // the start.
    const Vec2 bend = start + Vec2(end.y - start.y, start.x - end.x);
    const float seconds = flightTime(BezierUtil::getBezierLength(start, start, bend, end), kStreakSpeed, 0.45f, 0.8f);

    StreakEffectNode* streak = StreakEffectNode::create(0.3f, 5, units(50), color::kWhite, "Effect/streakTail.png");
    // With no streak there is no flight to wait for, so the reward is claimed after 0 s.
    if (!streak) return 0;
    streak->setAnchorPoint(anchor::kCenter);
    streak->setPosition(start);
    streak->setScale({1, 0.1f});
    streak->showInNode(board.getTileBoardLayer()->getAnimationLayer(), toInt(EffectZOrder::Top));
    Action* flight = act::group(act::bezierTo(seconds, start, bend, end), act::scaleTo(seconds, 1, 1.5f));
    // The returned time covers the flight alone; the fade of 0.28 s goes on after the reward has
    // been claimed.
    streak->run(act::sequence(act::easeIn(flight, 1.1f), act::fadeOut(0.28f), act::removeSelf()));
    return seconds;
}

void collectSpareCoconut(Board& board, TilePoint cell) {
    if (board.getLevel()->checkCollectGoal(GoalType::Coconut)) {
        runCollectGoalAction(board, GoalType::Coconut, cell);
    } else {
        collectIntoBlanket(board, BlanketType::Coconut, TilePositionUtil::getTilePosition(cell), ColorValue::Unset);
    }
}

/// Returns how many rewards found no piece.
int handOutRewards(Board& board, const MysteryBoxData& box) {
    TargetPool targets(board, isCandidate, {box.getTargetPoints(), board.getLevel()->getWindowCells()});
    int left = box.getTargetCount();
    while (left > 0) {
        const Reward reward = box.getRandomRewardType();
        ElementNode* piece = reward == Reward::None ? nullptr : targets.take();
        if (!piece) break;
        // The next round draws both a new piece and a new reward, and `left` stays as it is, since
        // nothing was handed out.
        if (!canReceive(*piece->getElementData(), reward)) continue;

        board.addActioningElement(piece);
        const float seconds = playStreakEffect(board, box.getTilePoint(), piece->getTilePoint());
        later(board, seconds, cliamMysteryBoxReward, piece, reward, box.getRewardValue(reward));
        --left;
    }
    // If the box promises five and the pieces run out after three, this is 2.
    return left;
}

void explodeMysteryBox(Board& board, ElementNode* node) {
    const auto& box = *static_cast<MysteryBoxData*>(node->getElementData());
    const int spare = handOutRewards(board, box);

    // A box of nothing but coconuts is there for their goal, which a crowded board must not put out of reach.
    if (box.getRewardWeights().size() != 1 || box.getRewardWeight(Reward::Coconut) < 1) return;
    for (int i = 0; i < spare; ++i) {
        // The holds are all taken in this loop, while the coconuts leave one by one at 0, 0.05 and
        // 0.1 s.
        holdUntil(board, board.hold("spare coconut", box.getTilePoint()), i * kSpareInterval, collectSpareCoconut,
                  box.getTilePoint());
    }
}

void didBreakMysteryBoxNode(Board& board, ElementNode* box) {
    restOrClear(board, box, 0);
}

}  // namespace

void clearMysteryBoxNode(Board& board, ElementNode* box) {
    const float delay = box->getActioningDeleyTime();
    const auto showBreak = [&](int stage) {
        playAnimation(board, box->getTilePoint(), nthOf(GameAnimationType::MysteryBox1, stage), EffectZOrder::Normal,
                      delay);
    };
    // Read before runBreakAction, so the animation belongs to the stage being broken; the value is
    // read afresh below to see whether the box is used up.
    const int stage = box->getElementData()->getElementValue();
    if (stage >= 1 && stage <= kMostStages) showBreak(stage);
    // A box cleared outright at stage 3 shows the breaks of 3 and 1. At stage 1 the line above has
    // shown it already.
    if (box->isClearAll() && stage != 1) showBreak(1);

    later(board, static_cast<MysteryBoxNode*>(box)->runBreakAction(), didBreakMysteryBoxNode, box);
    if (box->getElementData()->getElementValue() <= 0) later(board, delay, explodeMysteryBox, box);
}

}  // namespace plumvale
