/*
 * Lets the player pick one to five stars and then sends them on according to the choice. A tap on
 * a star goes through starMenuItemAction, which stores rating_, relights the row, swaps the
 * comment and refreshes the rate button. The button stays disabled while rating_ is zero, so
 * rateMenuItemAction runs with a rating of 1 to 5. Both ways out, rating and closing, send an
 * analytics event and update the shared RateData before the alert goes.
 */
#include "settings/rating/GoogleRateAlert.h"

#include "app/DataManager.h"
#include "app/records/RateData.h"
#include "app/user/UserData.h"
#include "platform/analytics/TAManager.h"
#include "platform/analytics/TANames.h"
#include "settings/rating/GoogleFeedbackAlert.h"
#include "ui-lib/services/VTAppHelper.h"
#include "ui/Kit.h"
#include "ui/layout/GridNode.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr int kBestRating = 5;
// The highest rating whose reaction is drawn in kUnhappy: 1 and 2 use that colour, 3 to 5 use
// kHappy.
constexpr int kBestUnhappyRating = 2;
constexpr Color kHappy{19, 169, 143};
constexpr Color kUnhappy{248, 57, 161};
constexpr Spot kCommentSpot{kMid, 600};

constexpr LabelStyle kDigitStyle{
    .size = 100, .typeface = Typeface::Latin, .color = {247, 236, 255}, .outline = {{146, 131, 169}, 6}};
constexpr LabelStyle kRequestStyle{
    .size = {85, {{Ja, 80}, {Th, 105}}}, .color = kInfoLabelColor4B, .fitBox = {1150, 300}, .lineSpacing = -4};
constexpr LabelStyle kReactionStyle{.size = {90, {{Chinese | Ko | Vi, 85}, {Ja, 80}, {Th, 105}}}, .fitWidth = 1000};
constexpr LabelStyle kRateStyle{.size = {120, {{Cjk | Vi | Tr | Th, 110}}},
                                .lineSpacing = {0, {{De | Fr | Vi | Th, -40}, {Tr, -20}}}};
constexpr PerLanguage kRateWidth{850, {{De | Fr, 700}, {Vi, 650}, {Tr, 800}, {Th, 750}}};
constexpr PerLanguage kRateLift{2, {{Zht | Ja | Vi, 1}, {Id, -2}}};

}  // namespace

GoogleRateAlert::GoogleRateAlert(GoogleRateSource source)
    : AlertBoard({.backgroundFile = "AlertBg/AlertBg_12.webp",
                  .closeFile = "GoogleRateAlert/button_close.png",
                  .closePosition = {1440, 1840}}),
      source_(source) {}

bool GoogleRateAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Scale);
    // Stars must be made in ascending order, because starMenuItemAction takes stars_[i] to be star
    // i + 1.
    for (int number = 1; number <= kBestRating; ++number) createStar(number);
    comment_ = place(makeLabel("GoogleRate.info", kRequestStyle), this, kCommentSpot);

    rateButton_ = MenuItemSpriteExt::createWithScale9Sprite(
        "GoogleRateAlert/buttonBg_1.png", "GoogleRateAlert/buttonBg_2.png", "GoogleRateAlert/buttonBg_3.png",
        units(1000), withClick([this] { rateMenuItemAction(); }));
    place(rateButton_, menu_, {kMid, 250});
    // Gives the button its first title and its disabled state, as no star is chosen yet.
    updateRateButton();
    return true;
}

void GoogleRateAlert::createStar(int number) {
    MenuItem* dark = MenuItemSpriteExt::create("GoogleRateAlert/star_1.png", nullptr);
    place(makeText(std::to_string(number), kDigitStyle), dark);
    MenuItem* lit = MenuItemSpriteExt::create("GoogleRateAlert/star_2.png", nullptr);
    auto* star = MenuItemToggle::create({dark, lit}, withClick([this, number] { starMenuItemAction(number); }));
    // Star 3 sits in the middle and the others 230 apart: star 1 is at kMid - 460 and star 5 at
    // kMid + 460.
    stars_.push_back(place(star, menu_, {kMid + (number - 3) * 230, 870}));
}

void GoogleRateAlert::starMenuItemAction(int rating) {
    rating_ = rating;
    // Sets every star from the rating alone, whatever it showed before. A rating of 3 lights
    // indexes 0 to 2 and darkens 3 and 4, so a lower choice also takes stars back.
    for (int i = 0; i < kBestRating; ++i) stars_[i]->setSelectedIndex(i < rating ? 1 : 0);

    Node* face = SpriteExt::create(formatText("GoogleRateAlert/emoji_%d.png", rating));
    Node* words = makeLabel(formatText("GoogleRate.star_%d", rating),
                            kReactionStyle.colored(rating > kBestUnhappyRating ? kHappy : kUnhappy));
    // comment_ is the only handle on the old node, so it has to be removed before the pointer is
    // replaced.
    comment_->removeFromParent();
    comment_ = place(GridNode::create(units(20), face, words), this, kCommentSpot);
    updateRateButton();
}

// Run after each change of rating_. The title is made anew each time because its outline and
// shadow depend on whether the button is enabled, and its text on whether the rating is the best
// one.
void GoogleRateAlert::updateRateButton() {
    const bool ready = rating_ > 0;
    rateButton_->setEnabled(ready);
    const LabelStyle style = kRateStyle.outlined(ready ? kGreenItemTitleOutlineColor : kDisableTitleOutlineColor, 6)
                                 .shadowed(ready ? kGreenItemTitleShadowColor : kDisableTitleShadowColor, 0, -6)
                                 .fitted(kRateWidth.current());
    // Null on the first call, from createView, when there is no title to take away.
    if (rateTitle_) rateTitle_->removeFromParent();
    rateTitle_ = place(makeLabel(rating_ == kBestRating ? "GoogleRate.rate_2" : "GoogleRate.rate_1", style),
                       rateButton_, {kMid, kMid + kRateLift.current()});
}

void GoogleRateAlert::rateMenuItemAction() {
    event(rating_);
    // Any rating counts as rated here, including a low one that leads to the questionnaire and not
    // to the store.
    DataManager::sharedRateData()->rate();
    if (rating_ == kBestRating) {
        VTAppHelper::showStoreRate();
        return dismiss(false);
    }
    // The next alert goes into the same parent, which is read before this one starts to leave. It
    // comes in from the right as this one goes out to the left.
    GoogleFeedbackAlert::create(source_)->showInNode(getParent(), Animation::Right);
    dismiss(Animation::Left);
}

void GoogleRateAlert::dismissAlert() {
    // Zero stands for closing without rating. It is sent even if stars were picked, so a choice
    // that was never confirmed is not reported.
    event(0);
    DataManager::sharedRateData()->remindLater();
    dismiss(Animation::Scale);
}

void GoogleRateAlert::event(int rating) const {
    std::map<std::string, std::string> parameters{
        {ta_parameter::kUserLevel, std::to_string(DataManager::currentUser()->getCurrentLevelID())},
        {"prompted_count", std::to_string(DataManager::sharedRateData()->getPromptedCount())},
        {"rating", std::to_string(rating)}};
    // With no known source the parameter is left out altogether.
    if (source_ != GoogleRateSource::None)
        parameters["rating_source"] = source_ == GoogleRateSource::Map ? "Map" : "Auto";
    TAManager::event(ta_event::kGoogleRate, parameters);
}

}  // namespace plumvale
