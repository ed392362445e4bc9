/*
 * Draws one day of the daily bonus from the current user's record. updateInfo is the one entry for
 * a refresh: it compares the cell's day with the record's index and picks the background, title,
 * gifts, collected mark and shine from that. Parts are kept as child nodes and either rebuilt,
 * restyled or hidden on the next refresh, so it can be called repeatedly. The claim burst stands
 * apart and removes itself when it has played.
 */
#include "liveops-ui/dailybonus/DailyBonusCell.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "liveops/bonuses/DailyBonusData.h"
#include "ui/Kit.h"
#include "ui/effects/GameAnimationManager.h"
#include "ui/effects/PlayArmature.h"
#include "ui/layout/GridNode.h"
#include "ui/rewards/RewardNode.h"

namespace plumvale {
namespace {

// Counts up from 1 in drawing order: the shine lies behind the gifts, while the dark overlay
// covers them and the check mark lies over it.
enum CellZ { kBackgroundZ = 1, kTitleZ, kShineZ, kRewardsZ, kOverlayZ, kCheckZ, kBurstZ };

constexpr int kOverlayOpacity = 45;
constexpr float kRewardSpacing = 100;
constexpr float kWideShineScale = 1.35f;

constexpr Color kTodayOutline{67, 149, 31};
constexpr Color kOtherOutline{226, 129, 51};

constexpr LabelStyle kDayTitleStyle{.size = 65, .fitWidth = 400};

DailyBonusData* dailyBonus() {
    return DataManager::currentUser()->getDailyBonusData();
}

}  // namespace

bool DailyBonusCell::init(int day) {
    // Set before updateInfo, as the day also decides whether the cell is wide.
    day_ = day;
    setCascadeOpacity(true);
    updateInfo();
    return true;
}

void DailyBonusCell::updateInfo() {
    DailyBonusData* bonus = dailyBonus();
    const bool available = bonus->checkDailyBonusAvailable();
    const int index = bonus->getDailyBonusIndex();
    // Until the next gift is due, today is the day claimed last.
    const int today = available ? index : std::max(index - 1, 0);

    // With index 4 still to claim, day 4 is today and day 5 tomorrow. Once day 4 is claimed and
    // the index is 5, today is still 4 and tomorrow 5.
    if (day_ == today) {
        updateCellBgSprite(true);
        showToadayTitle();
    } else {
        updateCellBgSprite(false);
        if (day_ == today + 1) {
            showTomorrowTitle();
        } else {
            showDayTitle();
        }
    }
    showReward();
    // Days before the index are the claimed ones, so after a claim today's cell is highlighted and
    // collected at once.
    if (day_ < index) {
        showCollected();
    } else {
        hideCollected();
    }
    // The shine needs an available gift as well: after a claim the index already points at
    // tomorrow's cell, which must not shine yet.
    if (available && day_ == index) {
        showRewardShine();
    } else {
        hiddenRewardShine();
    }
}

std::string DailyBonusCell::backgroundFile(bool highlighted) const {
    // The first number is the width and the second the highlight: a highlighted seventh day gives
    // 2_2, a plain other day 1_1.
    return util::Format("Alert/DailyBonusLayer/DailyBonusCellBg_{0}_{1}.webp", isWide() ? 2 : 1, highlighted ? 2 : 1);
}

void DailyBonusCell::updateCellBgSprite(bool highlighted) {
    if (background_) background_->removeFromParent();
    background_ = place(NodeUtil::createBackgroundNode(backgroundFile(highlighted)), this, {0, 0},
                        {anchor::kBottomLeft, kBackgroundZ});
    // The cell takes its size from the picture, so the background has to come before the parts
    // that are centred in the cell.
    setContentSize(background_->getContentSize());
}

void DailyBonusCell::showToadayTitle() {
    showDayTitle(gameText("Common.Today"), true);
}

void DailyBonusCell::showTomorrowTitle() {
    showDayTitle(gameText("Common.Tomorrow"), false);
}

void DailyBonusCell::showDayTitle() {
    showDayTitle(gameText("DailyBonus.day", day_), false);
}

void DailyBonusCell::showDayTitle(const std::string& text, bool highlighted) {
    const LabelStyle style = kDayTitleStyle.outlined(highlighted ? kTodayOutline : kOtherOutline, 4);
    // The label is made once and later only restyled, so its place is settled here: 433 up on the
    // wide cell and 365 on the others, 10 lower in Hindi.
    if (!titleLabel_) {
        const float lift = perLanguage(isWide() ? 433.f : 365.f, {{lang::Hi, isWide() ? 423.f : 355.f}});
        titleLabel_ = place(makeText(text, style), this, {kMid, lift}, kTitleZ);
        return;
    }
    titleLabel_->setStyle(style);
    titleLabel_->setString(text);
}

void DailyBonusCell::showReward() {
    // The grid is rebuilt on each refresh, and the list of nodes is emptied with it so that
    // getRewardNodes gives just the current ones.
    if (rewardGrid_) rewardGrid_->removeFromParent();
    rewardNodes_.clear();
    NodeList nodes;
    for (const auto& [type, count] : dailyBonus()->getDailyBonusReward(day_)) {
        if (RewardNode* node = RewardNode::createWithType(type, count, true)) {
            rewardNodes_.emplace_back(node);
            nodes.push_back(node);
        }
    }
    rewardGrid_ = GridNode::createWithNodes(units(kRewardSpacing), nodes);
    place(rewardGrid_, this, {kMid, kMid - (isWide() ? 5 : 10)}, kRewardsZ);
}

void DailyBonusCell::showCollected() {
    if (!darkOverlay_) {
        // Made on first use from the highlighted background, tinted black, so the shade has the
        // cell's own shape.
        darkOverlay_ = place(NodeUtil::createBackgroundNode(backgroundFile(true)), this, kCentered, kOverlayZ);
        darkOverlay_->setCascadeColor(true);
        darkOverlay_->setColor(color::kBlack);
        darkOverlay_->setOpacity(kOverlayOpacity);
        checkMark_ = place("DailyBonusLayer/collected.png", this, kCentered, kCheckZ);
    }
    darkOverlay_->setVisible(true);
    checkMark_->setVisible(true);
}

void DailyBonusCell::hideCollected() {
    // The check mark is made together with the overlay, so testing one is enough for both.
    if (!darkOverlay_) return;
    darkOverlay_->setVisible(false);
    checkMark_->setVisible(false);
}

bool DailyBonusCell::isCollectedShown() const {
    return checkMark_ && checkMark_->isVisible();
}

void DailyBonusCell::showRewardShine() {
    if (!shine_) {
        shine_ = playArmature(GameAnimationType::DailyBonusGiftShine, "Effect_DailyBonusGiftShine", true);
        // Without the armature the cell simply goes without a shine, and isShining stays false.
        if (!shine_) return;
        place(shine_, this, {kMid, isWide() ? 235 : 165}, kShineZ);
        if (isWide()) shine_->setScale(kWideShineScale);
    }
    shine_->setVisible(true);
}

void DailyBonusCell::hiddenRewardShine() {
    // Removed instead of hidden, and the pointer is cleared, because isShining goes by the pointer
    // alone.
    if (shine_) std::exchange(shine_, nullptr)->removeFromParent();
}

void DailyBonusCell::showClaimRewardParticle() {
    Skeleton* burst =
        GameAnimationManager::getInstance()->createSpineAnimationWithType(SpineAnimationType::ClaimReward);
    if (!burst) return;
    place(burst, this, {kMid, kMid - (isWide() ? 5 : 10)}, kBurstZ);
    burst->setAnimation("Effect_ClaimReward", false);
    // Holds just the burst and not the cell. The burst goes to the cache before it leaves its
    // parent, ready for another claim.
    burst->setCompletionListener([burst](const std::string&) {
        GameAnimationManager::getInstance()->addSpineAnimationToCache(burst, SpineAnimationType::ClaimReward);
        burst->removeFromParent();
    });
}

}  // namespace plumvale
