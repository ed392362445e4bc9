// The medal bar of the season screen, and the level-ups that the medals of the last wins pay for when it opens.

#include <algorithm>

#include "core/text/Format.h"
#include "core/values/VTRandom.h"
#include "liveops-ui/season/TreasureSeasonCells.h"
#include "liveops-ui/season/TreasureSeasonHelpAlert.h"
#include "liveops-ui/season/TreasureSeasonMainLayer.h"
#include "liveops/events/TreasureSeasonData.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"
#include "ui/effects/FlyingLight.h"
#include "ui/effects/PlayArmature.h"
#include "ui/pictures/Scale9SpriteExt.h"

namespace plumvale {
namespace {

constexpr float kFullWidth = 550;
constexpr float kBarHeight = 88;
/// A whole bar fills in this long, and a level-up's rest in three quarters of it.
constexpr float kFullFillSeconds = 1;
constexpr float kLevelUpFillSeconds = 0.75f;
// Outlasts the badge's bounce (0.3 s) and the number swap, which starts 0.2 s into it and ends at
// 0.4 s, so both are over before the bar empties for the next level.
constexpr float kPauseAfterLevelUp = 0.6f;
constexpr float kUnlockStepSeconds = 0.5f;
constexpr float kCollectButtonsSeconds = 0.9f;
constexpr float kNumberSwapSeconds = 0.2f;
constexpr int kProgressZ = 1, kMedalZ = 2, kBadgeZ = 3, kEffectZ = 4, kCountZ = 11;
constexpr int kLightZ = 100;

constexpr LabelStyle kCountStyle{.size = 65, .typeface = Typeface::Latin, .outline = {{0, 0, 0, 76}, 4}};

// The filled share of the bar, at most 1: 3 of 5 gives 0.6 and 7 of 5 gives 1. A need below 1
// counts as full, which also avoids dividing by zero.
float ratioOf(int medals, int needed) {
    return needed < 1 ? 1.f : std::min(static_cast<float>(medals) / needed, 1.f);
}

}  // namespace

// Needs topMenu_ in place. The bar is built on the picture of a menu item, so that the whole of it
// can be tapped, and starts at the count stored last; checkLevelUp then plays the change from
// there.
void TreasureSeasonMainLayer::createProgress() {
    progressBg_ = SpriteExt::createWithSpriteFrameName("TreasureSeasonLayer/progressBg.png");
    progressBg_->setCascadeOpacity(true);
    place(MenuItemSpriteExt::create(progressBg_, [this](MenuItem*) { progressMenuItemAction(); }), topMenu_,
          {kMid - 380, fromTop(1055)});

    progress_ = Scale9SpriteExt::createWithSpriteFrameName("TreasureSeasonLayer/progress.png",
                                                           {units(40, 0), unitSize(8, kBarHeight)});
    place(progress_, progressBg_, {0, kMid}, {anchor::kLeft, kProgressZ});
    place("TreasureSeasonLayer/medal.png", progressBg_, {0, kMid}, kMedalZ);
    levelBadge_ = place("TreasureSeasonLayer/levelBg.png", progressBg_, {kRightEdge, kMid}, kBadgeZ);
    levelBadge_->setCascadeOpacity(true);
    levelLabel_ =
        place(VTLabelSpriteFrame::create(std::to_string(seasonData_->getNextLevelID()), "TreasureSeasonLayer/Number/"),
              levelBadge_);
    medalCountLabel_ = place(makeText("", kCountStyle), progressBg_, kCentered, kCountZ);

    // Keeps the level the screen opened with. The level-ups don't change it, so didUpdateProgress
    // can compare it with the level reached at the end.
    shownLevelID_ = seasonData_->getLevelID();
    const int needed = seasonData_->getNextLevelMedals();
    // At the top level the bar stands full and the count reads as complete, whatever the medals
    // are.
    if (shownLevelID_ == kTreasureSeasonMaxLevelID) {
        setMedalCount(needed, needed);
        setProgressWidth(units(kFullWidth));
        return;
    }
    // The stored count, which may lag behind getMedalCount; checkLevelUp closes the gap. The label
    // is capped at the need just as the bar is.
    const int shown = seasonData_->getCurrentMedals();
    setMedalCount(std::min(shown, needed), needed);
    setProgressWidth(units(kFullWidth) * ratioOf(shown, needed));
}

void TreasureSeasonMainLayer::setMedalCount(int medals, int needed) {
    medalCountLabel_->setString(util::Format("{0}/{1}", medals, needed));
}

const std::string& TreasureSeasonMainLayer::getMedalCountText() const {
    return medalCountLabel_->getString();
}

void TreasureSeasonMainLayer::setProgressWidth(float width) {
    progress_->setPreferredSize({width, units(kBarHeight)});
    // A bar narrower than its caps would draw them crossed.
    progress_->setVisible(width > 0);
}

// In points, with a hidden bar counted as 0 whatever size its sprite keeps, so that a tween after
// resetProgress starts from empty.
float TreasureSeasonMainLayer::getProgressWidth() const {
    return progress_->isVisible() ? progress_->getContentSize().width : 0;
}

void TreasureSeasonMainLayer::progressMenuItemAction() {
    if (!seasonData_->isDoubleMedalEnabled()) return;
    playEffect(SoundEffect::ButtonClick);
    showOnScreen(TreasureSeasonMedalHelpAlert::create());
}

// Shows each number in turn at an even pace: from 2 to 5 in 0.6 s, the label changes to 3, 4 and 5
// at 0.2 s intervals. With nothing to count it returns early, which also keeps the division below
// from meeting zero.
void TreasureSeasonMainLayer::runCountUp(int from, int to, int needed, float seconds) {
    if (to <= from) return;
    const float step = seconds / (to - from);
    act::List steps;
    for (int medals = from + 1; medals <= to; ++medals) {
        steps.push_back(act::delay(step));
        steps.push_back(act::call([this, medals, needed] { setMedalCount(medals, needed); }));
    }
    run(act::sequence(steps));
}

// Starts from the width on show, so a bar stopped halfway goes on without a jump. Stopping the old
// tween also drops its `then`, so whatever must still happen has to be in the new one.
void TreasureSeasonMainLayer::resizeProgress(float width, float seconds, Action* then) {
    progress_->stopAllActions();
    const float from = getProgressWidth();
    progress_->run(act::sequence(act::tween(seconds, from, width, [this](float now) { setProgressWidth(now); }), then));
}

// Plays one step of the catch-up and calls itself after each level-up, until the medals fall short
// of the next level or the top level is reached. Those two ends lead to didUpdateProgress, which
// enables the layer again.
void TreasureSeasonMainLayer::checkLevelUp() {
    // These are read before onLevelUp, because the count and the bar still have to finish against
    // the need of the level being left.
    const int medals = seasonData_->getMedalCount();
    const int needed = seasonData_->getNextLevelMedals();
    const int shown = seasonData_->getCurrentMedals();
    if (seasonData_->getLevelID() == kTreasureSeasonMaxLevelID) {
        setMedalCount(needed, needed);
        setProgressWidth(units(kFullWidth));
        return didUpdateProgress();
    }
    if (medals < needed) {
        if (medals == shown) return didUpdateProgress();
        // Stored before the animation has played, so a bar built from now on starts at the new
        // count.
        seasonData_->setCurrentMedals(medals);
        // The time follows the final share and not the distance: ending at 3 of 5 takes 0.6 s from
        // any start. Count and bar get the same time and finish together.
        const float ratio = ratioOf(medals, needed);
        runCountUp(shown, medals, needed, ratio * kFullFillSeconds);
        resizeProgress(units(kFullWidth) * ratio, ratio * kFullFillSeconds, act::call([this] { didUpdateProgress(); }));
        return;
    }
    disableLayer();
    // The data moves on before the animation. The steps below count on it: showLabelLevelUp and
    // resetProgress read the number and the need of the level that comes next.
    seasonData_->onLevelUp();
    // Only the empty part takes time: a bar at 40% needs 0.6 * 0.75 = 0.45 s.
    const float seconds = (1 - getProgressWidth() / units(kFullWidth)) * kLevelUpFillSeconds;
    runCountUp(shown, needed, needed, seconds);
    // The call to checkLevelUp has to stay last, since the resizeProgress it may lead to stops the
    // actions of the bar, this sequence among them.
    resizeProgress(units(kFullWidth), seconds,
                   act::sequence(act::call([this] { progressActionDone(); }), act::delay(kPauseAfterLevelUp),
                                 act::call([this] { resetProgress(); }), act::call([this] { checkLevelUp(); })));
}

// The effect bursts when the badge is largest and the number changes when it is smallest. The
// scales are absolute, so a bounce that cuts off another still ends at 1.
void TreasureSeasonMainLayer::progressActionDone() {
    levelBadge_->stopAllActions();
    levelBadge_->run(act::sequence(act::sineIn(act::scaleTo(0.1f, 1.3f)), act::call([this] { showLevelUpEffect(); }),
                                   act::sineOut(act::scaleTo(0.1f, 0.9f)), act::call([this] { showLabelLevelUp(); }),
                                   act::sineIn(act::scaleTo(0.1f, 1))));
}

void TreasureSeasonMainLayer::showLevelUpEffect() {
    place(playArmatureOnce(GameAnimationType::SeasonLevelUp, "Effect_SeasonLevelUp"), progressBg_, {kRightEdge, kMid},
          kEffectZ);
}

// The top level has no next number to show, so the badge keeps the one it has.
void TreasureSeasonMainLayer::showLabelLevelUp() {
    if (seasonData_->getLevelID() == kTreasureSeasonMaxLevelID) return;
    // The number that the badge showed until now shrinks away while the next one grows in its place.
    auto* leaving =
        place(VTLabelSpriteFrame::create(levelLabel_->getString(), "TreasureSeasonLayer/Number/"), levelBadge_);
    leaving->setCascadeOpacity(true);
    leaving->run(act::sequence(act::group(act::scaleTo(kNumberSwapSeconds, 0), act::fadeOut(kNumberSwapSeconds)),
                               act::removeSelf()));
    levelLabel_->stopAllActions();
    levelLabel_->setScale(0);
    levelLabel_->setCascadeOpacity(true);
    levelLabel_->setOpacity(0);
    levelLabel_->setString(std::to_string(seasonData_->getNextLevelID()));
    levelLabel_->run(act::group(act::scaleTo(kNumberSwapSeconds, 1), act::fadeIn(kNumberSwapSeconds)));
}

// Leaves the bar full at the top level. Otherwise the count starts again at 0 against the need of
// the new level.
void TreasureSeasonMainLayer::resetProgress() {
    if (seasonData_->getLevelID() == kTreasureSeasonMaxLevelID) return;
    setMedalCount(0, seasonData_->getNextLevelMedals());
    setProgressWidth(0);
}

void TreasureSeasonMainLayer::didUpdateProgress() {
    const int level = seasonData_->getLevelID();
    if (level == shownLevelID_) return enableLayer();
    const int from = shownLevelID_;
    // One sequence covers all the levels gained: from 3 to 6, it unlocks at row 3, locks at row 6
    // and shows buttons on rows 4, 5 and 6. The light takes off while the sequence is being built,
    // and its flight time becomes the first delay.
    run(act::sequence(act::delay(showLevelUpParticle(from)), act::call([this, from] { showUnlockAction(from); }),
                      act::delay(kUnlockStepSeconds), act::call([this, level] { showLockAction(level); }),
                      act::delay(kUnlockStepSeconds),
                      act::call([this, from, level] { showCollectButton(from, level); }),
                      act::delay(kCollectButtonsSeconds), act::call([this] { enableLayer(); })));
}

// Sends a light from the badge to the split line of the level's row and returns the seconds it
// flies, or 0 when the label or the table is missing.
float TreasureSeasonMainLayer::showLevelUpParticle(int level) {
    if (!levelLabel_ || !table_) return 0;
    const Vec2 start = toLocal(NodeUtil::convertToWorldSpace(levelLabel_));
    Vec2 end;
    // Any row in view tells on which side a level out of view lies. With rows 7 to 10 showing,
    // level 3 sends the light to the top edge and level 12 to the bottom one, at height 0.
    int lastLookedAt = -1;
    for (const auto& [row, cell] : table_->getVisibleCells()) {
        auto* reward = dynamic_cast<TreasureSeasonRewardCell*>(cell.get());
        if (!reward) continue;
        lastLookedAt = reward->getLevelID();
        if (lastLookedAt == level) end = reward->getSplitLinePosition();
    }
    // An x of 0 means that no row in view matched.
    if (end.x == 0) {
        // Its row is out of view: the light flies to the edge of the table on that side.
        const float edge = level < lastLookedAt ? table_->getContentSize().height : 0;
        end = table_->toWorld({table_->getContentSize().width / 2, edge});
    }
    return flyLight(
        this, start, toLocal(end), [] {}, kLightZ);
}

// A row out of view has nothing to play; the sequence in didUpdateProgress keeps its pace all the
// same.
void TreasureSeasonMainLayer::showUnlockAction(int level) {
    if (TreasureSeasonRewardCell* cell = getVisibleRewardCell(level)) cell->showUnlock();
}

void TreasureSeasonMainLayer::showLockAction(int level) {
    if (TreasureSeasonRewardCell* cell = getVisibleRewardCell(level)) cell->showLock();
}

// The first level is excluded and the last included. Rows that hold no level fail the cast and are
// passed over.
void TreasureSeasonMainLayer::showCollectButton(int fromLevel, int toLevel) {
    for (const auto& [row, cell] : table_->getVisibleCells()) {
        auto* reward = dynamic_cast<TreasureSeasonRewardCell*>(cell.get());
        if (reward && reward->getLevelID() > fromLevel && reward->getLevelID() <= toLevel) reward->showClaimButton();
    }
}

}  // namespace plumvale
