/*
 * Builds and runs the missions dialog on top of MissionData, which holds the medals, claims and
 * locks, while the dialog keeps only what is on screen. createView lays out the tabs, the medal
 * bar and the timer, and switchDay builds a day's panel when that day is first shown. A tap on a
 * claimable mission records the claim, pays its reward and saves at once, then sends medals
 * flying; the bar and boxes are redrawn when the first medal lands. A box tap goes through a claim
 * layer, which pays only on its own callback. The countdown needs server time, so it starts in
 * createTimer or later from the onEnter subscription.
 */
#include "liveops-ui/missions/MissionAlert.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "core/time/VTDateOnline.h"
#include "liveops-ui/missions/MissionBoxNode.h"
#include "liveops-ui/missions/MissionCell.h"
#include "liveops-ui/missions/MissionHelpAlert.h"
#include "liveops-ui/missions/MissionPanel.h"
#include "liveops/missions/MissionData.h"
#include "ui/Widgets.h"
#include "ui/motion/BezierUtil.h"
#include "ui/rewards/ClaimRewardsLayer.h"
#include "ui/time/ClockBeside.h"
#include "ui/tips/TipNode.h"
#include "ui/widgets/ProgressNode.h"

namespace plumvale {
namespace {

constexpr char kBackgroundFile[] = "Alert/MissionAlert/MissionAlertBg.webp";
constexpr const char* kCellPictures[] = {"Alert/MissionAlert/MissionCellBg_1.webp",
                                         "Alert/MissionAlert/MissionCellBg_2.webp"};
// Names the scheduled tick, so updateTimeLabel can cancel what startCountdown scheduled.
constexpr std::string_view kCountdownKey = "countdown";
constexpr float kServerTimeTimeout = 20;

// In units, from the bottom left of the dialog; x from its middle.
/// Where a tab's top shows, just inside the rim of the dialog's foot; its picture reaches on up under the foot.
constexpr float kTabsShownTop = 24;
/// Between two days' tabs: the row, as wide as its pictures, spans the dialog's foot.
constexpr float kTabGap = 3;
// The day whose tab stands in the middle of the row; a kMaxDay of 7 gives 4, with three tabs on
// either side.
constexpr int kMiddleDay = (MissionData::kMaxDay + 1) / 2;
// Must stay above the highest day number, since switchDay gives the other tabs their day as z
// order.
constexpr int kSelectedTabZ = 10;
constexpr float kPanelY = 770;
constexpr float kBarY = 1590;
constexpr float kBoxesY = 1810;
constexpr float kBoxStep = 400;
constexpr float kClockY = 2080;
constexpr float kClockScale = 0.55f;
/// What the clock keeps from the countdown's glyphs, in points.
constexpr float kClockGap = 2;
// The three z orders below stack the dialog's extras: locked and claimed tips lowest, box tips
// over them, flying medals on top.
constexpr int kTipZ = 20;
constexpr int kBoxTipZ = 1000;
constexpr int kMedalZ = 2000;

// In units a second, measured along the curve rather than straight from start to end.
constexpr float kMedalSpeed = 2600;
constexpr float kLongestMedalFlight = 0.6f;
constexpr int kFlyingMedals = 5;
constexpr float kMedalStagger = 0.06f;
constexpr float kMedalFadeSeconds = 0.1f;
constexpr float kMedalStartScale = 0.8f;
constexpr float kBoxScale = 0.8f;

constexpr float kClaimedRise = 200;
constexpr float kClaimedRiseSeconds = 0.8f;
constexpr float kClaimedFadeInSeconds = 0.3f;
constexpr float kClaimedPause = 0.5f;
constexpr float kClaimedFadeOutSeconds = 0.2f;

constexpr LabelStyle kMissionsTitleStyle{.size = 114,
                                         .typeface = Typeface::Balanced,
                                         .gradient = {{255, 253, 230}, {255, 214, 92}},
                                         .outline = {{120, 44, 140}, 5},
                                         .shadow = {{90, 30, 110}, 0, -6},
                                         .fitWidth = 1100};
constexpr LabelStyle kClaimedTipStyle{.size = 90,
                                      .typeface = Typeface::Balanced,
                                      .outline = {{120, 44, 140}, 4},
                                      .shadow = {{120, 44, 140}, 0, -4},
                                      .fitBox = {1400, 200},
                                      .lineSpacing = -15};
constexpr TimerOptions kTimerOptions{.fontSize = 55,
                                     .textColor = color::kWhite,
                                     .outlineColor = {80, 30, 90},
                                     .outlineSize = 3,
                                     .perfectWidth = units(220)};

}  // namespace

// Needs a current user, because missionData_ is read from it in the initialiser list. Login
// progress and group unlocking are brought up to date here, before createView reads isLocked to
// choose the opening day.
MissionAlert::MissionAlert()
    : AlertBoard({.backgroundFile = kBackgroundFile,
                  .perfectHeight = 3200,
                  .offset = units(0, 100),
                  .closeFile = "MissionAlert/button_close.png",
                  .closePosition = {1530, 2115}}),
      missionData_(DataManager::currentUser()->getMissionData()) {
    pictures_.add(kBackgroundFile);
    for (const char* picture : kCellPictures) pictures_.add(picture);
    missionData_->checkLoginMission();
    missionData_->unlockMissionGroup();
    // What is shown here is seen: the banner does not fill it again.
    missionData_->updateTempCount(MissionID::None);
}

bool MissionAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Scale);

    place(MenuItemSpriteExt::create("MissionAlert/button_help.png", withClick([this] { onHelpMenuItemAction(); }),
                                    unitSize(120, 120)),
          menu_, {100, 2105});

    // Ends as the highest unlocked day, because later days overwrite earlier ones. If days 1 to 3
    // are unlocked the dialog opens on 3; with none unlocked it stays on 1.
    int initialDay = 1;
    for (int day = 1; day <= MissionData::kMaxDay; ++day) {
        MissionGroup* group = missionData_->getMissionGroup(day);
        // A day without a group gets no tab, so getTab returns null for it and callers have to
        // check.
        if (!group) continue;
        auto* tab = MissionTabNode::create(group, withClick([this](MenuItem* sender) { onSelectTabAction(sender); }));
        // Centre to centre distance, taken from the tab's own width. A tab 200 units wide gives
        // 203, so with a middle day of 4, day 1 sits 609 units left of the centre and day 5 sits
        // 203 right of it.
        const float step = inUnits(tab->width()) + kTabGap;
        place(tab, menu_, {kMid + step * (day - kMiddleDay), kTabsShownTop + MissionTabNode::kTopUnderFoot},
              {anchor::kTop, day == 1 ? kSelectedTabZ : day - 1});
        // onSelectTabAction reads the day back from this tag, so it has to be the day and not a
        // position in the row.
        tab->setTag(day);
        tabNodes_[day] = tab;
        if (!group->isLocked()) initialDay = day;
    }

    createMedalPanel();
    // currentDay_ is still 0 here, so switchDay does not return early: it builds the first panel
    // and sets the selected look and z order on all tabs.
    switchDay(initialDay);
    place(makeLabel("MissionAlert.title", kMissionsTitleStyle), this, {kMid, perLanguage(2235, {{lang::Hi, 2210}})});
    createTimer();
    return true;
}

