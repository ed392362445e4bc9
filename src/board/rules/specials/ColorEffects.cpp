/*
 * Shows the rainbows, colourings and super explosions; no hits are dealt here. Most effects are
 * armatures placed on the tile board layer that play a chain of movements by timers. Their timing
 * comes from the caller or from times stored on the special, so the picture matches the explosion
 * rules as long as both use the same intervals. Where artwork may be missing, the function does
 * its sounds or follow-up calls first and then returns.
 */
#include "board/rules/specials/ColorEffects.h"

#include <cmath>
#include <numbers>

#include "board/rules/Rules.h"
#include "ui/effects/GameAnimationManager.h"
#include "ui/layout/Place.h"

namespace plumvale {

namespace {

/// Null when it has no file.
Armature* createLastingArmature(GameAnimationType type) {
    return GameAnimationManager::getInstance()->createArmatureWithType(type, false);
}

// The lambda copies the pointer and not the text, so `movement` must outlive the wait; string
// literals do.
void playAfter(Armature* armature, float seconds, const char* movement, bool loop) {
    armature->run(act::after(seconds, [=] { armature->play(movement, loop); }));
}

void playSuperExplode(Board& board, Vec2 position, GameAnimationType stage) {
    playArmatureAnimation(board, board.getTileBoardLayer()->toLayerSpace(position), stage, "Effect_SuperExplode",
                          EffectZOrder::Rainbow);
}

}  // namespace

void createRainbowEffect_1(Board& board, TilePoint cell, float delay) {
    SoundManager::playEffect(SoundEffect::RainbowLight);
    delayPlayEffect(board, SoundEffect::ClearRainbow, delay);
    Armature* rainbow = createLastingArmature(GameAnimationType::Rainbow1);
    if (!rainbow) return;

    constexpr float kLaunchTime = 0.5f;
    board.getTileBoardLayer()->addGameAnimation(cell, rainbow, EffectZOrder::Rainbow);
    rainbow->play("launch", true);
    // Skipped for short delays. With a delay of 0.3, "explode" starts at 0.3, and a "ready" at 0.5
    // would cut it off.
    if (delay > kLaunchTime) playAfter(rainbow, kLaunchTime, "ready", true);
    playAfter(rainbow, delay, "explode", false);
    // Leaves one second for the "explode" movement before the armature goes.
    rainbow->run(act::sequence(act::delay(delay + 1), act::removeSelf()));
}

void createRainbowEffect_2(Board& board, TilePoint cell, TilePoint target, float duration) {
    constexpr float kReachTime = 0.25f;
    // Scheduled before the ray is made, so the target gets ready even if there is no artwork for
    // the beam.
    later(board, kReachTime, runReadyExplodeAction, target);
    Armature* ray = createLastingArmature(GameAnimationType::Rainbow3);
    if (!ray) return;

    // The ray is drawn four tiles long, and stretched to the length that it needs.
    const float margin = units(25);
    const Size size{4 * tileSize() + 2 * margin, tileSize()};
    const Vec2 reach = layerPosition(board, target) - layerPosition(board, cell);
    // The wrapper node takes the stretch and the turn, so the ray inside can be placed in plain,
    // unscaled measures.
    Node* beam = make<Node>();
    beam->setContentSize(size);
    board.getTileBoardLayer()->addGameAnimation(cell, beam, EffectZOrder::Effect);
    // Anchored at the middle of its left edge, the beam stretches and turns about the cell it
    // starts from.
    beam->setAnchorPoint({0, 0.5f});
    // If the beam is 450 wide and the target 225 away, the scale is 0.5.
    beam->setScaleX(reach.length() / size.width);
    // atan2 gives radians counterclockwise, while the node turns clockwise in degrees, hence the
    // minus. A target straight above gives -90.
    beam->setRotation(-std::atan2(reach.y, reach.x) * 180 / std::numbers::pi_v<float>);
    beam->run(act::sequence(act::delay(duration), act::removeSelf()));

    place(ray, beam, Vec2(margin, size.height / 2), Vec2(0, 0.5f));
    ray->play("launch");
    playAfter(ray, kReachTime, "ready", true);
}

void createColoringEffect(Board& board, ElementNode* coloring) {
    constexpr float kBurstTime = 0.5f;
    constexpr float kBlobInterval = 0.05f;
    const ColorValue color = coloring->getElementData()->getColorValue();
    const Vec2 position = board.getTileBoardLayer()->toLayerSpace(coloring->getPosition());
    coloring->setVisible(false);
    // The burst is timed back from the end of the action. With 1.8 seconds in total, no explode
    // delay and a burst time of 0.5, it comes at 1.3.
    createColoringEffect_1(board, color, position,
                           coloring->getActioningDeleyTime() - coloring->getEffectExplodeDelayTime() - kBurstTime);

    // Blobs leave in the order in which the pieces were noted, 0.05 seconds apart: the third
    // leaves at 0.1. ColorExplosions.cpp reckons the landings with the same interval, so the two
    // have to change together.
    for (int number = 0; TilePoint target : coloring->getElementData()->getExplodedTilePoints()) {
        later(board, kBlobInterval * number++, createColoringEffect_2, color, position, layerPosition(board, target));
    }
}

void createSuperExplodeEffect_1(Board& board, Vec2 position) {
    playSuperExplode(board, position, GameAnimationType::SuperExplode1);
    SoundManager::playEffect(SoundEffect::SuperExplode);
}

void createSuperExplodeEffect_2(Board& board, Vec2 position) {
    playSuperExplode(board, position, GameAnimationType::SuperExplode2);
}

}  // namespace plumvale
