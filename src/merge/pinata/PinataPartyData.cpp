#include "merge/pinata/PinataPartyData.h"

#include <functional>

#include "app/config/DataConfig.h"
#include "liveops/common/EventWeek.h"
#include "liveops/common/Fields.h"
#include "liveops/common/Lookup.h"
#include "liveops/common/RewardLists.h"
#include "merge/MergeConstants.h"
#include "platform/analytics/TAEvents.h"
#include "platform/analytics/TAManager.h"
#include "town/TownLevel.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_BeginDate[] = "1";
constexpr char kCoderKey_EndDate[] = "2";
constexpr char kCoderKey_Finished[] = "4";
constexpr char kCoderKey_SmashBoost[] = "5";
constexpr char kCoderKey_BatCount[] = "6";
constexpr char kCoderKey_Index[] = "7";
constexpr char kCoderKey_SmashCount[] = "8";
constexpr char kCoderKey_PinataCfgs[] = "9";
constexpr char kCoderKey_AutoShowStart[] = "a";
constexpr char kCoderKey_AutoShowMain[] = "b";
constexpr char kCoderKey_TownLevel[] = "c";

/// A party starts only if it would last longer than this.
constexpr int kShortestParty = kSecondsPerHour;
constexpr int kStartingBats = 15;

constexpr int kNoBoost = 1;
constexpr int kSmallBoost = 5;
constexpr int kLargeBoost = 10;

/// A draw from 0 to 100 below this is a critical smash, which counts this many times the boost.
constexpr int kCritChance = 15;
constexpr int kCritMultiplier = 10;

}  // namespace

double PinataPartyData::getEventStartTime() {
    return plumvale::getEventStartTime(Weekday::Thursday, Weekday::Sunday);
}

double PinataPartyData::getEventEndTime() {
    return plumvale::getEventEndTime(Weekday::Sunday);
}

void PinataPartyData::checkActive() {
    // A party that a clock which ran ahead held there keeps the next away no longer than its own end would.
    const bool isOver = window_.hasEnded() || window_.hasRunAheadOfServer();
    if (isActive() || !isOver || currentTownLevel() < MergeConstant::kPinataPartyUnlockLevel) return;
    const double begin = getEventStartTime();
    const double end = getEventEndTime();
    if (begin > 0 && end - begin > kShortestParty) active(begin, end);
}

void PinataPartyData::active(double begin, double end) {
    window_.open(begin, end);
    finished_ = false;
    batCount_ = kStartingBats;
    index_ = 1;
    smashCount_ = 0;
    smashBoost_ = kNoBoost;
    pinatas_ = DataConfig::shareInstance()->getPinataPartyCfgs();
    autoShowStart_ = true;
    autoShowMain_ = true;
    townLevel_ = currentTownLevel();
    TAManager::pinataParty(TAEventPinataParty::create(townLevel_, 0));
    dataChanged();
}

bool PinataPartyData::isActive() {
    if (finished_ || !window_.isSet()) return false;
    if (window_.followClock()) dataChanged();
    return true;
}

void PinataPartyData::addBatCount(int count) {
    assign(batCount_, heldCount(batCount_, std::max(count, 0)));
}

void PinataPartyData::setSmashBoost(int boost) {
    assign(smashBoost_, std::max(boost, kNoBoost));
}

void PinataPartyData::switchSmashBoost() {
    if (smashBoost_ <= kNoBoost) return setSmashBoost(kSmallBoost);
    setSmashBoost(smashBoost_ <= kSmallBoost ? kLargeBoost : kNoBoost);
}

bool PinataPartyData::checkSmashBoost() {
    if (batCount_ >= smashBoost_) return false;
    setSmashBoost(batCount_ < kSmallBoost ? kNoBoost : kSmallBoost);
    return true;
}

PinataPartyData::Smash PinataPartyData::smashPinata() {
    if (batCount_ < smashBoost_) return {};
    const bool isCritical = VTRandom::randomInt(100) < kCritChance;
    const Smash smash{isCritical ? smashBoost_ * kCritMultiplier : smashBoost_, isCritical};
    batCount_ -= smashBoost_;
    smashCount_ = heldCount(smashCount_, smash.count);
    dataChanged();
    return smash;
}

