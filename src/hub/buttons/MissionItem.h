#pragma once

#include "core/events/Subscription.h"
#include "hub/buttons/MainMenuItem.h"

namespace plumvale {

class MissionData;
class UISpineAnimation;

/// The week of missions: an animated medal with the time left in the week, and a badge of what waits to be claimed.
class MissionItem : public MainMenuItem {
public:
    static MissionItem* create() { return createItem<MissionItem>(); }

    bool initMenuItem() override;
    void updateMenuItem() override;
    int getRemainSeconds() const override;
    Vec2 getReminderPosition() const override;

    void onEnter() override;
    void onExit() override;

private:
    Retained<MissionData> missionData_;
    UISpineAnimation* itemAnimation_ = nullptr;
    Subscription serverTime_;
};

}  // namespace plumvale
