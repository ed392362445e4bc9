#pragma once

#include <map>

#include "ui/menus/MenuItemSpriteExt.h"

namespace engine {
class Armature;
class Sprite;
}  // namespace engine
namespace vantor2d {
class VTLabelSpriteFrame;
}

namespace plumvale {

class Level;
struct LevelLook;
class SpriteExt;

/// A level's stepping stone on the map: its number, the stars won on it, and whether it can be played yet.
/// Its difficulty picks the look; the subclasses only name theirs.
class LevelMenuItem : public MenuItemSpriteExt {
public:
    /// Null without a level or its configuration.
    static LevelMenuItem* createWithLevel(Level* level);
    bool initWithLevel(Level* level);
    ~LevelMenuItem() override;

    void updateLevelMenuItem();
    void updateLevelBgSprite();
    void updateLevelLabel();
    void updateLevelStarSprite();

    /// Once the save root counts the level as open: the burst, the open look, then the marker of the current level.
    void runUnlockAction();
    void showUnlockLevelEffect();
    void showCurrentLevelEffect();
    void hiddenCurrentLevelEffect();
    void hiddenUnlockLevelEffect();

    /// In the button's space; zero for a star that has no picture.
    Vec2 getStarSpritePosition(int index) const;
    /// Reveals a star that was newly won and kept hidden until now.
    void showStarSprite(int index);

    /// Where star `index` of `shown` stands from the button's centre, in units, and how far it is turned.
    static Vec2 starOffset(int shown, int index);
    static float starRotation(int shown, int index);

    int getMenuItemZOrder() const;
    std::string getLevelBgSpriteFrameName_1() const;
    std::string getLevelBgSpriteFrameName_2() const;
    std::string getLevelLabelFramePrefix_1() const;
    std::string getLevelLabelFramePrefix_2() const;
    float getLevelLabelPositionY_1() const;
    float getLevelLabelPositionY_2() const;
    /// Beyond the player's current level.
    bool getIsLock() const;
    /// The level whose unlock is still to be shown.
    bool getIsUnlockLevel() const;
    Level* getLevel() const { return level_; }

    LevelMenuItem();
    explicit LevelMenuItem(const LevelLook& look) : look_(look) {}

private:
    bool looksClosed() const { return getIsLock() || getIsUnlockLevel(); }
    void updateAura();

    const LevelLook& look_;
    Retained<Level> level_;
    SpriteExt* background_ = nullptr;
    VTLabelSpriteFrame* numberLabel_ = nullptr;
    std::map<int, Retained<Sprite>> stars_;
    Weak<Armature> currentLevelEffect_;
    /// It removes itself when it has played.
    Weak<Armature> unlockEffect_;
    bool unlockShown_ = false;
    Weak<Armature> aura_;
};

class LevelMenuItemHard : public LevelMenuItem {
public:
    LevelMenuItemHard();
};

class LevelMenuItemSuperHard : public LevelMenuItem {
public:
    LevelMenuItemSuperHard();
};

}  // namespace plumvale
