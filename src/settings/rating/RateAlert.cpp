/*
 * Runs a rating prompt of two pages, each a separate RateAlert whose ratePage_ flag decides what
 * createView builds. "Good" on the question page opens the second page, and "Bad" ends the matter
 * with decline. On the second page "Rate" opens the store, and "Later" does the same as closing.
 * Each button reports its name with the player's level.
 */
#include "settings/rating/RateAlert.h"

#include "app/DataManager.h"
#include "app/records/RateData.h"
#include "app/user/UserData.h"
#include "platform/analytics/TAManager.h"
#include "platform/analytics/TANames.h"
#include "ui-lib/services/VTAppHelper.h"
#include "ui/Widgets.h"

namespace plumvale {
namespace {

constexpr LabelStyle kPleaStyle{.size = 70, .outline = {{146, 24, 24}, 4}, .fitWidth = 1110};

void report(const char* button) {
    TAManager::event(ta_event::kRate,
                     {{ta_parameter::kUserLevel, std::to_string(DataManager::currentUser()->getCurrentLevelID())},
                      {"button", button}});
}

}  // namespace

bool RateAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Scale);
    ratePage_ ? createRatePage() : createQuestionPage();
    return true;
}

// Makes the panel that a page's text is placed on, shifted sideways from the middle by offset. The
// cached texture is dropped only after the node has been made from the file.
Node* RateAlert::placeCell(const std::string& file, float offset) {
    Node* cell = place(NodeUtil::createBackgroundNode(file), this, {kMid + offset, 710});
    cell->setCascadeOpacity(true);
    ResourceManager::removeTextureForKey(file);
    return cell;
}

void RateAlert::createQuestionPage() {
    updateAlertTitleLabel(gameText("Rate.title_1"));
    auto* question = AlertInfoLabel::create(gameText("Rate.info_1"), units(perLanguage(800, {{lang::Ru, 1000}})));
    place(question, placeCell("Alert/RateAlertCellBg_1.webp", -30), {870, 340})->setScale(0.9f);
    place(makeNegativeButton(
              "Rate.bad", [this] { badMenuItemAction(); }, "RateAlert/icon_bad.png"),
          menu_, {kMid - 340, 230});
    place(makePositiveButton(
              "Rate.good", [this] { goodMenuItemAction(); }, "RateAlert/icon_good.png"),
          menu_, {kMid + 340, 230});
}

void RateAlert::createRatePage() {
    updateAlertTitleLabel(gameText("Rate.title_2"));
    place(makeLabel("Rate.info_2", kPleaStyle), placeCell("Alert/RateAlertCellBg_2.webp", 0), {kMid, 70});
    place(makeNegativeButton("Common.Later", [this] { laterMenuItemAction(); }), menu_, {kMid - 340, 230});
    place(makePositiveButton("Rate.rate", [this] { rateMenuItemAction(); }), menu_, {kMid + 340, 230});
}

void RateAlert::badMenuItemAction() {
    DataManager::sharedRateData()->decline();
    report("Bad");
    dismiss(Animation::Scale);
}

// Leaves RateData untouched, as the answer is not final yet: the second page records rate or
// remindLater. That page is shown in this alert's parent, so it is created before this one is
// dismissed.
void RateAlert::goodMenuItemAction() {
    report("Good");
    create(source_, true)->showInNode(getParent(), Animation::Right);
    dismiss(Animation::Left);
}

void RateAlert::laterMenuItemAction() {
    // Shares the postponing with a plain close. The report is sent here and not in dismissAlert,
    // so closing without the button sends no event.
    dismissAlert();
    report("Later");
}

void RateAlert::rateMenuItemAction() {
    // Recorded when the button is pressed, before the store opens, so it does not depend on what
    // the player does there.
    DataManager::sharedRateData()->rate();
    report("Rate");
    VTAppHelper::showStoreRate();
    dismiss(Animation::Scale);
}

void RateAlert::dismissAlert() {
    DataManager::sharedRateData()->remindLater();
    dismiss(Animation::Scale);
}

}  // namespace plumvale
