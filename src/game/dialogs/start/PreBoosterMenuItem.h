#pragma once

#include "game/boosters/BoosterMenuItem.h"

namespace plumvale {

class LabelExt;
struct LevelTheme;

/// A button of the pre-booster row, in the colours of the level's difficulty. An unlimited one selects itself.
class PreBoosterMenuItem : public BoosterMenuItem {
public:
    static PreBoosterMenuItem* createWithType(BoosterType type, bool guide, LevelDifficulty difficulty);
    explicit PreBoosterMenuItem(const LevelTheme& theme) : theme_(theme) {}

private:
    std::string getSpriteFrameNamePrefix() const override { return "PreBoostersNode/"; }
    std::string getBoosterBgSpriteFrameName(Background background) const override;
    void showCountLabel() override;
    void hiddenCountLabel() override;
    void showAddMoreSprite() override;
    void hiddenAddMoreSprite() override;
    void showGuideInfo() override;
    void showUnlimitedInfo() override;

    /// A badge on the corner; the answer is the label on it.
    LabelExt* createBadge(const std::string& text, float fontSize);
    Node* createBanner();

    const LevelTheme& theme_;
    LabelExt* countLabel_ = nullptr;
    LabelExt* addMoreLabel_ = nullptr;
};

}  // namespace plumvale
