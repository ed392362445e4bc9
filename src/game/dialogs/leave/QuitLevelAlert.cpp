/*
 * Asks before a level is left, and shows what fits its kind: the goals and a life tip, the
 * challenge's progress, or the dream ladder's rewards crossed out. Both buttons sit in the menu
 * below. Play On reports through continueCallback and closes, while Quit may first have to get
 * past the loss warnings. The life tip is the one part that changes by itself, driven by a named
 * timer that stops once unlimited lives have run out.
 */
#include "game/dialogs/leave/QuitLevelAlert.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "game/LevelExtras.h"
#include "level/Level.h"
#include "liveops/modes/DreamlandData.h"
#include "ui/Widgets.h"
#include "ui/layout/GridNode.h"
#include "ui/rewards/RewardNode.h"
#include "ui/text/CommonUtil.h"

namespace plumvale {
namespace {

constexpr char kLifeTipTick[] = "lifeTip";

}  // namespace

QuitLevelAlert* QuitLevelAlert::createWithLevel(Level* level) {
    return buildThemedAlert<QuitLevelAlert, QuitLevelAlertHard, QuitLevelAlertSuperHard>(LevelTheme::of(level), level);
}

QuitLevelAlert::QuitLevelAlert(Level* level, LevelDifficulty difficulty)
    : Themed(LevelTheme::of(difficulty), {}), level_(level), warnings_(this, level) {
    options_.backgroundFile = theme_.file("AlertBg/QuitLevelAlertBg");
}

QuitLevelAlert::~QuitLevelAlert() = default;

bool QuitLevelAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Scale);
    updateAlertTitleLabel(gameText("QuitLevel.title"));

    switch (level_->getLevelType()) {
        case LevelType::Main:
        case LevelType::Unlimited:
            createGoals(760);
            lifeTip_ = place(theme_.createInfoLabel(lifeTipText()), this, {kMid, 470});
            lifeTip_->setPerfectWidth(units(1250));
            // The tip then holds a countdown, so it is written anew each second. Without unlimited
            // lives there is no timer, and the text stays as it was built.
            if (DataManager::currentUser()->isUnlimitedLife()) schedule(kLifeTipTick, 1, [this] { updateLifeTip(); });
            break;
        case LevelType::Challenge: createChallengeProgress(); break;
        case LevelType::DreamLadder: createDreamlandRewards(); break;
    }

    place(makePositiveButton("Common.PlayOn", [this] { continueMenuItemAction(); }), menu_, {kMid + 340, 240});
    place(makeNegativeButton("Common.Quit", [this] { quitMenuItemAction(); }), menu_, {kMid - 340, 240});
    return true;
}

std::string QuitLevelAlert::lifeTipText() {
    // Quitting takes a life only when unlimited lives do not run.
    const int unlimited = DataManager::currentUser()->getUnlimitedLifeRemainSeconds();
    // Zero seconds or less gives the plain tip; a positive number gives the countdown.
    if (unlimited <= 0) return gameText("QuitLevel.tip");
    return gameText("LifeStore.tip_3") + " " + CommonUtil::secondsFormatting(unlimited, true);
}

void QuitLevelAlert::updateLifeTip() {
    lifeTip_->setString(lifeTipText());
    // Checked after the text is set, so the tick that stops the timer has still brought the tip up
    // to date.
    if (!DataManager::currentUser()->isUnlimitedLife()) unschedule(kLifeTipTick);
}

Node* QuitLevelAlert::createGoalsBgNode(float y) {
    return place(theme_.createPicture("Common/AlertGoalsBg"), this, {kMid, y});
}

void QuitLevelAlert::createGoals(float y) {
    // The row is a child of the picture, so it moves and fades with it.
    place(makeGoalRow(level_, GoalCount::Remaining), createGoalsBgNode(y));
}

void QuitLevelAlert::createChallengeProgress() {
    place(LevelExtras::shared().challengeProgress(level_->getLevelID(), true), this, {kMid, 800});
    // In the difficulty's colour, as the other layouts are.
    place(theme_.createInfoLabel(gameText("ChallengeLevels.info_2"), 1200), this, {kMid, 520});
}

void QuitLevelAlert::createDreamlandRewards() {
    const RewardList& rewards = DataManager::currentUser()->getDreamlandData()->getRewards();
    // Without rewards there is nothing to cross out, so the goals take their place and the text
    // about rewards is left out too.
    if (rewards.empty()) return createGoals(740);

    NodeList crossedOut;
    for (const Reward* reward : rewards) {
        auto* node = RewardNode::createWithType(reward->getType(), reward->getCount());
        // The cross is a child of the reward, so the scale below shrinks both together.
        place("RewardNode/x.png", node, {180, 190});
        node->setScale(0.8f);
        crossedOut.emplace_back(node);
    }
    auto* row = place(GridNode::createWithNodes(units(35), std::move(crossedOut)), createGoalsBgNode(800), {kMid, 190});
    row->setPerfectWidth(units(1150));

    const float textWidth = perLanguage(1200, {{lang::Fr, 1250}});
    place(theme_.createInfoLabel(gameText("DreamlandRetry.info"), textWidth), this, {kMid, 480});
}

void QuitLevelAlert::dismissAlert() {
    continueCallback(this);
    dismiss(Animation::Scale);
}

void QuitLevelAlert::quitMenuItemAction() {
    // For the other kinds of level, the dialog itself is the warning.
    const LevelType type = level_->getLevelType();
    // Each press that finds a panel stops here and leaves the dialog open. With both a race and a
    // win streak at stake, the first press shows the race, the second the streak, and the third
    // quits.
    if ((type == LevelType::Main || type == LevelType::Unlimited) && warnings_.showNext()) return;
    quitCallback(this);
    dismiss(Animation::Scale);
}

}  // namespace plumvale
