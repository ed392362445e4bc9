/*
 * Builds a level's button for the map and draws its background, number, stars and aura. The
 * difficulty decides the class, and the class passes on the look that the drawing methods read.
 * Whether the level looks closed then selects one of two variants of picture, number and aura.
 * Newly won stars are placed but hidden until showStarSprite() pops them in one at a time, and
 * runUnlockAction() redraws the button when its level opens.
 */
#include "hub/map/LevelMenuItem.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "engine/animation/Armature.h"
#include "hub/map/LevelLook.h"
#include "level/Level.h"
#include "level/config/LevelCfg.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"
#include "ui/effects/PlayArmature.h"

namespace plumvale {
namespace {

constexpr float kWidth = 210, kHeight = 192;
constexpr const char* kStarFrame = "CommonLevel/star.png";
constexpr int kMostStars = 3;

enum ZOrder { kAuraZ = -1, kBackgroundZ = 1, kNumberZ = 2, kStarSparkleZ = 9, kStarZ = 10, kUnlockZ = 20 };

constexpr float kStarPopSeconds = 0.15f, kStarSettleSeconds = 0.1f, kNudgeSeconds = 0.05f;
constexpr float kStarPopScale = 1.3f, kStarStartScale = 0.5f;
constexpr float kNudge = 15;
constexpr float kCurrentLevelDelay = 0.5f;

// Longer numbers are drawn smaller: 99 keeps its full size, 100 gets 0.75 and 1000 gets 0.65.
float numberScale(int levelID) {
    return levelID >= 1000 ? 0.65f : levelID >= 100 ? 0.75f : 1;
}

UserData* user() {
    return DataManager::currentUser();
}

template <class Item>
LevelMenuItem* buildItem(Level* level) {
    Item* item = make<Item>();
    return item->initWithLevel(level) ? item : nullptr;
}

}  // namespace

LevelMenuItem::LevelMenuItem() : LevelMenuItem(levelLookOf(LevelDifficulty::Normal)) {}
LevelMenuItem::~LevelMenuItem() = default;
LevelMenuItemHard::LevelMenuItemHard() : LevelMenuItem(levelLookOf(LevelDifficulty::Hard)) {}
LevelMenuItemSuperHard::LevelMenuItemSuperHard() : LevelMenuItem(levelLookOf(LevelDifficulty::SuperHard)) {}

LevelMenuItem* LevelMenuItem::createWithLevel(Level* level) {
    // Without a configuration there is no difficulty to choose a class by, so the caller must be
    // ready for null.
    if (!level || !level->getLevelCfg()) return nullptr;
    switch (level->getLevelCfg()->getLevelDifficulty()) {
        case LevelDifficulty::Hard: return buildItem<LevelMenuItemHard>(level);
        case LevelDifficulty::SuperHard: return buildItem<LevelMenuItemSuperHard>(level);
        default: return buildItem<LevelMenuItem>(level);
    }
}

bool LevelMenuItem::initWithLevel(Level* level) {
    // The group has to be in place before the update calls below add children to this item.
    if (!level || !initWithImage(makeGroup(kWidth, kHeight), nullptr)) return false;
    level_ = level;
    updateLevelMenuItem();
    updateAura();
    return true;
}

void LevelMenuItem::updateLevelMenuItem() {
    updateLevelBgSprite();
    updateLevelLabel();
    updateLevelStarSprite();
}

int LevelMenuItem::getMenuItemZOrder() const {
    return look_.zOrder;
}

std::string LevelMenuItem::getLevelBgSpriteFrameName_1() const {
    return look_.picture("LevelBg_1.png");
}

std::string LevelMenuItem::getLevelBgSpriteFrameName_2() const {
    return look_.picture("LevelBg_2.png");
}

std::string LevelMenuItem::getLevelLabelFramePrefix_1() const {
    return look_.picture("LevelNumber_1/");
}

std::string LevelMenuItem::getLevelLabelFramePrefix_2() const {
    return look_.picture("LevelNumber_2/");
}

float LevelMenuItem::getLevelLabelPositionY_1() const {
    return units(look_.openNumberHeight);
}

float LevelMenuItem::getLevelLabelPositionY_2() const {
    return units(look_.closedNumberHeight);
}

bool LevelMenuItem::getIsLock() const {
    // The current level itself is not locked: at level 12, only 13 and above are. An item without
    // a level reports false.
    return level_ && level_->getLevelID() > user()->getCurrentLevelID();
}

bool LevelMenuItem::getIsUnlockLevel() const {
    return level_ && level_->getLevelID() == user()->getUnlockLevelID();
}

void LevelMenuItem::updateLevelBgSprite() {
    if (!level_) return;
    const std::string name = looksClosed() ? getLevelBgSpriteFrameName_2() : getLevelBgSpriteFrameName_1();
    if (!background_) {
        // Made once and given a new frame afterwards, so redrawing never stacks a second
        // background.
        background_ = place(name, this, kCentered, kBackgroundZ);
    } else {
        background_->setSpriteFrame(name);
    }
}

void LevelMenuItem::updateLevelLabel() {
    if (!level_) return;
    // The label is built anew because its digit pictures depend on the closed state; the old one
    // must go first or both numbers would show.
    if (numberLabel_) numberLabel_->removeFromParent();
    const bool closed = looksClosed();
    const int id = level_->getLevelID();
    numberLabel_ = VTLabelSpriteFrame::create(std::to_string(id),
                                              closed ? getLevelLabelFramePrefix_2() : getLevelLabelFramePrefix_1());
    numberLabel_->setCharacterOffset(units(-2, 0));
    numberLabel_->setScale(numberScale(id));
    place(numberLabel_, this, {kMid, inUnits(closed ? getLevelLabelPositionY_2() : getLevelLabelPositionY_1())},
          kNumberZ);
}

// Offsets from the button's centre, for an index that starts at 1. Three stars stand at x -65, 0
// and 65 with the middle one raised to 120; two stand at -35 and 35.
Vec2 LevelMenuItem::starOffset(int shown, int index) {
    switch (shown) {
        case 1: return {0, 120};
        case 2: return {index == 1 ? -35.f : 35.f, 115};
        default: return {65.f * static_cast<float>(index) - 130, index == 2 ? 120.f : 100.f};
    }
}

// Tilts the outer stars away from each other: -30, 0 and 30 degrees for three, -15 and 15 for two.
float LevelMenuItem::starRotation(int shown, int index) {
    switch (shown) {
        case 1: return 0;
        case 2: return index == 1 ? -15.f : 15.f;
        default: return 30.f * static_cast<float>(index) - 60;
    }
}

void LevelMenuItem::updateLevelStarSprite() {
    if (!level_) return;
    const int best = level_->getHighestStar();
    const int unseen = level_->getNewStar();
    for (int index = 1; index <= kMostStars; ++index) {
        auto found = stars_.find(index);
        if (index > best) {
            // Hidden rather than removed, so the sprite can be used again if the best result
            // rises.
            if (found != stars_.end()) found->second->setVisible(false);
            continue;
        }
        if (found == stars_.end()) found = stars_.emplace(index, place(kStarFrame, this, kCentered, kStarZ)).first;
        Sprite* star = found->second;
        // The layout follows the best result, not the number visible, so a star still held back
        // already has its final place.
        star->setPosition(getContentSize().center() + units(starOffset(best, index)));
        star->setRotation(starRotation(best, index));
        // With a best of 3 and 1 unseen, stars 1 and 2 show and star 3 waits for
        // showStarSprite(3).
        star->setVisible(index <= best - unseen);
    }
}

Vec2 LevelMenuItem::getStarSpritePosition(int index) const {
    const auto found = stars_.find(index);
    // A star that has not been placed gives the zero vector.
    return found == stars_.end() ? Vec2() : found->second->getPosition();
}

void LevelMenuItem::showStarSprite(int index) {
    const auto found = stars_.find(index);
    // updateLevelStarSprite() must have placed the star first; otherwise there is no animation,
    // sound or vibration.
    if (found == stars_.end()) return;
    Sprite* star = found->second;
    if (Armature* sparkle = playArmatureOnce(GameAnimationType::MapStar, "Effect_MapStar")) {
        sparkle->setPosition(star->getPosition());
        addChild(sparkle, kStarSparkleZ);
    }
    star->setVisible(true);
    star->setScale(kStarStartScale);
    // Grows from 0.5 to 1.3 and settles at 1, which takes a quarter of a second in all.
    star->run(act::sequence(act::scaleTo(kStarPopSeconds, kStarPopScale), act::scaleTo(kStarSettleSeconds, 1)));

    stopAllActions();
    run(act::sequence(act::moveBy(kNudgeSeconds, units(0, -kNudge)), act::moveBy(kNudgeSeconds, units(0, kNudge))));
    SoundManager::playEffect(SoundEffect::WinStar);
    SoundManager::playMatchVibration(false);
}

void LevelMenuItem::showCurrentLevelEffect() {
    // Calling this again while the marker exists adds no second one.
    if (!look_.showsCurrentLevel || currentLevelEffect_.get()) return;
    currentLevelEffect_ =
        place(playArmature(GameAnimationType::CurrentLevel, "Effect_CurrentLevel", true), this, kCentered, kAuraZ);
}

void LevelMenuItem::hiddenCurrentLevelEffect() {
    if (Armature* effect = currentLevelEffect_.get()) effect->removeFromParent();
    currentLevelEffect_ = nullptr;
}

void LevelMenuItem::showUnlockLevelEffect() {
    // Plays once in the item's life: hiddenUnlockLevelEffect() does not reset the flag.
    if (std::exchange(unlockShown_, true)) return;
    unlockEffect_ =
        place(playArmatureOnce(GameAnimationType::UnlockLevel, "Effect_UnlockLevel"), this, kCentered, kUnlockZ);
}

void LevelMenuItem::hiddenUnlockLevelEffect() {
    if (Armature* effect = unlockEffect_.get()) effect->removeFromParent();
    unlockEffect_ = nullptr;
}

void LevelMenuItem::runUnlockAction() {
    // The effect lies above everything else on the button, so the redraw happens beneath it. The
    // level must already count as open here, because the redraw asks looksClosed() again. The
    // marker of the current level follows half a second later.
    showUnlockLevelEffect();
    updateLevelMenuItem();
    run(act::after(kCurrentLevelDelay, [this] { showCurrentLevelEffect(); }));
    updateAura();
}

void LevelMenuItem::updateAura() {
    if (look_.aura == GameAnimationType::None) return;
    if (Armature* aura = aura_.get()) {
        // An aura that is still there only changes its clip, so an opened level does not end up
        // with two.
        aura->play(looksClosed() ? look_.closedAura : look_.openAura, true);
        return;
    }
    aura_ = place(playArmature(look_.aura, looksClosed() ? look_.closedAura : look_.openAura, true), this, kCentered,
                  kAuraZ);
}

}  // namespace plumvale
