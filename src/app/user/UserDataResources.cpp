/*
 * Adds and spends what the player owns: coins, lives and boosters, and the rewards that bring
 * these or goods for the merge game, the town and the profile. A claim enters through
 * `claimReward`, which reports coins to analytics and settles whether the goods count as paid, and
 * goes on to `addReward`, which picks the receiver by reward type. A spending method returns false
 * and notifies no one when the cost is refused. Callers choose whether listeners are told at once.
 */
#include "app/DataManager.h"
#include "app/user/ProfileData.h"
#include "app/user/UserData.h"
#include "core/events/VTEventCenter.h"
#include "core/values/Counts.h"
#include "level/boosters/Booster.h"
#include "liveops/Reward.h"
#include "liveops/events/TreasureSeasonData.h"
#include "merge/MergeData.h"
#include "platform/analytics/TAManager.h"
#include "town/TownData.h"
#include "town/TownLevel.h"

namespace plumvale {
namespace {

void notifyBooster(BoosterType type) {
    VTEventCenter::post(kCustomEvent_UpdatedBooster, box(type));
}

/// The booster behind one of a run of reward types that begins with `first`. The runs list the boosters in order.
BoosterType boosterOf(RewardType type, RewardType first) {
    // The first reward of a run is booster 1, so the third, at offset 2, gives 2 + 1 = 3.
    return static_cast<BoosterType>(static_cast<int>(type) - static_cast<int>(first) + 1);
}

/// Coins and goods that the store was paid for are credited in full; all else is play's.
Credit creditOf(TACoinBonus source) {
    return source == TACoinBonus::Purchase ? Credit::Paid : Credit::Play;
}

/// When deferred, the counter keeps showing the old amount until the reward has flown to it. A currency that the store
/// sells is told where the amount comes from.
void addMergeCurrency(auto& currency, Reward* reward, int count, bool deferDisplay, auto... credit) {
    if (deferDisplay) {
        currency.changeToDisplayTemp();
        currency.addDisplayRewardTemp(reward);
    }
    currency.reward(count, false, credit...);
}

/// A deferred item waits as the reward that it is, without the multiplier.
void addMergeItem(MergeTempInventoryData& inventory, Reward* reward, int count, bool deferDisplay) {
    if (deferDisplay) {
        inventory.addTempReward(reward);
    } else {
        inventory.addItem(reward->getItemID(), reward->getItemLevel(), count);
    }
}

}  // namespace

void UserData::addCoins(int amount, TACoinBonus source, bool notify) {
    // Reported before the credit, so that the event carries the balance that the coins are added
    // to.
    eventCoinsBonus(amount, source);
    creditCoins(amount, creditOf(source), notify);
}

// Sends no analytics event: a caller that wants one sends it first, as `addCoins` and
// `claimReward` do.
void UserData::creditCoins(int amount, Credit credit, bool notify) {
    assign(coinCount_, purseSum(coinCount_, amount, credit));
    if (notify) DataManager::notifyCoinsChanged();
}

bool UserData::costCoins(int amount, TACoinConsume reason, bool notify) {
    // A price equal to the balance is met: 100 out of 100 leaves 0. The event below goes out
    // before the deduction and carries the old balance.
    if (coinCount_ < amount) return false;
    if (reason != TACoinConsume::None) TAManager::coinsChanged(TAEventCoins::create(reason, amount, coinCount_));
    assign(coinCount_, coinCount_ - amount);
    if (notify) DataManager::notifyCoinsChanged();
    return true;
}

void UserData::eventCoinsBonus(int amount, TACoinBonus source) const {
    if (source != TACoinBonus::None) TAManager::coinsChanged(TAEventCoins::create(source, amount, coinCount_));
}

int UserData::getMaxLifeCount() const {
    // The ticket counts only while its season has time left, so the maximum can drop between two
    // calls and is read anew for each change.
    const bool hasGoldenTicket =
        treasureSeasonData_->isBuyGoldenTicket() && treasureSeasonData_->getRemainSeconds() > 0;
    return hasGoldenTicket ? Lives::kGoldenTicketMax : Lives::kUsualMax;
}

void UserData::addLife(int count, bool notify) {
    const int max = getMaxLifeCount();
    tracking(lives_, [&] { lives_.add(count, max); });
    if (notify) DataManager::notifyLifeChanged();
}

bool UserData::costLife(int count, bool notify) {
    const int max = getMaxLifeCount();
    if (!tracking(lives_, [&] { return lives_.cost(count, max); })) return false;
    if (notify) DataManager::notifyLifeChanged();
    return true;
}

void UserData::refillLife(bool notify) {
    const int max = getMaxLifeCount();
    // Lives at or above the maximum stay as they are, so a surplus is not cut down and no one is
    // notified.
    if (lives_.count >= max) return;
    tracking(lives_, [&] { lives_.fill(max); });
    if (notify) DataManager::notifyLifeChanged();
}

void UserData::addUnlimitedLife(int minutes, bool notify) {
    const int max = getMaxLifeCount();
    tracking(lives_, [&] { lives_.addUnlimited(minutes, max); });
    if (notify) DataManager::notifyLifeChanged();
}

void UserData::updateLifeRefillTime() {
    const int max = getMaxLifeCount();
    tracking(lives_, [&] { lives_.catchUp(max); });
}

int UserData::getUnlimitedLifeRemainSeconds() {
    // An ended window is forgotten, and one that the clock has been set back before slides.
    return tracking(lives_.unlimited, [this] { return lives_.unlimited.remainSeconds(); });
}

Booster* UserData::getBoosterWithType(BoosterType type) {
    // Indexing makes an empty slot for a type not held yet, and it is filled at once. Even a
    // question such as `isBoosterLocked` can thus add a booster and mark the data as changed.
    Retained<Booster>& booster = boosters_[type];
    if (!booster) {
        booster = Booster::createWithType(type);
        dataChanged();
    }
    return booster;
}

bool UserData::isBoosterLocked(BoosterType type) {
    return getBoosterWithType(type)->isLocked();
}

void UserData::addBooster(BoosterType type, int count, bool notify, Credit credit) {
    getBoosterWithType(type)->addCount(count, credit);
    if (notify) notifyBooster(type);
}

void UserData::addUnlimitedBooster(BoosterType type, int minutes, bool notify) {
    getBoosterWithType(type)->addUnlimitedTime(minutes);
    if (notify) notifyBooster(type);
}

bool UserData::costBooster(BoosterType type, int count, bool notify) {
    if (!getBoosterWithType(type)->costCount(count)) return false;
    if (notify) notifyBooster(type);
    return true;
}

void UserData::addReward(Reward* reward, int multiplier, bool deferDisplay, Credit credit) {
    using enum RewardType;
    if (!reward) return;
    const RewardType type = reward->getType();
    // A reward of 3 with a multiplier of 2 counts as 6. For unlimited lives and boosters the count
    // is in minutes.
    const int count = reward->getCount() * multiplier;
    const bool notify = !deferDisplay;

    // Relies on the types from `Booster1` to `ThreeMoves` being consecutive: one put between them
    // would be taken for a booster.
    if (Booster1 <= type && type <= ThreeMoves) return addBooster(boosterOf(type, Booster1), count, notify, credit);
    if (isUnlimitedBoosterReward(type)) return addUnlimitedBooster(boosterOf(type, UnlimitedBooster1), count, notify);
    switch (type) {
        case Coins: return creditCoins(count, credit, notify);
        case Life: return addLife(count, notify);
        case UnlimitedLives: return addUnlimitedLife(count, notify);
        case MergeEnergy:
            return addMergeCurrency(*getMergeData()->getEnergyData(), reward, count, deferDisplay, credit);
        case MergeCash: return addMergeCurrency(*getMergeData()->getCashData(), reward, count, deferDisplay);
        case MergeItem: return addMergeItem(*getMergeData()->getTempInventoryData(), reward, count, deferDisplay);
        // From here on deferral makes no difference, and for the frames and the avatar neither
        // does the count.
        case TownXP: return getTownData()->getTownLevel()->addXP(count);
        case ValentineFrame: return getProfileData()->unlockFrame(kFirstUniqueProfileID);
        case HarvestFrame: return getProfileData()->unlockFrame(kFirstUniqueProfileID + 1);
        case HarvestAvatar: return getProfileData()->unlockAvatar(kFirstUniqueProfileID);
        default: return;
    }
}

void UserData::addRewards(const RewardList& rewards, int multiplier, bool deferDisplay) {
    for (Reward* reward : rewards) addReward(reward, multiplier, deferDisplay);
}

void UserData::claimReward(Reward* reward, TACoinBonus source, bool deferDisplay, int multiplier) {
    // `addReward` credits coins without an event, so they are reported here, multiplier included:
    // 50 coins at 2 report 100.
    if (reward && reward->getType() == RewardType::Coins) eventCoinsBonus(reward->getCount() * multiplier, source);
    addReward(reward, multiplier, deferDisplay, creditOf(source));
}

void UserData::claimRewards(const RewardList& rewards, TACoinBonus source, bool deferDisplay, int multiplier) {
    for (Reward* reward : rewards) claimReward(reward, source, deferDisplay, multiplier);
}

void UserData::addCreditedTransaction(const std::string& id) {
    // `insert` tells whether the id is new, so a repeated one, like an empty one, does not mark
    // the data as changed.
    if (!id.empty() && creditedTransactions_.insert(id).second) dataChanged();
}

}  // namespace plumvale
