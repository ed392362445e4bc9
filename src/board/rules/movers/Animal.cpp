/*
 * Plans a whole walk of the animal in one go and then lets the views play it. checkMoveAnimalNode
 * builds a Walk, whose start calls advance until the paws run out or something stops the animal.
 * Each step or attack adds to the moves, the animations and the elapsed time, and that time says
 * when the pieces on the way are hit, collected or slid aside. The records and the path are
 * already at the end of the walk while the animal is still on its first tile.
 */
#include "board/rules/movers/Animal.h"

#include "board/rules/Rules.h"
#include "board/rules/explosives/FireworkBoxes.h"
#include "board/rules/obstacles/ColoredBoxes.h"
#include "board/rules/obstacles/Crates.h"
#include "board/rules/obstacles/Hoses.h"
#include "board/rules/obstacles/Spools.h"
#include "board/rules/pieces/Barriers.h"
#include "board/rules/pieces/Locks.h"
#include "board/rules/spawners/MysteryBoxes.h"
#include "board/rules/tiles/Clouds.h"
#include "board/rules/tiles/Louvers.h"
#include "board/views/obstacles/AnimalNode.h"
#include "board/views/overlays/LouversNode.h"
#include "board/views/tiles/CoverNode.h"
#include "engine/graphics/Sprite.h"
#include "level/goals/ScoreUtils.h"
#include "level/tiles/AnimalPathData.h"

namespace plumvale {

namespace {

/// A step or an attack, each of which costs a paw.
constexpr float kStepTime = 0.6f;
constexpr float kStrikeTime = 0.3f;

// A thread belongs to a spool and is broken there; other locks open as they would for a match of
// this one piece.
void animalBreakElementLocked(Board& board, ElementNode* node) {
    if (node->getElementData()->getLockedType() == LockedType::Thread) return breakSpoolLocked(board, node);
    clearLockedMatchingNodes(board, {node});
}

void animalBreakBarrierElement(Board& board, ElementNode* node) {
    clearBarrierMatchingNodes(board, {node});
}

/// How the animal hits what is in its way; null for what it trades places with.
ElementStep attackOn(const ElementData& data) {
    const auto unlessLocked = [&data](ElementStep step) { return data.isLocked() ? animalBreakElementLocked : step; };
    switch (data.getElementType()) {
        case ElementType::Chest: return nullptr;
        case ElementType::MysteryBox: return clearMysteryBoxNode;
        case ElementType::Hose: return clearHoseNode;
        case ElementType::FireworkBox: return clearFireworkBoxNode;
        case ElementType::Crate: return unlessLocked(clearCrateNode);
        case ElementType::ColoredBox: return unlessLocked(clearColoredBoxNode);
        case ElementType::GrapeJam:
        case ElementType::Cherry: return unlessLocked(animalBreakBarrierElement);
        default: return unlessLocked(nullptr);
    }
}

void collectChest(Board& board, ElementNode* chest) {
    runCollectGoalNodeAction(board, chest->getIconSprite(), GoalType::Chest);
    didBreakElementAction(board, chest);
}

/// Each gait has its four directions in this order.
AnimalAnimationType turned(AnimalAnimationType rightwards, TileDirection way) {
    constexpr std::array kWays = {TileDirection::Right, TileDirection::Left, TileDirection::Up, TileDirection::Down};
    return AnimalAnimationType{toInt(rightwards) + static_cast<int>(std::ranges::find(kWays, way) - kWays.begin())};
}

/// It has no picture for facing down, and looks the way that it came.
AnimalAnimationType closingPose(const AnimalPathData& path) {
    TileDirection facing = path.getAnimalTilePoint()->getTileDirection();
    if (facing == TileDirection::Up) return AnimalAnimationType::IdleTop;
    if (facing == TileDirection::Down && path.getPreAnimalTilePoint()) {
        facing = path.getPreAnimalTilePoint()->getTileDirection();
    }
    return facing == TileDirection::Left ? AnimalAnimationType::IdleLeft : AnimalAnimationType::IdleRight;
}

/// One walk. The records move as it is planned, and the views follow in time.
class Walk {
public:
    Walk(Board& board, AnimalNode* animal, AnimalPathData& path) : board_(board), animal_(animal), path_(path) {}

    /// False when the animal can do nothing just now.
    bool start() {
        while (path_.getPawCount() > 0 && path_.getNextMoveTilePoint() && advance()) ++tilesWalked_;
        // Every spent paw adds an animation, so an empty list means that nothing was done. A walk
        // that is a single attack goes on from here with no tiles and no points.
        if (animations_.empty()) return false;

        animations_.push_back(closingPose(path_));
        animal_->runTrackAnimations(animations_);
        animal_->run(act::sequence(std::move(moves_)));
        board_.addActioningElement(animal_);
        later(board_, elapsed_, moveAnimalNodeActionDone, animal_);

        const int points = ScoreUtils::getGoalScore(GoalType::AnimalStep, 0) * tilesWalked_;
        board_.getLevel()->addScore(points);
        report(board_.didUpdateScoreCallback, points);
        return true;
    }

private:
    /// The end of the move goes on from here, and begins the next walk if a paw is left.
    static void moveAnimalNodeActionDone(Board& board, AnimalNode* animal) {
        releaseElement(board, animal);
        lowerElement(board, animal);
    }

