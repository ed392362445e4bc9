/*
 * A hit raises the flower and plays its break action. When that is over the flower rests and its
 * whole colour is checked, so the last one to open sets off the collection of all.
 */
#include "board/rules/collectables/Flowers.h"

#include "board/rules/Rules.h"
#include "board/rules/shared/CollectWhole.h"
#include "board/views/obstacles/GardenKinds.h"
#include "engine/animation/Skeleton.h"

// A hit opens a bud. The flowers of one colour are collected together, once all of them are open.

namespace plumvale {

namespace {

constexpr float kCollectTime = 0.5f;

// A flower that still has a match status holds back the others of its colour.
bool isInBloom(const ElementNode* flower) {
    return flower->getElementType() == ElementType::Flower && flower->getMatchStatus() == MatchStatus::None;
}

void checkClearAllFlowerNodes(Board& board, ColorValue color) {
    // Searches by node class and not by element type, so that a flower that is not open yet is in
    // the list and fails the test below.
    const ElementNodes flowers = findElements(board, [color](const ElementNode* node) {
        return dynamic_cast<const FlowerNode*>(node) && node->getElementData()->getColorValue() == color;
    });
    if (!std::ranges::all_of(flowers, isInBloom)) return;
    for (ElementNode* flower : flowers) {
        Node* blossom = static_cast<FlowerNode*>(flower)->getSpineAnimation();
        collectWhole(board, flower, blossom, GoalType::Flower, kCollectTime);
    }
}

void didBreakFlowerNode(Board& board, ElementNode* flower) {
    // The flower has to rest first: the check includes it, and wants it without a match status.
    restElement(board, flower);
    checkClearAllFlowerNodes(board, flower->getElementData()->getColorValue());
}

}  // namespace

void breakFlowerNode(Board& board, ElementNode* flower) {
    raiseElement(board, flower, TileBoardZOrder::ActingFlower);
    later(board, static_cast<FlowerNode*>(flower)->runBreakAction(), didBreakFlowerNode, flower);
}

}  // namespace plumvale
