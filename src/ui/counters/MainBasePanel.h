#pragma once

#include "ui/pictures/ResourceManager.h"
#include "ui/pictures/ScopedSheet.h"
#include "ui/video/VideoReminderItem.h"

namespace plumvale {

class AnimateLabel;
class SpriteExt;

enum class MainPanelType { None = 0, Coins = 1, Energy = 2, Life = 3, Cash = 4 };

/// A counter of the top bar: an icon with a plus sign, and a number on a plate. The screen sets what a tap does.
class MainBasePanel : public VideoReminderItem {
public:
    explicit MainBasePanel(MainPanelType type = MainPanelType::None);
    /// The width is in points.
    bool init(float width);

    virtual void updatePanel(bool /*animated*/) {}
    MainPanelType getPanelType() const { return panelType_; }

    /// Where rewards fly to, in world space, and how large they should arrive.
    Vec2 getIconPosition() const;
    float getIconScale() const;
    /// The pop when one has arrived.
    void runCollectAction();
    void showAddSprite();
    void hiddenAddSprite();

    void onEnter() override;

protected:
    virtual const char* getIconSpriteFrameName() const { return "MergeCommon/icon_energy.png"; }
    /// Whether this panel wears the badge for a video at all.
    virtual bool shouldDisplayVideoReminder() const { return false; }
    bool isVideoReminderOffered() const override { return shouldDisplayVideoReminder(); }
    Vec2 getReminderPosition() const override;
    float getReminderScale() const override { return 0.8f; }

    SpriteExt* icon_ = nullptr;
    AnimateLabel* numberLabel_ = nullptr;

private:
    ScopedSheet sheet_{kMergeCommonSheet};
    MainPanelType panelType_;
    SpriteExt* addSprite_ = nullptr;
};

}  // namespace plumvale
