/*
 * Creates the short effects, sounds and shakes that the rules ask for. There are two places to put
 * them: the animation layer, in layer space, and the container of the tiles, in tile positions
 * with a z-order among the tiles. Armatures and skeletons come from one manager, and skeletons
 * return to its cache after use. Missing effects give null, which callers must expect. The only
 * state kept on the board is the list of running tile flashes.
 */
#include "board/rules/shared/Effects.h"

#include "board/rules/Rules.h"
#include "board/rules/shared/Throws.h"
#include "board/views/tiles/CoverNode.h"
#include "core/text/Format.h"
#include "ui-lib/resolution/VTResolutionManager.h"
#include "ui/effects/GameAnimationManager.h"

namespace plumvale {

namespace {

struct TileFlashes {
    /// By tile key. A flash removes itself, which empties its entry.
    std::map<int, Weak<Node>> tileAnimations;
};

Armature* createArmature(GameAnimationType type) {
    // `createColoringEffect_1` passes false instead, and sets its own removal handler, because it
    // plays two movements in a row.
    return GameAnimationManager::getInstance()->createArmatureWithType(type, true);
}

/// The same as `playArmatureAnimation`, but in the container.
Armature* playOnTile(Board& board, TilePoint cell, GameAnimationType type, const char* movement,
                     TileBoardZOrder layer) {
    Armature* armature = createArmature(type);
    board.getTileBoardLayer()->addNodeToContainer(armature, layer, TilePositionUtil::getTilePosition(cell));
    if (armature) armature->play(movement);
    return armature;
}

GameAnimationType inColor(GameAnimationType first, ColorValue color) {
    // Counts on from `first` by the colour's number, so the coloured variants must stand together
    // in the enum, in the order of the colours. Anything but a piece colour gives `None`.
    return isPieceColor(color) ? nthOf(first, toInt(color)) : GameAnimationType::None;
}

ShakeLevel shakeOf(EffectType effect) {
    switch (effect) {
        case EffectType::Row:
        case EffectType::Column:
        case EffectType::ButterflyRow:
        case EffectType::ButterflyColumn: return ShakeLevel::Light;
        case EffectType::Bomb:
        case EffectType::ButterflyBomb: return ShakeLevel::Medium;
        // Effects not listed here, such as the rainbow, leave the board still.
        default: return ShakeLevel::None;
    }
}

void createItemSpineAnimation(Board& board, TilePoint cell, ColorValue color) {
    if (!isPieceColor(color)) return;
    Skeleton* burst = playSpineAnimation(board, layerPosition(board, cell), SpineAnimationType::Item, "Effect_Item",
                                         EffectZOrder::Item);
    if (!burst) return;
    // One skeleton serves all colours, with a skin for each: colour number 2 wears
    // "Effect_Item_2".
    burst->setSkin(util::Format("Effect_Item_{0}", toInt(color)));
    burst->joinCrowd();
}

}  // namespace

Vec2 layerPosition(const Board& board, TilePoint cell) {
    return board.getTileBoardLayer()->getTilePositionToLayerSpace(cell);
}

Vec2 containerPosition(const Board& board, const Node* part) {
    // A part's position is relative to its parent, so it goes from the parent's space to the world
    // and from there into the container. The part must have a parent.
    return board.getTileBoardLayer()->getContainer()->toLocal(part->getParent()->toWorld(part->getPosition()));
}

void playAnimation(Board& board, TilePoint cell, GameAnimationType type, EffectZOrder zOrder, float delay) {
    if (delay > 0) {
        board.getTileBoardLayer()->delayCreateGameAnimation(delay, cell, type, zOrder);
    } else {
        board.getTileBoardLayer()->createGameAnimation(cell, type, zOrder);
    }
}

Armature* playArmatureAnimation(Board& board, Vec2 position, GameAnimationType type, std::string_view movement,
                                EffectZOrder zOrder) {
    Armature* armature = createArmature(type);
    board.getTileBoardLayer()->addGameAnimation(position, armature, zOrder);
    if (armature) armature->play(movement);
    return armature;
}

Skeleton* playSpineAnimation(Board& board, Vec2 position, SpineAnimationType type, std::string_view animation,
                             EffectZOrder zOrder, float linger) {
    Skeleton* skeleton = GameAnimationManager::getInstance()->createSpineAnimationWithType(type);
    if (!skeleton) return nullptr;
    board.getTileBoardLayer()->addGameAnimation(position, skeleton, zOrder);
    skeleton->setAnimation(animation, false);
    // The listener only starts a wait on the skeleton, so the removal happens in that action and
    // not while the skeleton is still reporting its end. It is cached under its type, to be found
    // again for the same effect.
    skeleton->setCompletionListener([=](const std::string&) {
        skeleton->run(act::after(linger, [=] {
            GameAnimationManager::getInstance()->addSpineAnimationToCache(skeleton, type);
            skeleton->removeFromParent();
        }));
    });
    return skeleton;
}

void delayPlayEffect(Board& board, SoundEffect sound, float delay) {
    nowOrLater(board, delay, [sound](Board&) { SoundManager::playEffect(sound); });
}

void playVibrationEffect() {
    SoundManager::playMatchVibration(false);
}

void SoundCues::add(SoundEffect sound, float delay) {
    if (sound == SoundEffect::None) return;
    // `try_emplace` inserts only if the sound is new and otherwise gives the stored entry. Adding
    // 0.4, then 0.2, then 0.3 leaves 0.2.
    float& earliest = delays_.try_emplace(sound, delay).first->second;
    earliest = std::min(earliest, delay);
}

void SoundCues::play(Board& board) const {
    // The list is not emptied, so a second call would play everything again.
    for (const auto& [sound, delay] : delays_) delayPlayEffect(board, sound, delay);
}

void createBreakItemAnimation(Board& board, TilePoint cell, ColorValue color, EffectType effect) {
    // A plain piece gets just its burst in its colour; shake and effect sound are for specials.
    if (effect == EffectType::None) return createItemSpineAnimation(board, cell, color);
    board.getTileBoardLayer()->runShakeAction(shakeOf(effect));
    playAnimation(board, cell, GameAnimationManager::getEffectAnimationType(effect, color), EffectZOrder::Effect);
    SoundManager::playEffectSoundEffect(effect);
}

void createTileAnimation(Board& board, TilePoint cell) {
    const CoverNode* cover = board.getCoverNode(cell);
    // The flash is left out on weak devices, and on ice.
    if (VTResolutionManager::sharedInstance()->isPoorDevice() || (cover && cover->getCoverType() == CoverType::Ice)) {
        return;
    }
    Weak<Node>& flash = board.state<TileFlashes>().tileAnimations[cell.getTilePointKey()];
    // The weak entry reads as empty once the flash has removed itself. While one still runs,
    // another call for the cell adds nothing, so flashes do not pile up.
    if (!flash) flash = playOnTile(board, cell, GameAnimationType::Tile, "Effect_Tile", TileBoardZOrder::TileFlash);
}

void runReadyExplodeAction(Board& board, TilePoint cell) {
    // The piece may have left by now; the vibration and the mark on the cell play all the same.
    if (ElementNode* node = board.getElementNode(cell)) node->runReadyExplodeAction();
    playVibrationEffect();
    playAnimation(board, cell, GameAnimationType::RainbowTarget, EffectZOrder::Effect);
}

void createColoringEffect_1(Board& board, ColorValue color, Vec2 position, float delay) {
    SoundManager::playEffect(SoundEffect::ClearColoring);
    Armature* armature = GameAnimationManager::getInstance()->createArmatureWithType(
        inColor(GameAnimationType::Coloring1, color), false);
    if (!armature) return;
    board.getTileBoardLayer()->addGameAnimation(position, armature, EffectZOrder::Effect);
    armature->play("Effect_Coloring", true);
    armature->run(act::after(delay, [armature] {
        // Set only now, since the handler removes the armature when a movement finishes, and the
        // first movement must not end it before the burst.
        armature->setMovementHandler(GameAnimationManager::removeArmatureWhenFinished);
        armature->play("Effect_ColoringExplode");
    }));
}

void createColoringEffect_2(Board& board, ColorValue color, Vec2 from, Vec2 to) {
    // Distance divided by speed gives the time, so blobs travel equally fast: twice the way takes
    // twice as long.
    throwColor(board, color, from, to, swoopTo(from.distanceTo(to) / kSwoopSpeed, from, to));
}

void createColoringEffect_3(Board& board, ColorValue color, Vec2 position) {
    playArmatureAnimation(board, position, inColor(GameAnimationType::ItemColoring1, color), "Effect_ItemColoring",
                          EffectZOrder::Effect);
}

void runTileGravityAction(Board& board, TilePoint cell) {
    // This ends the chain: the first cell outside the valid tiles draws nothing and schedules
    // nothing.
    if (!board.getLevel()->checkTileValid(cell.getRow(), cell.getCol())) return;
    const GravityType gravity = board.getLevel()->getTileGravityType(cell.getRow(), cell.getCol());
    Node* arrow = playOnTile(board, cell, GameAnimationType::TileGravity, "Effect_TileGravity", TileBoardZOrder::Top);
    if (arrow) arrow->setRotation(gravityRotation(gravity));
    // Follows the cell's own gravity, so the arrows turn where the flow turns. Steps are 0.15
    // seconds apart, and the fifth arrow appears 0.6 seconds after the first.
    later(board, 0.15f, runTileGravityAction, cell.neighbor(gravity, TileDirection::Down));
}

}  // namespace plumvale
