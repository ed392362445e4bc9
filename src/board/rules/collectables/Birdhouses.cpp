#include "board/rules/collectables/Birdhouses.h"

#include <set>

#include "board/rules/Rules.h"
#include "board/views/obstacles/GardenKinds.h"
#include "ui/animation/UISpineLoader.h"

// Each hit lets a bird out. Once the level has its birds, all birdhouses leave together.

namespace plumvale {

namespace {

/// The cells of those that are letting a bird out. The last to finish sends all of them off.
struct ActioningBirdhouses : std::set<TilePoint> {};

bool areBirdsWanted(const Board& board) {
    return board.getLevel()->checkCollectGoal(GoalType::Birdhouse);
}

void explodeAllBirdhouseNodes(Board& board) {
    for (ElementNode* house : findElements(board, ElementType::Birdhouse)) {
        // One that is in action now is on its way out already.
        if (house->getElementData()->isCovered() || house->getMatchStatus() == MatchStatus::Actioning) continue;
        explodeBirdhouseNode(board, house);
    }
}

void didCollectBirdhouseNode(Board& board, ElementNode* house) {
    releaseElement(board, house);
    auto& actioning = board.state<ActioningBirdhouses>();
    actioning.erase(house->getTilePoint());
    if (actioning.empty() && !areBirdsWanted(board)) explodeAllBirdhouseNodes(board);
}

void collectBirdhouseNode(Board& board, ElementNode* house) {
    if (!areBirdsWanted(board)) return didCollectBirdhouseNode(board, house);

    UISpineAnimation* bird = UISpineLoader::sharedInstance()->getAnimation(UISpineFileID::Bird);
    board.getTileBoardLayer()->addNodeToContainer(bird, TileBoardZOrder::Top, house->getPosition());
    if (bird) bird->setAnimation("Collect", false);
    runCollectGoalNodeAction(board, bird, GoalType::Birdhouse);
    later(board, static_cast<BirdhouseNode*>(house)->collectAction(), didCollectBirdhouseNode, house);
}

}  // namespace

void clearBirdhouseMatchingNodes(Board& board, const ElementNodes& nodes) {
    for (ElementNode* house : nodes) {
        board.state<ActioningBirdhouses>().insert(house->getTilePoint());
        startHit(board, house, collectBirdhouseNode);
    }
}

void explodeBirdhouseNode(Board& board, ElementNode* birdhouse) {
    raiseElement(board, birdhouse);
    board.addActioningElement(birdhouse);
    later(board, static_cast<BirdhouseNode*>(birdhouse)->explodeAction(), didBreakElementAction, birdhouse);
}

}  // namespace plumvale