// The callback runs when server time arrives, and it undoes the stopped clock and the no-network
// text that createTimer may have left. It uses timerLabel_ without a check, so createTimer must
// have run by then.
void MissionAlert::onEnter() {
    AlertBoard::onEnter();
    serverTime_ = VTDateOnline::subscribe([this](VTDate*) {
        if (clockAnimation_) clockAnimation_->setAnimation("Idle", true);
        timerLabel_->hiddenNoNetwork();
        startCountdown();
    });
}

void MissionAlert::onExit() {
    // Ended before the base class leaves, because the callback captures this and touches the clock
    // and label.
    serverTime_.end();
    AlertBoard::onExit();
}

// A touch that ends on the dialog closes whichever tip is open, after the base class has handled
// it.
void MissionAlert::onTouchEnded(Touch& touch) {
    AlertBoard::onTouchEnded(touch);
    hiddenBoxRewardTip();
    hiddenClaimLockedTip();
}

MissionTabNode* MissionAlert::getTab(int day) const {
    const auto found = tabNodes_.find(day);
    return found == tabNodes_.end() ? nullptr : found->second.get();
}

// Null until the day has been shown once, since switchDay creates panels on demand.
MissionPanel* MissionAlert::getPanel(int day) const {
    const auto found = dayPanels_.find(day);
    return found == dayPanels_.end() ? nullptr : found->second.get();
}

// Boxes count from 1 while the vector counts from 0: index 1 gives boxNodes_[0], and 0 or anything
// past the last box gives null.
MissionBoxNode* MissionAlert::getBox(int index) const {
    return index >= 1 && index <= std::ssize(boxNodes_) ? boxNodes_[index - 1].get() : nullptr;
}

// Days

