/*
 * Declares the missions dialog, whose tabs, panels and boxes are looked up by day or by box index,
 * both counted from 1. Panels fill in as days are opened, the two tip pointers are set only while
 * a tip is open, and the server time subscription lasts from onEnter to onExit.
 */
#pragma once

#include <map>
#include <vector>

#include "core/events/Subscription.h"
#include "ui/pictures/ScopedPictures.h"
#include "ui/pictures/ScopedSheet.h"
#include "ui/screen/AlertBoard.h"

namespace engine {
class MenuItem;
}

namespace plumvale {

class MissionBoxNode;
class MissionCell;
class MissionData;
class MissionPanel;
class MissionTabNode;
class ProgressNode;
class SpriteExt;
class TimerLabel;
class TipNode;
class UISpineAnimation;

/// The week of missions: a tab for each day, the day's missions, and the medal bar with its three boxes. A done
/// mission pays at a tap, and its medals fly to the bar; a box opens once the medals reach it.
class MissionAlert : public AlertBoard {
public:
    static MissionAlert* create() { return buildAlert<MissionAlert>(); }
    MissionAlert();

    bool createView() override;
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(Touch& touch) override;

    void switchDay(int day);
    void onSelectTabAction(MenuItem* sender);
    void onHelpMenuItemAction();
    void onClickCellAction(MissionCell* cell, int day);
    void showClaimLockedTip(MissionCell* cell);
    void showClaimedTip();
    void runCollectMedalAction(Vec2 start);
    void runCollectMedalAnimation();
    void updateMedalPanel(bool animated);
    void onClaimBoxReward(int index);
    void showBoxRewardTip(int index);
    void hiddenBoxRewardTip();
    void hiddenClaimLockedTip();
    void createMedalPanel();
    // Needs the view to exist, and sets timerLabel_, which updateTimeLabel uses unchecked.
    void createTimer();
    void updateTimeLabel();

    int getCurrentDay() const { return currentDay_; }
    MissionTabNode* getTab(int day) const;
    MissionPanel* getPanel(int day) const;
    MissionBoxNode* getBox(int index) const;
    TimerLabel* getTimerLabel() const { return timerLabel_; }
    TipNode* getLockedTip() const { return lockedTip_; }
    TipNode* getBoxRewardTip() const { return boxRewardTip_; }

private:
    void startCountdown();

    ScopedSheet sheet_{"Alert/MissionAlert/MissionAlert"};
    ScopedPictures pictures_;
    Retained<MissionData> missionData_;
    // Keyed by day, with no entry for a day that has no mission group.
    std::map<int, Retained<MissionTabNode>> tabNodes_;
    std::vector<Retained<MissionBoxNode>> boxNodes_;
    // Holds the days opened so far; panels are hidden, not dropped, when another day is chosen.
    std::map<int, Retained<MissionPanel>> dayPanels_;
    UISpineAnimation* clockAnimation_ = nullptr;
    // The clock's x as first placed, the fixed point from which it is set beside the changing
    // countdown text.
    float clockHomeX_ = 0;
    TimerLabel* timerLabel_ = nullptr;
    ProgressNode* medalProgress_ = nullptr;
    SpriteExt* medalIcon_ = nullptr;
    // 0 until the first switchDay, which matches no day and lets that first call through.
    int currentDay_ = 0;
    LabelExt* claimedTipLabel_ = nullptr;
    TipNode* boxRewardTip_ = nullptr;
    TipNode* lockedTip_ = nullptr;
    // Its callback captures the dialog, so onExit has to end it.
    Subscription serverTime_;
};

}  // namespace plumvale
