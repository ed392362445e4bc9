/*
 * Brings the goals in from the right, lets them stay a moment and sends them out to the left. The
 * stay is timed from the end of the entrance, and a touch can cut it short.
 */
#include "game/dialogs/notices/LevelGoalsAlert.h"

#include "game/dialogs/common/LevelTheme.h"
#include "level/Level.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

constexpr float kStaySeconds = 1.5f;

}  // namespace

LevelGoalsAlert::LevelGoalsAlert(Level* level)
    : AlertBoard({.backgroundFile = LevelTheme::of(level).file("AlertBg/LevelGoalsAlertBg"),
                  .backgroundSize = {kBandWidth, 564},
                  .shadowOpacity = 0}),
      level_(level) {}

LevelGoalsAlert::~LevelGoalsAlert() = default;

bool LevelGoalsAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Right);
    place(NodeUtil::createBackgroundNode("Alert/Role/Role_LevelGoals.webp"), this, {kMid - 450, 415});
    place(makeGoalRow(level_, GoalCount::Remaining), this, {kMid + 300, kMid})->setPerfectWidth(units(920));
    return true;
}

void LevelGoalsAlert::showActionDone() {
    AlertBoard::showActionDone();
    run(act::after(kStaySeconds, [this] { dismissAlert(); }));
}

bool LevelGoalsAlert::onTouchBegan(Touch&) {
    // While the banner is disabled a touch does not close it, yet the touch is claimed all the
    // same.
    if (isEnabled()) dismissAlert();
    return true;
}

}  // namespace plumvale
