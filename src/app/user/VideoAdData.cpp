#include "app/user/VideoAdData.h"

#include <algorithm>
#include <cmath>

#include "app/DataManager.h"
#include "app/config/DataConfig.h"
#include "app/user/AdData.h"
#include "app/user/UserData.h"
#include "app/user/VideoPlacements.h"
#include "core/events/VTEventCenter.h"
#include "liveops/Reward.h"
#include "liveops/bonuses/VideoSpinReward.h"
#include "liveops/common/Lookup.h"
#include "platform/analytics/TAManager.h"
#include "platform/remote/FirebaseConfig.h"

namespace plumvale {
namespace {

/// Codes counts as a dictionary whose keys are the enumerators in decimal. A key that is no whole number is left out,
/// and a count that is no whole number from 0 to `kMostCount` taken to the nearer, each as damage.
template <class Enum>
void codeCounts(Fields& fields, Fields::Key key, std::map<Enum, int>& counts) {
    if (!fields.isReading()) {
        VTDictionary saved;
        for (const auto& [kind, count] : counts) saved.setValueForKey(count, std::to_string(static_cast<int>(kind)));
        if (!saved.empty()) fields.coder()->encodeDictionaryForKey(&saved, key);
    } else if (const VTDictionary* saved = fields.coder()->decodeDictionaryForKey(key)) {
        counts.clear();
        const auto numbers = saved->eachNumber();
        bool isWhole = std::ssize(numbers) == saved->count();
        for (const auto& [kind, count] : numbers) {
            const std::optional<int> number = wholeNumber(kind);
            const double held = count->doubleValue();
            const double taken = std::clamp(std::trunc(held), 0.0, static_cast<double>(kMostCount));
            isWhole = isWhole && number && taken == held;
            if (number) counts[static_cast<Enum>(*number)] = static_cast<int>(taken);
        }
        if (!isWhole) fields.coder()->noteDamage(key, "holds a count that the game does not keep");
    }
}

/// Whether the key holds a number that `accepts`, or nothing, as a save from before the key: one of another kind does
/// not.
template <class Accepts>
bool holdsNumber(const VTCoder& coder, std::string_view key, Accepts accepts) {
    const Object* saved = coder.getEncodeDic()->objectForKey(key);
    return !saved || (valueKindOf(saved) == ValueKind::Number && accepts(*static_cast<const VTNumber*>(saved)));
}

/// Whether the day's count and its last video read as the game writes them.
bool isDayWhole(const VTCoder& coder) {
    return holdsNumber(coder, "2", [](const VTNumber& time) { return time.doubleValue() <= kLatestTime; }) &&
           holdsNumber(coder, "3", [](const VTNumber& count) {
               return count.isWhole() && count.doubleValue() >= 0 && count.doubleValue() <= kMostCount;
           });
}

/// What the wheel pays where the configuration has no jackpot.
RewardList fallbackJackpot() {
    return {Reward::create(RewardType::Coins, 100), Reward::create(RewardType::UnlimitedLives, 60)};
}

/// A saved jackpot as the log tells what it reads as: `{"1": 200, "31": 1}`.
std::string describeJackpot(const RewardCounts& jackpot) {
    std::string text;
    for (const auto& [type, count] : jackpot)
        text += (text.empty() ? "" : ", ") + ("\"" + std::to_string(static_cast<int>(type)) + "\": ") +
                std::to_string(count);
    return "{" + text + "}";
}

/// A saved jackpot holds only what a drawn one may pay, so that a damaged one pays no more.
void keepDrawable(const VTCoder& coder, Fields::Key key, RewardCounts& jackpot) {
    RewardList configured = DataConfig::shareInstance()->getJackpot();
    if (configured.empty()) configured = fallbackJackpot();
    if (!holdToDrawn(jackpot, configured))
        coder.noteDamage(key, "holds a jackpot that the wheel does not pay", describeJackpot(jackpot));
}

}  // namespace

VideoAdData::VideoAdData(VideoAdType type) : type_(type) {
    init();
    updateConfig();
    remoteUpdates_ = VTEventCenter::subscribe(kFirebaseConfigCallbackEventDidUpdate, [this] { updateConfig(); });
}

void VideoAdData::init() {
    updateConfig(placementOf(type_).rules);
}

void VideoAdData::updateConfig() {
    if (!FirebaseConfig::isUpdated()) return;
    const VideoPlacement placement = placementOf(type_);
    if (placement.limitKey) watchLimited_ = FirebaseConfig::getIntForKey(placement.limitKey);
    if (placement.coolDownKey) watchCD_ = FirebaseConfig::getIntForKey(placement.coolDownKey);
    if (placement.rulesKey) updateConfig(FirebaseConfig::getStringForKey(placement.rulesKey));
}

void VideoAdData::updateConfig(const std::string& text) {
    const std::vector<std::string> pieces = VTString::componentsSeparatedByStringV(text, ",");
    if (pieces.size() > 0) watchLimited_ = VTString::intValue(pieces[0]);
    if (pieces.size() > 1) watchCD_ = VTString::intValue(pieces[1]);
    if (pieces.size() > 2) unlockLevel_ = VTString::intValue(pieces[2]);
}

bool VideoAdData::isActive() const {
    return DataManager::currentUser()->getCurrentLevelID() > unlockLevel_;
}

bool VideoAdData::canWatchVideoAd() {
    if (!DataManager::currentUser()->getAdData()->isAdEnabled()) return false;
    checkResetVideoAdsCount();
    return isActive() && getVideoAdsRemainCount() > 0 && getVideoAdsRemainSeconds() == 0;
}

int VideoAdData::getVideoAdsRemainCount() const {
    return std::max(0, watchLimited_ - watchCount_);
}

int VideoAdData::getVideoAdsRemainSeconds() {
    if (lastWatchTime_ <= 0) return 0;
    // When the clock has been set back, the cool-down starts again.
    const double now = deviceNow();
    assign(lastWatchTime_, std::min(lastWatchTime_, now));
    return std::max(0, wholeSeconds(watchCD_ - (now - lastWatchTime_)));
}

int VideoAdData::getVideoAdsResetRemainSeconds() const {
    return isResetDue() ? 0 : kSecondsPerDay - secondsIntoDay(deviceNow());
}

void VideoAdData::didWatchCompleted() {
    checkResetVideoAdsCount();
    countVideo(deviceNow());
}

void VideoAdData::countVideo(double time) {
    ++watchCount_;
    lastWatchTime_ = time;
    dataChanged();
}

bool VideoAdData::isResetDue() const {
    if (lastWatchTime_ <= 0 || isToday(lastWatchTime_)) return false;
    const double now = deviceNow();
    return lastWatchTime_ < now || isFarAhead(lastWatchTime_, now);
}

void VideoAdData::checkResetVideoAdsCount() {
    if (isResetDue()) resetVideoAdsCount();
}

void VideoAdData::resetVideoAdsCount() {
    watchCount_ = 0;
    lastWatchTime_ = kNoTime;
    dataChanged();
}

void VideoAdData::spendTheDay() {
    watchCount_ = std::max(watchCount_, watchLimited_);
    lastWatchTime_ = deviceNow();
    dataChanged();
}

void VideoAdData::code(Fields& fields) {
    const bool isWhole = !fields.isReading() || isDayWhole(*fields.coder());
    fields.always("2", lastWatchTime_);
    // Taken where it stands, a last video that a damaged copy holds far from now would give the day's videos again.
    fields.doubtFarFromNow("2", lastWatchTime_);
    fields.count("3", watchCount_);
    // Taken to zero, a count that does not read would give the day's videos again.
    if (!isWhole) spendTheDay();
}

void SpinVideoAdData::initJackpotProgress() {
    jackpotProgress_ = getWatchCount() % kVideoSpinJackpotCount;
    // A round that ends with the day's last video stays on show as complete.
    if (jackpotProgress_ == 0 && getWatchCount() > 0 && getWatchCount() >= getWatchLimited()) {
        jackpotProgress_ = kVideoSpinJackpotCount;
    }
}

const RewardList& SpinVideoAdData::getJackpotRewards() {
    if (!jackpotRewards_.empty()) return jackpotRewards_;
    jackpotRewards_ = DataConfig::shareInstance()->getJackpotRewards();
    if (jackpotRewards_.empty()) jackpotRewards_ = fallbackJackpot();
    dataChanged();
    return jackpotRewards_;
}

void SpinVideoAdData::didClaimJackpotReward() {
    clearJackpotVideoAd();
    if (getWatchCount() >= getWatchLimited()) return;
    jackpotProgress_ = 0;
    autoPopJackpot_ = true;
    dataChanged();
}

bool SpinVideoAdData::checkAutoPop() const {
    constexpr int kQuietSeconds = 30 * kSecondsPerMinute;
    if (autoPopTime_ <= 0) return true;
    if (deviceNow() - autoPopTime_ <= kQuietSeconds) return false;
    if (!isToday(autoPopTime_)) return true;
    // Again on the same day only for a player who took the last offer.
    return getWatchCount() > 0 && getLastWatchTime() > autoPopTime_ && deviceNow() - getLastWatchTime() > kQuietSeconds;
}

int SpinVideoAdData::getVideoAdsRemainCount() const {
    return std::max(VideoAdData::getVideoAdsRemainCount(), kVideoSpinJackpotCount - jackpotProgress_);
}

void SpinVideoAdData::didWatchCompleted() {
    // A jackpot video belongs to the day on which it began, so that midnight cannot take the jackpot away.
    if (jackpotVideoAd_) {
        countVideo(videoAdStartTime_);
    } else {
        VideoAdData::didWatchCompleted();
    }
    ++jackpotProgress_;
}

void SpinVideoAdData::spendTheDay() {
    VideoAdData::spendTheDay();
    initJackpotProgress();
}

void SpinVideoAdData::resetVideoAdsCount() {
    VideoAdData::resetVideoAdsCount();
    jackpotProgress_ = 0;
    autoPopJackpot_ = true;
}

std::optional<int> SpinVideoAdData::getOwedSegment() const {
    // A slot that the configuration no longer fills, or that a damaged save names, owes nothing.
    if (owedSlot_ < 1 || !DataConfig::shareInstance()->getVideoSpinReward(owedSlot_)) return std::nullopt;
    return owedSlot_ - 1;
}

void SpinVideoAdData::code(Fields& fields) {
    VideoAdData::code(fields);
    RewardCounts jackpot;
    for (const Reward* reward : jackpotRewards_) jackpot[reward->getType()] += reward->getCount();
    codeCounts(fields, "5", jackpot);
    fields.positive("a", autoPopTime_);
    fields.doubtFarFromNow("a", autoPopTime_);
    fields.value("c", autoPopJackpot_);
    // A slot that the wheel lacks owes nothing: taken to the nearest, it would pay a prize that no video won.
    const auto isSlot = [](int slot) { return slot >= 0 && slot <= VideoSpinReward::kSlotCount; };
    const bool isOwedWhole = !fields.isReading() || holdsNumber(*fields.coder(), "o", [&](const VTNumber& slot) {
        return slot.isInt() && isSlot(slot.intValue());
    });
    fields.known("o", owedSlot_, isSlot, 0, 0);
    if (!fields.isReading()) return;
    // Nor does one that does not read, whose video, never counted, is not given again.
    if (!isOwedWhole) {
        owedSlot_ = 0;
        spendTheDay();
    }

    keepDrawable(*fields.coder(), "5", jackpot);
    jackpotRewards_.clear();
    for (const auto& [type, count] : jackpot) jackpotRewards_.push_back(Reward::create(type, count));
    initJackpotProgress();
}

void PlayOnVideoAdData::videoWatchCompleted(TAVideoAdScene scene) {
    if (scene == TAVideoAdScene::PlayOnFirst) didWatchCompleted();
    const int count = ++watchCounts_[scene];
    dataChanged();
    TAManager::videoAdCompleted(TAEventVideoAd::create(scene, count));
}

void PlayOnVideoAdData::resetVideoAdsCount() {
    VideoAdData::resetVideoAdsCount();
    watchCounts_.clear();
}

void PlayOnVideoAdData::code(Fields& fields) {
    VideoAdData::code(fields);
    codeCounts(fields, "b", watchCounts_);
}

}  // namespace plumvale