void MissionAlert::switchDay(int day) {
    // Tapping the tab already open does nothing, so its cells do not play their entrance again.
    if (day == currentDay_) return;
    if (MissionPanel* shown = getPanel(currentDay_)) shown->setVisible(false);
    currentDay_ = day;
    for (const auto& [tabDay, tab] : tabNodes_) {
        const bool selected = tabDay == day;
        tab->switchMenuItem(selected);
        tab->setZOrder(selected ? kSelectedTabZ : tabDay);
    }

    MissionPanel* panel = getPanel(day);
    // A panel built earlier is only made visible again. A day with no group leaves panel null, and
    // the dialog then shows no panel for it.
    if (panel) {
        panel->setVisible(true);
    } else if (MissionGroup* group = missionData_->getMissionGroup(day)) {
        panel = place(MissionPanel::create(group), this, {kMid, kPanelY});
        panel->clickCallback = [this](MissionCell* cell, int cellDay) { onClickCellAction(cell, cellDay); };
        dayPanels_[day] = panel;
    }
    if (panel) panel->runShowCellsAction();
}

void MissionAlert::onSelectTabAction(MenuItem* sender) {
    hiddenBoxRewardTip();
    hiddenClaimLockedTip();
    switchDay(sender->getTag());
}

void MissionAlert::onHelpMenuItemAction() {
    hiddenBoxRewardTip();
    hiddenClaimLockedTip();
    if (MissionHelpAlert* help = MissionHelpAlert::create()) help->showInNode(this, true);
}

// Missions

void MissionAlert::onClickCellAction(MissionCell* cell, int day) {
    Mission* mission = cell ? cell->getMission() : nullptr;
    if (!mission) return;
    hiddenBoxRewardTip();
    // Returns before the hiddenClaimLockedTip call at the end, which would otherwise close the tip
    // just opened.
    if (mission->isLocked() && mission->isCanClaim()) return showClaimLockedTip(cell);

    if (mission->isClaimed()) {
        showClaimedTip();
    } else if (mission->isCanClaim()) {
        // The two points are in different spaces. The medals start in the layer container's space,
        // to match medalIcon_'s position where they end, while the reward callback is given a
        // world position. Both are read before the claim changes the mission.
        const Vec2 medalStart = getLayerContainer()->toLocal(cell->toWorld(cell->getMedalPosition()));
        const Vec2 rewardStart = cell->toWorld(cell->getRewardPosition());
        missionData_->cliamMission(currentDay_, mission->getMissionID());
        if (Reward* reward = mission->getReward()) {
            // The counters wait for the reward to fly in, when something shows it flying.
            DataManager::currentUser()->claimReward(reward, TACoinBonus::Mission, bool(collectRewardCallback));
            if (collectRewardCallback) collectRewardCallback(rewardStart, reward);
        }
        // One save, after both the claim and the reward, so that the stored data holds the two
        // together.
        DataManager::saveUserData();
        runCollectMedalAction(medalStart);
        // The tab's reminder changes at once, unlike the medal bar, which waits for the first
        // medal to land.
        if (MissionTabNode* tab = getTab(day)) tab->updateReminder(missionData_->getCanClaimCount(day));
    }
    hiddenClaimLockedTip();
}

// The mission's id is stored as the tip's tag, which is how a later tap tells the same cell from
// another. The same cell just closes the tip; a different one closes it and opens a new tip there.
void MissionAlert::showClaimLockedTip(MissionCell* cell) {
    const int id = static_cast<int>(cell->getMission()->getMissionID());
    if (lockedTip_) {
        const bool same = lockedTip_->getTag() == id;
        hiddenClaimLockedTip();
        // A second tap closes it.
        if (same) return;
    }
    lockedTip_ = TipNode::createWithInfo(gameText("MissionAlert.lockedTip"), {880, 300}, DirectionType::Down);
    if (!lockedTip_) return;
    addChild(lockedTip_, kTipZ, id);
    lockedTip_->showAction(getLayerContainer()->toLocal(cell->toWorld(cell->center())) + units(0, 100));
}

