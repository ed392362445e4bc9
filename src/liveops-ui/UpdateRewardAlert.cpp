/*
 * Lays out the gift's dialog and, on Claim, marks the gift as given, credits it, saves, tells the
 * listener where the icon stands and closes. The save comes before the listener and the closing,
 * so what the player sees follows what is already stored.
 */
#include "liveops-ui/UpdateRewardAlert.h"

#include "app/DataManager.h"
#include "app/records/AppInfo.h"
#include "app/user/UserData.h"
#include "game/dialogs/notices/UpdateReminderAlert.h"
#include "ui/Widgets.h"
#include "ui/layout/GridNode.h"

namespace plumvale {
namespace {

constexpr LabelStyle kUpdateTitleStyle = kInfoStyle.sized(90).fitted(1100);
constexpr LabelStyle kUpdateInfoStyle = kInfoStyle.sized(65).wrapped(1150).aligned(HAlign::Left);
// Used twice: to place the icon, and to tell the listener where the reward comes from. Moving it
// here keeps the two together.
constexpr Spot kRewardIconSpot{790, 525};

}  // namespace

UpdateRewardAlert::UpdateRewardAlert()
    : AlertBoard({.backgroundFile = "Alert/UpdateAlert/UpdateAlertBg.webp", .originalScale = 1.1f}) {}

bool UpdateRewardAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Scale);

    place(makeLabel("UpdateAlert.title_2", kUpdateTitleStyle), this, {650, 1450});
    place(makeLabel("UpdateAlert.info_2", kUpdateInfoStyle), this, {650, 1340}, anchor::kTop);
    place(pictures_.show("Alert/UpdateAlert/UpdateRewardCell.webp"), this, {280, 410});
    place("UpdateRewardAlert/rewardIcon.png", this, kRewardIconSpot);
    place(makeUpdateRewardTime(), this, {905, 525}, anchor::kLeft);

    auto* claim = makePositiveButton("Common.Claim", [this] { claimMenuItemAction(); });
    place(claim, menu_, {905, 280})->setOriginalScale(0.8f);
    return true;
}

void UpdateRewardAlert::claimMenuItemAction() {
    // Comes first, so that a second tap while the dialog is leaving can't claim again.
    setEnabled(false);
    Reward* reward = Reward::create(RewardType::UnlimitedLives, kUpdateRewardMinutes);
    // Both changes have to stand before the save below; one made after it would be left out of
    // that commit.
    DataManager::sharedAppInfo()->didClaimUpdateReward();
    DataManager::currentUser()->addReward(reward, false);
    // The gift and the mark that it was given, in one commit: a kill must never repeat it, nor lose it.
    DataManager::saveDataManager();

    // The listener is optional. The icon's spot is resolved against the dialog's size and turned
    // into a world point while the dialog still stands.
    if (collectRewardCallback)
        collectRewardCallback(getLayerContainer()->toWorld(kRewardIconSpot.in(getContentSize())), reward);
    dismiss(true);
}

}  // namespace plumvale
