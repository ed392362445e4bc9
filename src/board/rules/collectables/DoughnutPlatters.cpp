/*
 * The mask sprite tells the two kinds of hit apart: while it is there the hit throws it off, and
 * afterwards the hit asks the platter for a matching doughnut. Both ways meet in one delayed step,
 * which flies an emptied platter off the board and releases one that still holds something.
 */
#include "board/rules/collectables/DoughnutPlatters.h"

#include "board/rules/Rules.h"
#include "board/views/obstacles/DoughnutPlatterNode.h"
#include "level/elements/CountingElements.h"
#include "ui/pictures/SpriteExt.h"

// The first hit takes a platter's lid off. After that each takes the doughnut of its colour.

namespace plumvale {

namespace {

constexpr float kLidFlightTime = 0.6f;
constexpr float kLidFadeTime = 0.4f;

void throwLidOff(Board& board, DoughnutPlatterNode* platter) {
    Node* lid = platter->getMaskSprite();
    board.getTileBoardLayer()->addNodeToContainer(lid, TileBoardZOrder::Top, containerPosition(board, lid));
    // From here on the next hit goes for a doughnut. The lid lives on in the container until its
    // own action removes it.
    platter->setMaskSprite(nullptr);

    const float tile = tileSize();
    Action* arc = act::bezierBy(kLidFlightTime, Vec2(0.75, 1.5) * tile, Vec2(1.5, 1.5) * tile, Vec2(2, -4) * tile);
    // The fade waits 0.6 - 0.4 = 0.2 seconds and so ends with the flight. The fade time must not
    // exceed the flight time, or the delay turns negative.
    Action* fade = act::sequence(act::delay(kLidFlightTime - kLidFadeTime), act::fadeOut(kLidFadeTime));
    lid->run(act::sequence(act::group(arc, act::rotateBy(kLidFlightTime, 180), fade), act::removeSelf()));
}

void didClearDoughnutPlatterNode(Board& board, ElementNode* platter) {
    if (static_cast<DoughnutPlatterData*>(platter->getElementData())->checkAllCollected()) {
        flyOffBoard(board, platter);
    } else {
        releaseElement(board, platter);
    }
}

}  // namespace

void clearDoughnutPlatterNode(Board& board, ElementNode* node) {
    auto* platter = static_cast<DoughnutPlatterNode*>(node);
    if (platter->getMaskSprite()) {
        throwLidOff(board, platter);
    } else if (Node* doughnut = platter->collectMatchingDoughnut()) {
        // When no goal takes the doughnut, it has to be removed here.
        if (!collectIfWanted(board, doughnut, GoalType::DoughnutPlatter)) doughnut->removeFromParent();
    }
    // Runs even if no doughnut matched, so that the platter is released again.
    later(board, kElementBaseActionTime, didClearDoughnutPlatterNode, platter);
}

}  // namespace plumvale