// The label is made on the first call and reused. A full run takes 0.8 + 0.5 + 0.2 = 1.5 seconds,
// and the fade-in covers the first 0.3 of the rise.
void MissionAlert::showClaimedTip() {
    if (!claimedTipLabel_) {
        claimedTipLabel_ = makeLabel("MissionAlert.claimedTip", kClaimedTipStyle);
        addChild(claimedTipLabel_, kTipZ);
    }
    claimedTipLabel_->setVisible(true);
    // Stops a run still in progress, so a quick second tap starts afresh instead of having two
    // sequences move and fade one label.
    claimedTipLabel_->stopAllActions();
    const Size content = getLayerContainer()->getContentSize();
    // The rise is relative, so the start has to be set each time or the label would climb 200
    // units further with every tap. It goes from 400 units below the centre to 200 below.
    claimedTipLabel_->setPosition({content.width / 2, content.height / 2 - units(400)});
    claimedTipLabel_->setOpacity(0);
    claimedTipLabel_->run(
        act::sequence(act::group(act::sineOut(act::moveBy(kClaimedRiseSeconds, units(0, kClaimedRise))),
                                 act::fadeIn(kClaimedFadeInSeconds)),
                      act::delay(kClaimedPause), act::sineIn(act::fadeOut(kClaimedFadeOutSeconds)), act::hide()));
}

void MissionAlert::hiddenClaimLockedTip() {
    // The member is cleared before the tip starts to leave, so a repeated call does nothing and
    // the next tap does not take a departing tip for an open one.
    if (lockedTip_) std::exchange(lockedTip_, nullptr)->hiddenAction();
}

// Medals

void MissionAlert::runCollectMedalAction(Vec2 start) {
    const Vec2 end = medalIcon_->getPosition();
    // The curve leaves level and arrives vertically. From (200, 400) to (600, 1600) the control
    // points are (400, 400) and (600, 1000).
    const Vec2 control1{std::abs(start.x + end.x) / 2, start.y};
    const Vec2 control2{end.x, std::abs(start.y + end.y) / 2};
    // A path of 1300 units takes 0.5 seconds; anything longer than 1560 is held to 0.6 and so
    // flies faster.
    const float seconds = std::min(inUnits(BezierUtil::getBezierLength(start, control1, control2, end)) / kMedalSpeed,
                                   kLongestMedalFlight);
    for (int i = 0; i < kFlyingMedals; ++i) {
        auto* medal = SpriteExt::createWithSpriteFrameName("MissionAlert/icon_medal.png");
        addChild(medal, kMedalZ);
        medal->setPosition(start);
        medal->setOpacity(0);
        medal->setScale(kMedalStartScale);
        const bool first = i == 0;
        // Medals leave 0.06 seconds apart, the fifth after 0.24. Each fades in before it moves,
        // and removes itself once it has landed and faded.
        medal->run(act::sequence(act::delay(kMedalStagger * i), act::fadeIn(kMedalFadeSeconds),
                                 act::group(act::bezierTo(seconds, control1, control2, end), act::scaleTo(seconds, 1)),
                                 act::call([this, first] {
                                     SoundManager::playMatchVibration(false);
                                     // Only the first landing refreshes the bar and boxes, since
                                     // the total already includes the whole claim; each landing
                                     // still gives its own vibration and burst.
                                     if (first) updateMedalPanel(true);
                                     runCollectMedalAnimation();
                                 }),
                                 act::fadeOut(kMedalFadeSeconds), act::removeSelf()));
    }
}

void MissionAlert::runCollectMedalAnimation() {
    if (UISpineAnimation* burst = playSpineOnce(UISpineFileID::MissionCollectMedal, "Collect")) {
        addChild(burst, kMedalZ);
        burst->setPosition(medalIcon_->getPosition());
    }
}

// Creates medalIcon_, the target of the medal flight, and the boxes, so it has to run before any
// mission can be claimed.
void MissionAlert::createMedalPanel() {
    medalProgress_ = place(ProgressNode::create({.bgFrameName = "MissionAlert/progressBg_1.png",
                                                 .barFrameName = "MissionAlert/progressBg_2.png",
                                                 .labelPrefix = "MissionAlert/ProgressNumber/",
                                                 .width = 1055,
                                                 .barWidth = 1000}),
                           this, {kMid + 30, kBarY});
    medalIcon_ = place("MissionAlert/icon_medal.png", this, {kMid - 530, kBarY});
    for (int index = 1; index <= MissionData::kBoxCount; ++index) {
        MissionBoxNode* box = MissionBoxNode::create(index);
        box->claimCallback = [this](int claimed) { onClaimBoxReward(claimed); };
        box->tipCallback = [this](int tipped) { showBoxRewardTip(tipped); };
        // Box 2 stands in the middle, with box 1 400 units to its left and box 3 as far to its
        // right.
        place(box, this, {kMid + kBoxStep * (index - 2), kBoxesY});
        // Appended in index order, which getBox relies on.
        boxNodes_.emplace_back(box);
    }
    updateMedalPanel(false);
}

