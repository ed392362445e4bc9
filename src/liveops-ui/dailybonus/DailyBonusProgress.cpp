/*
 * Draws the month's claims as a fill that stretches to the right, with the monthly gifts standing
 * along it. init builds the fill, the gift buttons and the collected marks, then updateProgress
 * and updateGiftState set them from the daily bonus data; the two are separate, so a caller that
 * needs both must call both. A tap on a gift opens or closes a single preview, whose tag remembers
 * the gift day. The dialog also borrows from the bar the place where the claim's light lands and
 * the box that replaces a gift.
 */
#include "liveops-ui/dailybonus/DailyBonusProgress.h"

#include "app/DataManager.h"
#include "app/config/DataConfig.h"
#include "app/user/UserData.h"
#include "liveops/bonuses/DailyBonusData.h"
#include "liveops/common/RewardLists.h"
#include "ui/Kit.h"
#include "ui/effects/GameAnimationManager.h"
#include "ui/pictures/Scale9SpriteExt.h"
#include "ui/tips/TipNode.h"

namespace plumvale {
namespace {

// Kept in ascending order: targetFillWidth walks it to find the gift before and the gift after a
// count, and boxOf turns the position into a box number.
constexpr int kGiftDays[] = {kMonthlyGift_Day1, kMonthlyGift_Day2, kMonthlyGift_Day3, kMonthlyGift_Day4};
constexpr int kClaimsPerMonth = kMonthlyGift_Day4;

// In units.
constexpr float kBarWidth = 1300;
constexpr float kBarHeight = 93;
constexpr float kFillHeight = 60;
constexpr float kFillLeft = 14;
// A started month never shows a narrower fill than this, even on its first claim.
constexpr float kShortestFill = 80;
/// The fill starts this far past the gift before.
constexpr float kPastGift = 20;
constexpr float kGiftY = 60;
constexpr float kCollectedY = 45;
constexpr float kPreviewBelowGift = 65;
constexpr float kBoxAboveGift = 100;
constexpr int kPreviewWidth = 1300;
constexpr int kPreviewZ = 1000;

constexpr float kFillSeconds = 0.3f;

DailyBonusData* dailyBonus() {
    return DataManager::currentUser()->getDailyBonusData();
}

/// 1 to 4 for the month's gifts.
int boxOf(int giftDay) {
    const auto found = std::ranges::find(kGiftDays, giftDay);
    // The third gift has index 2 and gives box 3; a day that is not in the list falls back to box
    // 1.
    return found == std::end(kGiftDays) ? 1 : static_cast<int>(found - std::begin(kGiftDays)) + 1;
}

}  // namespace

bool DailyBonusProgress::init() {
    setCascadeOpacity(true);
    auto* background =
        Scale9SpriteExt::createStretched("DailyBonusLayer/progressBg.png", unitSize(kBarWidth, kBarHeight));
    setContentSize(background->getContentSize());
    place(background, this);
    // Anchored at its left edge, so a change of width moves only the right end.
    // getProgressPosition counts on this.
    fill_ = place(Scale9SpriteExt::createStretched("DailyBonusLayer/progress.png", unitSize(0, kFillHeight)), this,
                  {kFillLeft, kMid}, anchor::kLeft);

    menu_ = place(Menu::create(), this, {0, 0}, anchor::kBottomLeft);
    // The menu covers the bar exactly, so a gift's position in the menu is also its position on
    // the bar; the preview and the box are placed by it.
    menu_->setContentSize(getContentSize());
    for (const int day : kGiftDays) {
        auto* gift = MenuItemSpriteExt::create(util::Format("DailyBonusLayer/gift{0}.png", day),
                                               withClick([this](MenuItem* sender) { onGiftTouch(sender); }));
        // The day travels in the tag, which is how onGiftTouch knows which gift was tapped.
        gift->setTag(day);
        place(util::Format("DailyBonusLayer/{0}.png", day), gift, {kMid - 10, 40});
        giftButtons_[day] = place(gift, menu_, {giftX(day), kGiftY});
        collectedMarks_[day] = place("DailyBonusLayer/giftCollected.png", this, {giftX(day), kCollectedY});
    }
    // Comes after the loop, because targetFillWidth looks up the gift buttons and measures them.
    updateProgress(false);
    updateGiftState();
    return true;
}

float DailyBonusProgress::giftX(int giftDay) const {
    // Whole units, as the bar was first measured.
    return static_cast<float>(giftDay * kFillWidth / kClaimsPerMonth - 30);
}

float DailyBonusProgress::targetFillWidth(int claims) const {
    if (claims == 0) return 0;
    int before = 0;
    for (const int gift : kGiftDays) {
        // Gifts already passed only move the start of the stretch; the first gift at or beyond the
        // count ends the search.
        if (gift < claims || !giftButtons_.contains(gift)) {
            before = gift;
            continue;
        }
        // A claim that reaches a gift ends the fill at that gift's middle, and the last gift fills
        // the whole bar.
        if (claims == gift) return gift == kClaimsPerMonth ? kFillWidth : giftX(gift);
        // On the claim before a gift, the fill reaches that gift's left edge.
        const float left = std::trunc(std::max(before == 0 ? 0 : std::trunc(giftX(before) + kPastGift), kShortestFill));
        const float right = giftX(gift) - inUnits(giftButtons_.at(gift)->width()) / 2;
        // Shares the stretch evenly over the claims between two gifts. For 10 claims, between
        // gifts 8 and 15, left is 308 + 20 = 328; with a button 100 units wide, right is 605 - 50
        // = 555, and the fill is 328 + 227 * 2 / 6, about 404. The gift's own claim has returned
        // above, so the 14th is 6 / 6 and lands on right.
        return left + (right - left) * static_cast<float>(claims - before) / static_cast<float>(gift - before - 1);
    }
    return 0;
}

void DailyBonusProgress::updateProgress(bool animated) {
    // A resize still running would go on overwriting the size set below.
    fill_->stopAllActions();
    const int claims = dailyBonus()->getMonthlyBonusDay();
    const Size size = claims == 0 ? unitSize(0, kFillHeight)
                                  : unitSize(std::max(targetFillWidth(claims), kShortestFill), kFillHeight);
    if (animated && claims != 0) {
        fill_->run(act::sineIn(act::resizeTo(kFillSeconds, size)));
    } else {
        fill_->setContentSize(size);
    }
}

void DailyBonusProgress::updateGiftState() {
    const int claims = dailyBonus()->getMonthlyBonusDay();
    for (const int day : kGiftDays) {
        // The two tests are opposites, so exactly one of the gift and its mark shows. The gift
        // gives way on the very claim that reaches it.
        giftButtons_[day]->setVisible(claims < day);
        collectedMarks_[day]->setVisible(claims >= day);
    }
}

void DailyBonusProgress::setGiftsEnabled(bool enabled) {
    menu_->setEnabled(enabled);
}

void DailyBonusProgress::onGiftTouch(MenuItem* gift) {
    showRewardPreview(gift->getTag());
}

void DailyBonusProgress::showRewardPreview(int giftDay) {
    if (preview_) {
        // The tag is read before hiding, which clears preview_.
        const bool same = preview_->getTag() == giftDay;
        hideRewardPreview();
        // A second tap closes it.
        if (same) return;
    }
    // For the gift of day 15 after 10 claims this is 5. Reached gifts are hidden, so a tap always
    // comes with at least one claim left.
    const int claimsLeft = giftDay - dailyBonus()->getMonthlyBonusDay();
    const RewardList rewards = toRewardList(DataConfig::shareInstance()->getMonthlyBonusReward(giftDay));
    preview_ = TipNode::createWithRewards(rewards, gameText("MonthlyBonus.info", claimsLeft), DirectionType::Up,
                                          kPreviewWidth);
    if (!preview_) return;
    // The day goes in as the tag, for the second tap's check and for getPreviewGiftDay.
    addChild(preview_, kPreviewZ, giftDay);
    const MenuItemSpriteExt* gift = giftButtons_.at(giftDay);
    preview_->showAction(gift->getPosition() - units(0, kPreviewBelowGift));
}

void DailyBonusProgress::hideRewardPreview() {
    // The pointer is cleared before the tip plays its exit, so a closing tip no longer counts as
    // open and a repeated call does nothing.
    if (preview_) std::exchange(preview_, nullptr)->hiddenAction();
}

int DailyBonusProgress::getPreviewGiftDay() const {
    return preview_ ? preview_->getTag() : 0;
}

Skeleton* DailyBonusProgress::getGiftAnimation(int giftDay) {
    Skeleton* box = GameAnimationManager::getInstance()->createMonthlyBonusSpineAnimation(boxOf(giftDay));
    // Returns before the gift's button is touched, so without a box the gift stays on the bar.
    if (!box) return nullptr;
    addChild(box);
    if (const auto gift = giftButtons_.find(giftDay); gift != giftButtons_.end()) {
        box->setPosition(gift->second->getPosition() + units(0, kBoxAboveGift));
        gift->second->setVisible(false);
    }
    return box;
}

Vec2 DailyBonusProgress::getProgressPosition() const {
    const Vec2 end = fill_->getPosition() + Vec2(fill_->width(), 0);
    // The bar is placed by its middle, so half its width is taken off to reach its left edge. With
    // the bar at x 1000 and 1300 wide, a fill starting at 14 and 404 wide ends at 1000 - 650 + 14
    // + 404 = 768.
    return {getPosition().x - width() / 2 + end.x, getPosition().y};
}

bool DailyBonusProgress::isOnGift(Vec2 point) const {
    return std::ranges::any_of(giftButtons_, [point](const auto& gift) {
        const MenuItemSpriteExt* button = gift.second;
        // Hidden gifts do not count, so a touch where a collected gift stood still closes an open
        // preview.
        return button->isVisible() && Rect({}, button->getContentSize()).contains(button->toLocal(point));
    });
}

float DailyBonusProgress::getFillWidth() const {
    return inUnits(fill_->width());
}

MenuItemSpriteExt* DailyBonusProgress::getGiftButton(int giftDay) const {
    const auto found = giftButtons_.find(giftDay);
    return found == giftButtons_.end() ? nullptr : found->second;
}

SpriteExt* DailyBonusProgress::getCollectedMark(int giftDay) const {
    const auto found = collectedMarks_.find(giftDay);
    return found == collectedMarks_.end() ? nullptr : found->second;
}

}  // namespace plumvale
