/*
 * Sends pictures and particle blobs across the board's tile layer, along lobs and curves. Picture
 * flights get a clamped time from their distance, and a sequence run on the node itself ends by
 * removing it. No element data changes here: a caller times its own board work by the returned
 * seconds or by the callback it hands in.
 */
#include "board/rules/shared/Throws.h"

#include "board/rules/Rules.h"
#include "core/text/Format.h"
#include "engine/graphics/TextureCache.h"
#include "ui/effects/GameAnimationManager.h"
#include "ui/effects/GameParticleManager.h"
#include "ui/pictures/SpriteExt.h"

namespace plumvale {

float flightTime(float distance, float speed, float shortest, float longest) {
    return std::clamp(distance / speed, shortest, longest);
}

Action* lobTo(float seconds, Vec2 end) {
    return act::easeInOut(act::jumpTo(seconds, end, 3 * tileSize()), 1.1f);
}

float throwPicture(Board& board, const std::string& frame, Vec2 from, TilePoint to, ThrowStyle style) {
    const Vec2 end = layerPosition(board, to);
    // A way that would take 0.5 s at this speed is stretched to 0.6 s, and one of 1.5 s is cut to
    // 1 s.
    const float seconds = flightTime(from.distanceTo(end), units(1800), 0.6f, 1);

    Node* picture = SpriteExt::create(frame);
    picture->setScale(style.startScale);
    picture->setVisible(style.delay <= 0);
    board.getTileBoardLayer()->addGameAnimation(from, picture, EffectZOrder::Normal);
    Action* grow = act::sineIn(act::scaleTo(style.growsSlowly ? seconds / 2 : 0.1f, 1));
    picture->run(
        act::sequence(act::delay(style.delay), act::show(), act::group(grow, lobTo(seconds, end)), act::removeSelf()));
    return style.delay + seconds;
}

Action* swoopTo(float seconds, Vec2 from, Vec2 end) {
    // Both control points are this corner. From (0, 0) to (3, 4) it is (0, 4); to (3, -4) it is
    // (3, 0).
    const Vec2 corner = end.y > from.y ? Vec2(from.x, end.y) : Vec2(end.x, from.y);
    return act::sineInOut(act::bezierTo(seconds, corner, corner, end));
}

void swoopPicture(Board& board, const std::string& frame, Vec2 from, Vec2 to, std::function<void()> landed) {
    // At 300 points a second the limits are met at 150 and 240 points, so longer ways all take 0.8
    // s.
    const float seconds = flightTime(from.distanceTo(to), kSwoopSpeed, 0.5f, 0.8f);
    // This comes before the check for an empty frame, so the callback still runs on time when
    // there is no picture to show.
    board.after(seconds, std::move(landed));
    if (frame.empty()) return;

    Node* picture = SpriteExt::create(frame);
    board.getTileBoardLayer()->addGameAnimation(from, picture, EffectZOrder::Normal);
    picture->run(act::sequence(swoopTo(seconds, from, to), act::removeSelf()));
}

void throwColor(Board& board, ColorValue color, Vec2 from, Vec2 to, Action* flight) {
    ParticleEmitter* blob = GameParticleManager::getInstance()->createParticleWithType(GameParticleType::Coloring);
    if (!blob) return;
    if (isPieceColor(color)) {
        blob->setTexture(TextureCache::load(util::Format("Particle/Particle_Coloring_{0}.png", toInt(color))));
    }
    blob->setScale(0.5f);
    board.getTileBoardLayer()->addGameAnimation(from, blob, EffectZOrder::Effect);
    const auto burst = [&board, blob, color, to] {
        blob->stopEmitting();
        createColoringEffect_3(board, color, to);
    };
    // The blob outlives its burst by half a second, so that particles already sent out are not cut
    // off.
    blob->run(act::sequence(flight, act::call(burst), act::delay(0.5f), act::removeSelf()));
}

void showTargetMarker(Board& board, TilePoint cell, float seconds) {
    Armature* marker =
        GameAnimationManager::getInstance()->createArmatureWithType(GameAnimationType::ButterflyTarget, false);
    if (!marker) return;
    board.getTileBoardLayer()->addGameAnimation(cell, marker, EffectZOrder::Normal);
    marker->play("Effect_ButterflyTarget", true);
    marker->run(act::sequence(act::delay(seconds), act::removeSelf()));
}

}  // namespace plumvale
