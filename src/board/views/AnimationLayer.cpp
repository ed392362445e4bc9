/*
 * Shows the board's one-shot effects as children of a single layer. createGameAnimation builds the
 * armature for a type, adds it, then looks the type up in kShowings for the movement, scale, turn
 * and rise to play it with. Effects that callers drive themselves enter through addGameAnimation,
 * which both ways share.
 */
#include "board/views/AnimationLayer.h"

#include "core/text/Format.h"
#include "engine/scene/View.h"
#include "ui/effects/GameAnimationManager.h"
#include "ui/layout/Units.h"

namespace plumvale {
namespace {

/// How `count` types in a row are played. In the movement's name "{0}" counts them from 1.
struct Showing {
    // The row covers this type and the `count` - 1 enum values that follow it, so the order of
    // GameAnimationType matters here.
    GameAnimationType first;
    const char* movement;
    int count = 1;
    float scale = 1;
    float rotation = 0;
    /// In units.
    float rise = 0;
    /// A burst at a cell, of which a big clear sets off dozens at once.
    bool crowds = false;
};

using enum GameAnimationType;

// Ranges must not overlap, since the lookup doesn't stop at the first match and would play a type
// twice. Where the name has no "{0}", all types of the row play the same movement, as the five
// from TieClear1 do with "Clear". The Grassplot types have a row each because their names begin at
// 2, while "{0}" counts from 1.
constexpr Showing kShowings[] = {
    {Row, "Effect_Row"},
    {Col, "Effect_Col"},
    {Bomb, "Effect_Bomb"},
    {.first = SuperBomb, .movement = "Effect_Bomb", .scale = 1.2f},
    {Cross, "Effect_Cross"},
    {SuperCross, "Effect_SuperCross"},
    {RainbowTarget, "Effect_RainbowTarget"},
    {.first = BreakIce, .movement = "Effect_BreakIce", .crowds = true},
    {.first = BreakBox1, .movement = "BreakBox_{0}", .count = 5, .crowds = true},
    {.first = BreakIcebound1, .movement = "BreakIcebound_{0}", .count = 5, .crowds = true},
    {.first = BreakChain1, .movement = "Effect_BreakChain_{0}", .count = 2, .crowds = true},
    {NewEffect, "Effect_NewEffect"},
    {.first = BreakCoconut1, .movement = "Effect_BreakCoconut{0}", .count = 3, .crowds = true},
    {.first = GrapeJam, .movement = "BreakGrapeJam", .crowds = true},
    {.first = Grassplot2, .movement = "Effect_Grassplot_2", .crowds = true},
    {.first = Grassplot3, .movement = "Effect_Grassplot_3", .crowds = true},
    {.first = Grassplot4, .movement = "Effect_Grassplot_4", .crowds = true},
    {.first = Grassplot5, .movement = "Effect_Grassplot_5", .crowds = true},
    {.first = IceLock1, .movement = "Effect_IceLock_{0}", .count = 2, .crowds = true},
    {WindmillExplode, "explode"},
    {TieClear1, "Clear", 5},
    {Hammer, "Effect_Hammer"},
    {Sledgehammer, "Effect_Sledgehammer"},
    {.first = PreBooster, .movement = "Effect_PreBooster", .rise = 470},
    {BonusMoves, "Effect_BonusMoves"},
    {MysteryBox1, "Effect_MysteryBox_{0}", 5},
    {Tile, "Effect_Tile"},
    {.first = CandySwapTurned, .movement = "Long", .rotation = 90},
    {CandySwap, "Long"},
};

}  // namespace

bool AnimationLayer::init() {
    setContentSize(View::size());
    // Fading the layer fades the effects in it too.
    setCascadeOpacity(true);
    return true;
}

void AnimationLayer::createGameAnimation(Vec2 position, GameAnimationType type, ZOrder zOrder) {
    // A type without an armature shows nothing.
    Armature* armature = GameAnimationManager::getInstance()->createArmatureWithType(type, true);
    if (!armature) return;
    addGameAnimation(position, armature, zOrder);

    // A type that has no row is still added to the layer, but no movement is started for it here.
    for (const Showing& showing : kShowings) {
        // The place of the type in its row, from 1. The third type from BreakBox1 gives 3, within
        // the count of 5, and plays "BreakBox_3"; the sixth gives 6 and is passed over.
        const int number = toInt(type) - toInt(showing.first) + 1;
        if (number < 1 || number > showing.count) continue;
        // Replaces the height that addGameAnimation has just set, so it has to come after that
        // call. Only PreBooster rises, by 470 units; for the others this is the same height again.
        armature->setPositionY(position.y + units(showing.rise));
        armature->setScale(showing.scale);
        armature->setRotation(showing.rotation);
        armature->play(util::Format(showing.movement, number));
        if (showing.crowds) armature->joinCrowd();
    }
}

void AnimationLayer::addGameAnimation(Vec2 position, Node* animation, ZOrder zOrder) {
    if (!animation) return;
    animation->setPosition(position);
    // The layer's number serves as the child's z-order, so a Top effect at 800 draws over a Normal
    // one at 500.
    addChild(animation, toInt(zOrder));
}

}  // namespace plumvale
