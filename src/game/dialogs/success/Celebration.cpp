/*
 * Builds the decorations of a won level on an AlertBoard and keeps no state between calls: what
 * moves does so through actions run on the nodes or on the screen. Large pictures go through
 * scenePicture, and loadBgAhead and createBg use the same file, so the early load serves the later
 * draw. The background and the fireworks go into layers of the screen, the rest among its contents
 * by the z-orders below. The shine, the waiting puppy, the glint on a landed star and the chain of
 * rockets repeat until their actions are stopped.
 */
#include "game/dialogs/success/Celebration.h"

#include "core/values/VTRandom.h"
#include "engine/graphics/TextureCache.h"
#include "ui-lib/text/VTLocalizedFile.h"
#include "ui/Widgets.h"
#include "ui/effects/GameAnimationManager.h"
#include "ui/effects/GameParticleManager.h"
#include "ui/screen/AlertBoard.h"
#include "ui/shaders/VTShine.h"

namespace plumvale::celebration {
namespace {

// On the screen itself, behind its container
constexpr int kBackgroundZOrder = -2;
constexpr int kFireworksZOrder = -1;
// In the container
constexpr int kShineZOrder = 9;
// The order matters from here up: stars land over the puppy, and a burst covers the star that set
// it off.
constexpr int kRoleZOrder = 11;
constexpr int kStarZOrder = 14;
constexpr int kStarBurstZOrder = 15;
constexpr int kTitleZOrder = 16;

constexpr Spot kRoleSpot{kMid, kMid + 400};
constexpr const char* kBgFile = "Alert/GameSuccessLayer/GameSuccessLayerBg.webp";

/// Drops the picture from the cache when the scene is left.
std::string scenePicture(std::string file) {
    ResourceManager::loadWebpTextureFile(file);
    return file;
}

// Takes position and rotation from the star, so it must run once the star has landed. The sound
// plays even when there is no burst to show.
void createStarAnimation(AlertBoard* screen, const Node* star) {
    if (auto* burst = GameAnimationManager::getInstance()->createArmatureWithType(GameAnimationType::WinStar, true)) {
        place(burst, screen, star->getPosition(), kStarBurstZOrder)->setRotation(star->getRotation());
        burst->play("Effect_WinStar");
    }
    SoundManager::playEffect(SoundEffect::WinStar);
}

void addShineAction(Node* star) {
    star->run(act::forever(act::sequence(VTShine::create(0.7f), act::delay(2))));
}

/// Null when its file is missing.
ParticleEmitter* addFirework(AlertBoard* screen, GameParticleType type, Vec2 position) {
    ParticleEmitter* emitter = GameParticleManager::getInstance()->createParticleWithType(type);
    if (!emitter) return nullptr;
    // The emitter removes itself after its last particle, so callers need not clean up, but they
    // must not keep the pointer beyond that.
    emitter->setRemoveWhenDone(true);
    emitter->setPosition(position);
    screen->addChildInLayer(emitter, kFireworksZOrder);
    return emitter;
}

// Sends one emitter from the bottom edge to a random point in the upper half, at least 500 units
// above the middle, and sets off a second one there.
void launchRocket(AlertBoard* screen) {
    constexpr float kSideMargin = 50;
    const Vec2 target{VTRandom::randomFloatBetween(kSideMargin, screen->width() - kSideMargin),
                      VTRandom::randomFloatBetween(screen->height() / 2 + units(500), screen->height() - units(100))};
    const Vec2 start{VTRandom::randomFloatRange(screen->width() / 2, units(100)), 0};
    ParticleEmitter* rocket = addFirework(screen, GameParticleType::Fireworks2, start);
    if (!rocket) return;

    // Capturing the raw rocket is sound because this runs as the last step of the rocket's own
    // action. Stopping the emission lets the trail fade out before the emitter goes.
    const auto explode = [screen, rocket, target] {
        if (Node* burst = addFirework(screen, GameParticleType::Fireworks1, target)) {
            burst->setScale(VTRandom::randomFloatBetween(0.6f, 1));
        }
        rocket->stopEmitting();
    };
    rocket->run(act::sequence(act::sineOut(act::moveTo(1, target)), act::call(explode)));
}

}  // namespace

void loadBgAhead() {
    TextureCache::load(scenePicture(kBgFile));
}

void createBg(AlertBoard* screen) {
    Node* picture = SpriteExt::create(scenePicture(kBgFile));
    // Fits the width and keeps the proportions: a picture 1000 wide on a screen 1500 wide is
    // scaled by 1.5. The check avoids dividing by zero when the picture has no size.
    if (picture->width() > 0) picture->setScale(screen->width() / picture->width());
    screen->addChildInLayer(place(picture, screen), kBackgroundZOrder);
}

void createShine(AlertBoard* screen) {
    Node* shine = NodeUtil::createBackgroundNode(scenePicture("Alert/GameSuccessLayer/RoleSuccessShine.webp"));
    place(shine, screen, kRoleSpot, kShineZOrder)->setScale(4);
    shine->setOpacity(0);
    // The fade and the turning are separate actions, so the shine is already rotating when it
    // begins to appear.
    shine->run(act::sequence(act::delay(0.7f), act::fadeIn(1.5f)));
    shine->run(act::forever(act::rotateBy(10, 360)));
}

void createRoleAnimation(AlertBoard* screen, bool withStars) {
    UISpineAnimation* role = UISpineLoader::sharedInstance()->getAnimation(UISpineFileID::RoleSuccess);
    // Without a skeleton there is nothing to place or animate, and the screen goes on without the
    // puppy.
    if (!place(role, screen, kRoleSpot, kRoleZOrder)) return;
    role->setAnimation(withStars ? "Enter" : "Enter_RemoveStars", false);
    role->addAnimation(withStars ? "Wait" : "Wait_RemoveStars", true);
}

void showWinTitle(AlertBoard* screen) {
    Node* title = NodeUtil::createBackgroundNode(
        VTLocalizedFile::sharedInstance()->getLocalizedFile("Alert/GameSuccessLayer/WinTitle/WinTitle.webp", false));
    place(title, screen, {kMid, kMid + perLanguage(382, {{lang::Hi, 375}})}, {anchor::kTop, kTitleZOrder});
    // Starts with no width and opens sideways, overshooting to 1.1 and dipping to 0.8 before it
    // settles at 1.
    title->setScale({0, 1});
    title->setOpacity(0);

    // The title rises by this much while unfolding and sinks by the same while landing, so it ends
    // where it was placed.
    const Vec2 hop = units(0, 40);
    Action* unfold =
        act::group(act::fadeIn(0.27f), act::sequence(act::scaleTo(0.13f, 0.4f, 1.05f), act::scaleTo(0.14f, 1.1f)),
                   act::sequence(act::delay(0.13f), act::moveBy(0.14f, hop)));
    Action* land = act::group(act::scaleTo(0.23f, 0.8f), act::moveBy(0.23f, -hop));
    title->run(act::sequence(unfold, land, act::scaleTo(0.33f, 1)));
}

void showLevelStar(AlertBoard* screen, int index) {
    constexpr float kFallSeconds = 0.2f;
    // Turns the index into left, middle and right: 0, 1 and 2 give -1, 0 and 1. The outer sockets
    // then lie 380 units to the side and at height 301, the middle one at 355.
    const int side = index - 1;
    const Vec2 socket = screen->center() + units(side * 380, 355 - 54 * std::abs(side));

    Node* star = place("GameSuccessLayer/star.png", screen, socket + units(0, 1000), kStarZOrder);
    star->setRotation(side * 10.f);
    star->setScale(5);
    star->setOpacity(0);
    star->run(act::sequence(act::scaleTo(kFallSeconds, 0.9f), act::scaleTo(0.08f, 1.2f), act::scaleTo(0.09f, 1)));
    // Runs beside the scaling above. Both take 0.2 seconds for the fall, so the burst comes as the
    // star reaches its socket, just before it bounces to 1.2. The glint starts 2 seconds later.
    star->run(act::sequence(act::group(act::fadeIn(kFallSeconds), act::moveTo(kFallSeconds, socket)),
                            act::call([screen, star] { createStarAnimation(screen, star); }),
                            act::after(2, [star] { addShineAction(star); })));
}

void showFireworksParticle(AlertBoard* screen) {
    launchRocket(screen);
    // Each launch books the next as an action on the screen, so stopping the screen's actions
    // breaks the chain.
    screen->run(act::after(VTRandom::randomFloatBetween(0.3f, 0.6f), [screen] { showFireworksParticle(screen); }));
}

}  // namespace plumvale::celebration