// The bar is full at the last box's medal requirement. Boxes ignore the call when their state has
// not changed, so it can be repeated freely.
void MissionAlert::updateMedalPanel(bool animated) {
    for (const Retained<MissionBoxNode>& box : boxNodes_) box->updateState();
    medalProgress_->updateProgress(missionData_->getMedals(), missionData_->getBoxMedals(MissionData::kBoxCount),
                                   animated);
}

// Boxes

void MissionAlert::showBoxRewardTip(int index) {
    hiddenClaimLockedTip();
    if (boxRewardTip_) {
        const bool same = boxRewardTip_->getTag() == index;
        hiddenBoxRewardTip();
        if (same) return;
    }
    MissionBoxNode* box = getBox(index);
    if (!box) return;
    boxRewardTip_ = TipNode::createWithRewards(missionData_->getBoxRewards(index),
                                               gameText("MissionAlert.rewardTip", missionData_->getBoxMedals(index)),
                                               DirectionType::Up, 1000);
    if (!boxRewardTip_) return;
    addChild(boxRewardTip_, kBoxTipZ, index);
    boxRewardTip_->showAction(getLayerContainer()->toLocal(box->getBoxPosition()));
}

void MissionAlert::hiddenBoxRewardTip() {
    if (boxRewardTip_) std::exchange(boxRewardTip_, nullptr)->hiddenAction();
}

// Only opens the claim layer. If the layer cannot be created, nothing is paid and the box stays
// claimable.
void MissionAlert::onClaimBoxReward(int index) {
    hiddenBoxRewardTip();
    hiddenClaimLockedTip();
    MissionBoxNode* box = getBox(index);
    if (!box) return;

    // The chest may be null; the layer is still created without it.
    UISpineAnimation* chest = UISpineLoader::sharedInstance()->getAnimation(UISpineFileID::BoxReward);
    if (chest) {
        chest->setSkin("Box_" + std::to_string(index + 6));
        chest->setPosition(box->getBoxPosition());
        chest->setScale(kBoxScale);
    }
    ClaimRewardsLayer* claim = ClaimRewardsLayer::create(missionData_->getBoxRewards(index), chest);
    if (!claim) return;
    claim->collectRewardCallback = collectRewardCallback;
    // The rewards and the box are looked up again by index, so the callback carries no pointer to
    // either.
    claim->claimCallback = [this, index] {
        // Paid when Claim is tapped: until then the box stays unopened.
        DataManager::currentUser()->claimRewards(missionData_->getBoxRewards(index), TACoinBonus::Mission, true);
        missionData_->claimBox(index);
        DataManager::saveUserData();
        if (MissionBoxNode* claimed = getBox(index)) claimed->updateState();
    };
    claim->showInNode(this, true);
}

// The countdown

void MissionAlert::createTimer() {
    clockAnimation_ = place(loopSpine(UISpineFileID::Clock), this, {kMid - 130, kClockY});
    if (clockAnimation_) clockAnimation_->setScale(kClockScale);
    // Kept before the clock is ever moved, because updateTimeLabel places it from this x again on
    // every tick.
    if (clockAnimation_) clockHomeX_ = clockAnimation_->getPosition().x;
    timerLabel_ = place(TimerLabel::create(kTimerOptions), this, {kMid + 45, kClockY});
    // With server time known the countdown starts now. Otherwise the label shows no network and
    // the clock stands still until the onEnter subscription hears of the requested time.
    if (VTDateOnline::isUpdated()) return startCountdown();
    timerLabel_->showNoNetwork();
    if (clockAnimation_) clockAnimation_->setAnimation("Stop", false);
    VTDateOnline::updateServerTime(kServerTimeTimeout);
}

void MissionAlert::startCountdown() {
    // Fills the label at once, as the first scheduled tick comes a second later.
    updateTimeLabel();
    schedule(kCountdownKey, 1, [this] { updateTimeLabel(); });
}

void MissionAlert::updateTimeLabel() {
    const int seconds = missionData_->getRemainSeconds();
    timerLabel_->updateTimerLabel(seconds);
    if (clockAnimation_) setClockBeside(*clockAnimation_, clockHomeX_, *timerLabel_, kClockGap, seconds <= 0);
    if (seconds > 0) return;
    if (clockAnimation_) clockAnimation_->setAnimation("Stop", false);
    // At zero the clock stops and the tick cancels itself, leaving the label at its final text.
    unschedule(kCountdownKey);
}

}  // namespace plumvale
