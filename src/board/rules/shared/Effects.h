#pragma once

#include <string_view>

#include "board/BoardFwd.h"
#include "board/views/AnimationLayer.h"
#include "platform/sound/SoundIds.h"

// Small things to see and hear. Each removes itself.

namespace engine {
class Armature;
class Node;
class Skeleton;
}  // namespace engine

namespace plumvale {

using EffectZOrder = AnimationLayer::ZOrder;

/// The centre of a cell in layer space, where effects are placed.
Vec2 layerPosition(const Board& board, TilePoint cell);
/// Where a part of a view, such as a lid or a bottle, stands in the container.
Vec2 containerPosition(const Board& board, const Node* part);

/// Plays an effect on a cell once; at once without a delay. `None` plays nothing.
void playAnimation(Board& board, TilePoint cell, GameAnimationType type, EffectZOrder zOrder, float delay = 0);
/// Plays one movement of an effect once. Null when the effect has no file.
Armature* playArmatureAnimation(Board& board, Vec2 position, GameAnimationType type, std::string_view movement,
                                EffectZOrder zOrder);
/// The same for a skeleton, which goes back to its pool `linger` seconds after its end.
Skeleton* playSpineAnimation(Board& board, Vec2 position, SpineAnimationType type, std::string_view animation,
                             EffectZOrder zOrder, float linger = 0.01f);

/// At once without a delay.
void delayPlayEffect(Board& board, SoundEffect sound, float delay);
void playVibrationEffect();

/// Gathers the sounds of many hits, and plays each once, with its earliest.
class SoundCues {
public:
    void add(SoundEffect sound, float delay);
    void play(Board& board) const;

private:
    std::map<SoundEffect, float> delays_;
};

/// The burst of a plain piece, or the blast, shake and sound of a special.
void createBreakItemAnimation(Board& board, TilePoint cell, ColorValue color, EffectType effect);
/// Lights the ground of a cell up.
void createTileAnimation(Board& board, TilePoint cell);
/// The shiver of a piece that a rainbow has picked.
void runReadyExplodeAction(Board& board, TilePoint cell);

/// A colouring that works for `delay` seconds and then bursts; a blob that it sends; the splash where one lands.
void createColoringEffect_1(Board& board, ColorValue color, Vec2 position, float delay);
void createColoringEffect_2(Board& board, ColorValue color, Vec2 from, Vec2 to);
void createColoringEffect_3(Board& board, ColorValue color, Vec2 position);

/// Arrows that run down the flow of pieces from that cell.
void runTileGravityAction(Board& board, TilePoint cell);

}  // namespace plumvale
