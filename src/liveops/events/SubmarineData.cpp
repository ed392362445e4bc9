#include "liveops/events/SubmarineData.h"

#include <algorithm>

#include "app/DataManager.h"
#include "app/config/DataConfig.h"
#include "app/records/AppInfo.h"
#include "app/save/FileConfig.h"
#include "app/user/UserData.h"
#include "core/events/VTEventCenter.h"
#include "liveops/common/EventWeek.h"
#include "liveops/common/Player.h"
#include "liveops/common/SavedDomains.h"
#include "platform/analytics/TAEvents.h"
#include "platform/analytics/TAManager.h"
#include "platform/remote/FirebaseConfig.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_BeginDate[] = "1";
constexpr char kCoderKey_EndDate[] = "2";
constexpr char kCoderKey_AutoShowTime[] = "3";
constexpr char kCoderKey_CurrentStage[] = "4";
constexpr char kCoderKey_Finished[] = "5";
constexpr char kCoderKey_VideoWatchTime[] = "6";

}  // namespace

SubmarineData::SubmarineData()
    : Coded(FileConfig::kDataFileName_Submarine),
      remoteUpdates_(VTEventCenter::subscribe(kFirebaseConfigCallbackEventDidUpdate, [this] { updateVideoCD(); })) {
    updateVideoCD();
}

double SubmarineData::calBeginTime() {
    return midnightBefore(deviceNow());
}

void SubmarineData::checkActive() {
    if (playerLevel() <= kSubmarineVideoUnlockLevel || !FirebaseConfig::isSubmarineEnable()) return;
    if (DataManager::sharedAppInfo()->isANRUser() || isActive() || !isNextDayDue()) return;

    window_.open(calBeginTime(), calEndTime());
    currentStage_ = 0;
    finished_ = false;
    autoShowTime_ = videoWatchTime_ = kNoTime;
    dataChanged();
}

/// A day waits for its own end on the device's clock, even when a clock set back has left it ahead, and whatever the
/// server's clock says of a device that is merely fast or slow. One that a clock which ran ahead opened and then came
/// back from, further ahead of both the server's clock and the device's than a day, is followed now.
bool SubmarineData::isNextDayDue() const {
    return deviceNow() >= window_.end || window_.hasRunAheadOfServer();
}

bool SubmarineData::isActive() {
    if (finished_ || !window_.isSet()) return false;
    // A clock set back before the day's tower leaves the tower waiting, its stage kept, until the clock is back in its
    // day: the stage already stops a second payment, and ending the day would lose the stages left of it.
    if (deviceNow() < window_.begin) return false;
    if (window_.hasEnded()) assign(finished_, true);
    return !finished_;
}

SubmarineRewardCfg* SubmarineData::getSubmarineRewardCfg() const {
    return DataConfig::shareInstance()->getSubmarineRewardCfg();
}

int SubmarineData::getCoins(int stage) const {
    const SubmarineRewardCfg* cfg = getSubmarineRewardCfg();
    return cfg ? cfg->getCoins(stage) : SubmarineRewardCfg::kDefaultCoins;
}

int SubmarineData::getTotalCoins() const {
    const SubmarineRewardCfg* cfg = getSubmarineRewardCfg();
    return cfg ? cfg->getTotalCoins() : kStageCount * SubmarineRewardCfg::kDefaultCoins;
}

void SubmarineData::updateVideoCD() {
    if (FirebaseConfig::isUpdated()) videoCD_ = FirebaseConfig::getIntForKey(remote_key::kVideoSubmarineCD);
}

int SubmarineData::getVideoRemainSeconds() {
    if (videoWatchTime_ <= 0) return 0;
    const double now = deviceNow();
    videoWatchTime_ = std::min(videoWatchTime_, now);
    return std::max(wholeSeconds(videoCD_ - (now - videoWatchTime_)), 0);
}

Reward* SubmarineData::onVideoAdDidCompleted() {
    if (isTotalCollected()) return nullptr;
    Reward* coins = Reward::create(RewardType::Coins, getCoins(++currentStage_));
    DataManager::currentUser()->claimReward(coins, TACoinBonus::Submarine, true);

    videoWatchTime_ = deviceNow();
    if (isTotalCollected()) finished_ = true;
    dataChanged();
    TAManager::videoAdCompleted(TAEventVideoAd::create(TAVideoAdScene::Submarine, currentStage_));
    return coins;
}

void SubmarineData::code(Fields& fields) {
    window_.code(fields, kCoderKey_BeginDate, kCoderKey_EndDate);
    fields.positive(kCoderKey_AutoShowTime, autoShowTime_);
    fields.bounded(kCoderKey_CurrentStage, currentStage_, 0, kStageCount, 0);
    fields.flag(kCoderKey_Finished, finished_);
    fields.positive(kCoderKey_VideoWatchTime, videoWatchTime_);
}

}  // namespace plumvale
