/*
 * Builds the reminder to update: a ribbon with the title, a text, the reward panel and the update
 * button. The reward's time comes from makeUpdateRewardTime, a free function so that it can be
 * shown elsewhere too. Pressing the button records the click, opens the app store and closes the
 * dialog.
 */
#include "game/dialogs/notices/UpdateReminderAlert.h"

#include <algorithm>

#include "app/DataManager.h"
#include "app/records/AppInfo.h"
#include "ui-lib/services/VTAppHelper.h"
#include "ui/Widgets.h"
#include "ui/layout/GridNode.h"
#include "ui/time/UnitGap.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr LabelStyle kRibbonStyle{
    .size = 90, .outline = {{187, 27, 5}, 4}, .shadow = {{179, 25, 5}, 0, -4}, .fitWidth = 620};
/// Between the reward's caption and its icon, in units.
constexpr float kRewardGap = 30;
constexpr LabelStyle kCaptionStyle{.size = {85, {{Fr | It | De | Es | Ja | Pt | Vi, 80}, {Th, 100}}},
                                   .outline = {{185, 96, 78}, 4},
                                   .shadow = {{185, 96, 78}, 0, -4}};
constexpr LabelStyle kAmountStyle{
    .size = 90, .color = {255, 232, 68}, .outline = {{186, 76, 0}, 4}, .shadow = {{193, 70, 41}, 0, -2}};

}  // namespace

// The number and its unit are separate labels, so the unit alone changes with the language: in the
// Cjk languages it is set at 75 beside a number that stays at 90 in the Latin face.
GridNode* makeUpdateRewardTime() {
    Node* amount = makeText(std::to_string(kUpdateRewardMinutes), kAmountStyle.inFace(Typeface::Latin));
    Node* unit = makeText(dateText("Minutes.Short"), kAmountStyle.sized({90, {{Cjk, 75}, {Vi, 80}}}));
    return GridNode::createWithNodes(unitGap(10), {amount, unit}, {0, perLanguage(0, {{Cjk | Vi, -1}, {Hi, -5}})});
}

UpdateReminderAlert::UpdateReminderAlert()
    : AlertBoard({.backgroundFile = "Alert/UpdateAlert/UpdateAlertBg.webp",
                  .originalScale = 1.1f,
                  .closeFile = "UpdateReminderAlert/button_close.png",
                  .closePosition = {1210, 1520}}) {}

bool UpdateReminderAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Scale);

    place(NodeUtil::createBackgroundNode("Alert/UpdateAlert/UpdateReminderCell.webp"), this, {650, 1180}, 1);
    auto* ribbon = place("UpdateReminderAlert/titleBg.png", this, {6, 1480}, {anchor::kLeft, 2});
    // The title is a child of the ribbon, so its position is counted within the ribbon, and the
    // tilt turns the text alone.
    place(makeLabel("UpdateAlert.title_1", kRibbonStyle), ribbon, {330, perLanguage(145, {{Hi, 130}})})
        ->setRotation(-6);

    auto* info = place(AlertInfoLabel::create(gameText("UpdateAlert.info_1"), units(1200)), this, {650, 715});
    info->setPerfectWidth(units(1080));
    createReward();

    auto* update = makePositiveButton("UpdateAlert.update", [this] { updateMenuItemAction(); });
    place(update, menu_, {650, 200})->setOriginalScale(0.8f);
    return true;
}

void UpdateReminderAlert::createReward() {
    auto* panel = place("UpdateReminderAlert/rewardBg.png", this, {650, 450});
    // Placed before the reward, whose position depends on where this text ends.
    LabelExt* caption = place(makeText(gameText("Common.Reward") + ":", kCaptionStyle), panel, {290, kMid});

    // The reward follows its caption, at least a gap after its end where the caption runs long.
    const float x = perLanguage(490, {{Ru, 510}, {Fr | It | Es | Pt, 560}, {De | Ja | Vi, 530}});
    // The box is not in units, so it is converted before the gap is added. In German, a caption
    // ending at 480 gives 510, and the fixed 530 wins; one ending at 520 gives 550, and the reward
    // moves out to there.
    const float afterCaption = inUnits(caption->getBoundingBox().right()) + kRewardGap;
    place(GridNode::create(units(20), SpriteExt::create("UpdateReminderAlert/rewardIcon.png"), makeUpdateRewardTime()),
          panel, {std::max(x, afterCaption), kMid}, anchor::kLeft);
}

void UpdateReminderAlert::updateMenuItemAction() {
    // Recorded before the store opens, since that takes the player out of the game.
    DataManager::sharedAppInfo()->didClickUpdateVersion();
    VTAppHelper::openAppStore();
    dismiss();
}

}  // namespace plumvale
