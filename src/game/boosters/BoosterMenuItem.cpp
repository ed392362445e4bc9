/*
 * Builds a booster button and keeps its badge in step with the stock. The state is settled once in
 * initWithType: locked beats guide, and guide beats unlimited. After that, a change of stock or of
 * selection goes through updateCountInfo, which clears the badges and puts back the one that
 * applies. The drawing of the badges is left to the subclass through virtual methods, while this
 * class decides when they are called.
 */
#include "game/boosters/BoosterMenuItem.h"

#include "app/DataManager.h"
#include "app/config/DataConfig.h"
#include "app/user/UserData.h"
#include "level/Level.h"
#include "level/boosters/Booster.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

constexpr int kIconZOrder = 10;
constexpr int kMarkZOrder = 20;
constexpr const char* kTimeLabelTimer = "timeLabel";

}  // namespace

bool BoosterMenuItem::isUnlockedBy(const Level& level, BoosterType type) {
    const BoosterCfg* cfg = DataConfig::shareInstance()->getBoosterCfg(type);
    return cfg && level.getLevelType() == LevelType::Main && cfg->getUnlockLevelID() == level.getLevelID();
}

BoosterMenuItem::BoosterMenuItem() = default;
BoosterMenuItem::~BoosterMenuItem() = default;

bool BoosterMenuItem::initWithType(BoosterType type, bool guide) {
    // Must come first: isBoosterLocked reads the type through booster_, which is null until now.
    booster_ = DataManager::currentUser()->getBoosterWithType(type);
    const bool locked = isBoosterLocked();
    // A locked booster is neither free nor unlimited, so the flags that make isFree true are set
    // only on an unlocked one.
    guide_ = guide && !locked;
    unlimited_ = booster_->isUnlimited() && !locked;

    background_ = SpriteExt::create(getBoosterBgSpriteFrameName(locked ? Background::Locked : Background::Normal));
    if (!initWithImage(background_, nullptr)) return false;
    const char* icon = locked ? "BoosterLocked_{0}.png" : "Booster_{0}.png";
    place(getSpriteFrameNamePrefix() + util::Format(icon, toInt(type)), this, kCentered, kIconZOrder);
    setZoomActionEnable(!locked);

    if (guide_) {
        showGuideInfo();
    } else if (unlimited_) {
        showUnlimitedInfo();
    }
    updateCountInfo();
    // The stock can change while the button is on screen, for instance after a purchase. Only the
    // count is refreshed; the guide and unlimited flags stay as they were set above.
    listen(kCustomEvent_UpdatedBooster, [this] { updateCountInfo(); });
    return true;
}

BoosterType BoosterMenuItem::getBoosterType() const {
    return booster_->getType();
}

bool BoosterMenuItem::isBoosterLocked() const {
    return DataManager::currentUser()->isBoosterLocked(getBoosterType());
}

bool BoosterMenuItem::isUsable() const {
    return !isBoosterLocked() && (isFree() || booster_->getCount() > 0);
}

void BoosterMenuItem::setBoosterSelected(bool selected) {
    boosterSelected_ = selected;
    background_->setSpriteFrame(getBoosterBgSpriteFrameName(selected ? Background::Selected : Background::Normal));
    updateCountInfo();
}

void BoosterMenuItem::updateCountInfo() {
    // A free button shows its guide or unlimited information instead of a stock badge, so
    // selecting it changes the background but brings no tick.
    if (isFree()) return;
    // The tick is made on the first selection and from then on only shown or hidden.
    if (boosterSelected_ && !selectedSprite_) {
        selectedSprite_ = place(getSpriteFrameNamePrefix() + "selected.png", this, {265, 50}, kMarkZOrder);
    }
    if (selectedSprite_) selectedSprite_->setVisible(boosterSelected_);

    // Both badges go before one is chosen, so that a count that falls to 0 does not leave its
    // number under the add-more sign.
    hiddenCountLabel();
    hiddenAddMoreSprite();
    if (boosterSelected_) return;
    if (booster_->getCount() > 0) {
        showCountLabel();
    } else if (!isBoosterLocked()) {
        showAddMoreSprite();
    }
}

// A count of 9 keeps full size, 10 to 99 shrink to 0.88, and 100 or more to 0.7.
float BoosterMenuItem::countScale() const {
    const int count = booster_->getCount();
    return count >= 100 ? 0.7f : count >= 10 ? 0.88f : 1;
}

// The timer holds the bare label pointer, so the label must live until the countdown reaches 0 or
// the timer is stopped.
void BoosterMenuItem::runTimeLabel(VTLabelSpriteFrame* label) {
    const auto updateTimeLabel = [this, label] {
        const int seconds = std::max(booster_->getUnlimitedRemainSeconds(), 0);
        label->setString(CommonUtil::secondsFormatting(seconds, true));
        if (seconds == 0) unschedule(kTimeLabelTimer);
    };
    schedule(kTimeLabelTimer, 1, updateTimeLabel);
    // Runs once at once, so the label does not wait for the first tick. It comes after schedule,
    // so that a time already at 0 finds the timer and stops it.
    updateTimeLabel();
}

}  // namespace plumvale