PinataPartyCfg* PinataPartyData::getPinataPartyCfg(int index) const {
    return lookUp(pinatas_, index);
}

int PinataPartyData::getPinataTargetCount() const {
    const PinataPartyCfg* pinata = getPinataPartyCfg(index_);
    return pinata ? pinata->getTargetCount() : 0;
}

void PinataPartyData::didClaimReward() {
    if (!canClaimReward()) return;
    TAManager::pinataParty(TAEventPinataParty::create(townLevel_, index_));
    smashCount_ -= getPinataTargetCount();
    ++index_;
    dataChanged();
}

RewardList PinataPartyData::getUnclimedRewards() const {
    RewardList rewards;
    int smashes = batCount_ + smashCount_;
    for (int index = index_; index <= getPinataMaxCount(); ++index) {
        const PinataPartyCfg* pinata = getPinataPartyCfg(index);
        if (!pinata || smashes < pinata->getTargetCount()) break;
        smashes -= pinata->getTargetCount();
        appendRewards(rewards, pinata->getRewards());
    }
    return sortedByType(mergeRewards(rewards));
}

void PinataPartyData::code(Fields& fields) {
    window_.code(fields, kCoderKey_BeginDate, kCoderKey_EndDate);
    fields.flag(kCoderKey_Finished, finished_);
    const auto isBoost = [](int boost) { return boost == kNoBoost || boost == kSmallBoost || boost == kLargeBoost; };
    fields.known(kCoderKey_SmashBoost, smashBoost_, isBoost, kNoBoost, kNoBoost);
    fields.bounded(kCoderKey_BatCount, batCount_, 0, kMostCount, 0);
    fields.bounded(kCoderKey_Index, index_, 0, kMostCount, 0);
    fields.bounded(kCoderKey_SmashCount, smashCount_, 0, kMostCount, 0);
    fields.records(kCoderKey_PinataCfgs, pinatas_, &PinataPartyCfg::getIndex);
    fields.flag(kCoderKey_AutoShowStart, autoShowStart_);
    fields.flag(kCoderKey_AutoShowMain, autoShowMain_);
    fields.bounded(kCoderKey_TownLevel, townLevel_, 0, lastTownLevel(), 0);
    if (!fields.isReading()) return;
    keepConfiguredPinatas(*fields.coder());
    holdIndexWithinPinatas(*fields.coder());
    holdSmashesWithinPinatas(*fields.coder());
}

/// Each pinata is one of the configured party's, whose pictures the package has. Without the table, as in a broken
/// package, they are kept as they stand.
void PinataPartyData::keepConfiguredPinatas(const VTCoder& coder) {
    const auto& configured = DataConfig::shareInstance()->getPinataPartyCfgs();
    const auto isConfigured = [&](const auto& pinata) { return configured.contains(pinata.first); };
    if (configured.empty() || std::erase_if(pinatas_, std::not_fn(isConfigured)) == 0) return;
    coder.noteDamage(kCoderKey_PinataCfgs, "names a pinata that the party lacks");
}

void PinataPartyData::holdIndexWithinPinatas(const VTCoder& coder) {
    // Past the last pinata the party is over; one more than that is the most.
    const int most = getPinataMaxCount() + 1;
    if (index_ <= most) return;
    index_ = most;
    coder.noteDamage(kCoderKey_Index, "is beyond the party's pinatas", std::to_string(most));
}

void PinataPartyData::holdSmashesWithinPinatas(const VTCoder& coder) {
    // Each break moves the spare smashes on to the next pinata, so that what is counted never reaches past what the
    // pinatas left ask and one more smash, the largest, which may break the last. More would pay pinatas never broken:
    // they are none.
    int most = kLargeBoost * kCritMultiplier;
    for (int index = index_; index <= getPinataMaxCount(); ++index) {
        if (const PinataPartyCfg* pinata = getPinataPartyCfg(index)) most += pinata->getTargetCount();
    }
    if (smashCount_ <= most) return;
    smashCount_ = 0;
    coder.noteDamage(kCoderKey_SmashCount, "is more than the pinatas left ask", "0");
}

}  // namespace plumvale