    /// True when it has walked a tile, and may go on.
    bool advance() {
        const TilePoint next = *path_.getNextMoveTilePoint();
        ElementData* data = board_.getLevel()->getElementDataAt(next);
        if (!data || !isInWindow(board_, next)) return false;
        if (board_.getLouversNode(next) || board_.getTopCoverNode(next)) {
            attackOverlays(next);
            return false;
        }

        ElementNode* node = board_.getElementNode(next);
        if (data->isCovered() || (node && !node->isStatusMatchable(true))) return false;
        if (const ElementStep hit = node ? attackOn(*data) : nullptr) {
            board_.addActioningElement(node);
            // After two steps 1.2 seconds are planned, so the hit falls at 1.5 and the animal is
            // done at 1.8.
            later(board_, elapsed_ + kStrikeTime, hit, node);
            attack();
            return false;
        }
        // The trade below is between single cells, so a larger piece stops the animal.
        if (data->getTileAreaVector().size() > 1) return false;

        exchangeElements(board_, animal_->getElementData(), data);
        // The piece must be timed before step adds its 0.6 seconds, or it would give way one step
        // late. It comes after the exchange, so the view's target is the cell that the animal
        // leaves.
        if (node) sendBehind(node);
        step();
        return true;
    }

    void attackOverlays(TilePoint cell) {
        LouversNode* louvers = board_.getLouversNode(cell);
        CoverNode* cloud = board_.getTopCoverNode(cell);
        // One overlay that is already breaking is enough to hold the animal back without a cost.
        // Otherwise louvers and cloud on the same cell are both hit for a single paw.
        if (louvers && louvers->getLouversData()->getMatchStatus() != MatchStatus::None) return;
        if (cloud && cloud->getStatus() != MatchStatus::None) return;
        if (louvers) breakLouvers(board_, louvers, elapsed_ + kStrikeTime);
        if (cloud) breakTopCoverAction(board_, cloud, elapsed_ + kStrikeTime);
        attack();
    }

    void sendBehind(ElementNode* node) {
        constexpr float kWait = 0.15f;
        constexpr float kSlideTime = 0.4f;
        board_.addActioningElement(node);
        // A chest does not slide: it is collected at the moment when the animal sets off towards
        // it.
        if (node->getElementType() == ElementType::Chest) return later(board_, elapsed_, collectChest, node);

        // The Walk is a temporary that is gone before this runs, so the callback takes the board
        // and the view and not `this`. The wait and the slide end at 0.55, within the step of 0.6.
        const auto moveElementNodeDone = [&board = board_, node] { actionDidDoneWithElementNode(board, node); };
        node->run(act::sequence(act::delay(elapsed_ + kWait), act::moveTo(kSlideTime, node->getTileNodePosition()),
                                act::call(moveElementNodeDone)));
    }

    TileDirection facing() const { return path_.getAnimalTilePoint()->getTileDirection(); }

    /// Adds a move to so far ahead of its present cell; a tile is 170.
    void moveAhead(float seconds, float distance) {
        const Vec2 origin = TilePositionUtil::getTilePosition(*path_.getAnimalTilePoint());
        moves_.push_back(act::moveTo(seconds, origin + screenStep(facing()) * tileUnits(distance)));
    }

    void step() {
        if (facing() == TileDirection::Up || facing() == TileDirection::Down) {
            for (const auto& [seconds, distance] : {std::pair(0.1f, 30), {0.3f, 160}, {0.2f, 170}}) {
                moveAhead(seconds, distance);
            }
        } else {
            for (const auto& [seconds, distance] : {std::pair(0.15f, 0), {0.3f, 170}, {0.15f, 170}}) {
                moveAhead(seconds, distance);
            }
        }
        // Animation and moves both read the present tile of the path, so the path may go on only
        // after them.
        spendPaw(turned(AnimalAnimationType::RunRight, facing()));
        path_.didMoveTilePoint(1);
    }

    void attack() {
        // Distances count from the tile and not from the move before: out to 80, back to 60, then
        // home. The lunge is at its farthest after 0.17 + 0.13 = 0.3 seconds, which is
        // kStrikeTime, and the whole takes 0.6, which is kStepTime.
        for (const auto& [seconds, distance] : {std::pair(0.17f, 0), {0.13f, 80}, {0.13f, 60}, {0.17f, 0}}) {
            moveAhead(seconds, distance);
        }
        spendPaw(turned(AnimalAnimationType::AttackRight, facing()));
    }

    void spendPaw(AnimalAnimationType animation) {
        animations_.push_back(animation);
        path_.reducePawCount(1);
        elapsed_ += kStepTime;
    }

    Board& board_;
    AnimalNode* animal_;
    AnimalPathData& path_;
    act::List moves_;
    std::vector<AnimalAnimationType> animations_;
    // Seconds planned so far, and so the start of the next step or attack.
    float elapsed_ = 0;
    int tilesWalked_ = 0;
};

}  // namespace

bool checkMoveAnimalNode(Board& board) {
    auto* animal = static_cast<AnimalNode*>(board.animalNode.get());
    AnimalPathData* path = board.getLevel()->getAnimalPathData();
    return animal && path && path->getAnimalTilePoint() && Walk(board, animal, *path).start();
}

}  // namespace plumvale
