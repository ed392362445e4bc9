#include "liveops/sales/PiggyBankData.h"

#include <algorithm>
#include <string>

#include "app/DataManager.h"
#include "app/config/DataConfig.h"
#include "app/save/FileConfig.h"
#include "app/user/UserData.h"
#include "core/values/Counts.h"
#include "liveops/ABTestData.h"
#include "liveops/common/Difficulty.h"
#include "liveops/common/Player.h"
#include "liveops/common/SavedDomains.h"
#include "platform/purchases/IAPManager.h"
#include "platform/purchases/IAPProductCfg.h"
#include "platform/remote/FirebaseConfig.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_SavedCoins[] = "1";
constexpr char kCoderKey_Purchased[] = "3";
constexpr char kCoderKey_Locked[] = "4";
constexpr char kCoderKey_PiggyID[] = "6";
constexpr char kCoderKey_State[] = "7";
constexpr char kCoderKey_CanAutoShow[] = "8";
constexpr char kCoderKey_DiscountBeginDate[] = "a";
constexpr char kCoderKey_DiscountEndDate[] = "b";
constexpr char kCoderKey_DiscountProduct[] = "c";
constexpr char kCoderKey_OpenedCoins[] = "d";
constexpr char kCoderKey_BoughtAgain[] = "e";
constexpr char kCoderKey_DiscountServerBeginDate[] = "f";

constexpr int kFirstTier = 1;
constexpr int kUsualTopTier = 4;
constexpr int kTopTier = 5;
constexpr int kDiscountPause = 7 * kSecondsPerDay;
constexpr int kLowDiscountLevel = 100;
constexpr int kHighDiscountLevel = 300;

/// The most coins that a bank of any tier holds: what the last bank broken, or one bought again, held at most.
int mostThatABankHolds() {
    int most = 0;
    for (int tier = kFirstTier; tier <= kTopTier; ++tier)
        most = std::max(most, DataConfig::shareInstance()->getPiggyBankCfg(tier)->getMaxCoins());
    return most;
}

}  // namespace

PiggyBankData::PiggyBankData() : Coded(FileConfig::kDataFileName_PiggyBank) {}

void PiggyBankData::checkActive() {
    if (!FirebaseConfig::isIAPSpecialOfferEnable() || isActive() || playerLevel() <= kPiggyBankUnlockLevel) return;
    piggyID_ = nextTier();
    state_ = PiggyBankState::Active;
    savedCoins_ = 0;
    purchased_ = false;
    autoShow_ = true;
    discount_.clear();
    discountProductID_ = IAPProductID::None;
    dataChanged();
}

int PiggyBankData::nextTier() const {
    if (piggyID_ != kUsualTopTier) return std::min(piggyID_ + 1, kTopTier);
    const ABTestTag group = DataManager::currentUser()->getABTestData()->getABTest1();
    return group == ABTestTag::PiggyBankFiveTiers ? kTopTier : kUsualTopTier;
}

PiggyBankCfg* PiggyBankData::getPiggyBankCfg() const {
    return DataConfig::shareInstance()->getPiggyBankCfg(piggyID_);
}

int PiggyBankData::getAddCoins(int newStars, LevelDifficulty difficulty) const {
    return newStars * getPiggyBankCfg()->getMultiply() * rewardFactor(difficulty);
}

void PiggyBankData::addCoins(int coins) {
    if (isFull()) return;
    assign(savedCoins_, std::min(heldCount(savedCoins_, coins), getMaxCoins()));
    if (isFull()) autoShow_ = true;
}

/// A bank fills up to its tier's most, which is what buying it pays: more is no count that the game wrote.
void PiggyBankData::holdToTheTiersMost(const VTCoder& coder) {
    const PiggyBankCfg* cfg = getPiggyBankCfg();
    if (!cfg || savedCoins_ <= cfg->getMaxCoins()) return;
    coder.noteDamage(kCoderKey_SavedCoins, "is above what its bank holds", std::to_string(cfg->getMaxCoins()));
    savedCoins_ = cfg->getMaxCoins();
}

/// The coins of the last bank broken and of each bank bought again are a bank's, which a purchase pays: more than a
/// bank of any tier holds is no count that the game wrote, and pays nothing.
void PiggyBankData::holdToWhatABankHolds(const VTCoder& coder) {
    const int most = mostThatABankHolds();
    if (openedCoins_ > most) {
        coder.noteDamage(kCoderKey_OpenedCoins, "is above what a bank holds", "0");
        openedCoins_ = 0;
    }
    if (std::erase_if(boughtAgain_, [most](int coins) { return coins < 0 || coins > most; }) > 0)
        coder.noteDamage(kCoderKey_BoughtAgain, "holds coins beyond what a bank holds");
}

PiggyBankDeposit PiggyBankData::deposit(int newStars, LevelDifficulty difficulty) {
    PiggyBankDeposit deposit{.collectCoins = getAddCoins(newStars, difficulty), .coinsBefore = savedCoins_};
    addCoins(deposit.collectCoins);
    deposit.coinsAfter = savedCoins_;
    return deposit;
}

IAPProductID PiggyBankData::getIAPProductID() const {
    return IAPProductID::PiggyBank1 + (piggyID_ >= kFirstTier && piggyID_ <= kTopTier ? piggyID_ - kFirstTier : 0);
}

IAPProduct* PiggyBankData::getIAPProduct() const {
    return IAPManager::sharedInstance()->getProduct(getIAPProductID());
}

bool PiggyBankData::isOnSale(IAPProductID product) const {
    const bool sells =
        product == getIAPProductID() || (discountProductID_ != IAPProductID::None && product == discountProductID_);
    return sells && isActive() && !purchased_ && savedCoins_ >= getMinCoins();
}

void PiggyBankData::didPurchaseSuccess(IAPProductID product) {
    if (isOnSale(product)) {
        purchased_ = true;
    } else {
        // The store sold the bank again while it held the first purchase back, and this is the payment that came
        // second: the bank it paid for is bought, or already broken and followed by the next tier's.
        const int lastBank = purchased_ ? savedCoins_ : openedCoins_;
        boughtAgain_.push_back(lastBank > 0 ? lastBank : std::max(savedCoins_, getMinCoins()));
    }
    dataChanged();
}

int PiggyBankData::getCoinsToOpen() const {
    if (purchased_) return savedCoins_;
    return boughtAgain_.empty() ? 0 : boughtAgain_.front();
}

void PiggyBankData::didClaimRewards() {
    if (purchased_) {
        purchased_ = false;
        state_ = PiggyBankState::Inactive;
        openedCoins_ = savedCoins_;
    } else if (!boughtAgain_.empty()) {
        boughtAgain_.erase(boughtAgain_.begin());
    } else {
        return;
    }
    dataChanged();
    // The purchase that opened the bank left the pending set as it was credited. A bank purchase still pending is
    // another, paid for and not yet credited: the screen that credits it takes it out, not the claim.
}

void PiggyBankData::checkDiscountActive() {
    if (!isActive() || isDiscountActive() || piggyID_ != kFirstTier || !isFull()) return;
    const int level = playerLevel();
    if (level < kLowDiscountLevel || !discount_.hasRestedFor(kDiscountPause)) return;

    discountProductID_ =
        level >= kHighDiscountLevel ? IAPProductID::PiggyBankDiscountHigh : IAPProductID::PiggyBankDiscountLow;
    discount_.open();
    autoShow_ = true;
    dataChanged();
}

bool PiggyBankData::isDiscountActive() {
    if (purchased_ || !isActive() || !discount_.isSet()) return false;
    if (discount_.followClock()) dataChanged();
    return !discount_.hasEnded();
}

IAPProduct* PiggyBankData::getDiscountProduct() const {
    if (discountProductID_ == IAPProductID::None) return nullptr;
    return IAPManager::sharedInstance()->getProduct(discountProductID_);
}

void PiggyBankData::code(Fields& fields) {
    fields.count(kCoderKey_SavedCoins, savedCoins_, 0);
    fields.flag(kCoderKey_Purchased, purchased_);
    // A tier that does not exist reads as none, and has no bank to show: the player starts again without one.
    const auto isTier = [](int id) { return id == 0 || (id >= kFirstTier && id <= kTopTier); };
    fields.known(kCoderKey_PiggyID, piggyID_, isTier, 0, 0);
    const auto isState = oneOf({PiggyBankState::Inactive, PiggyBankState::Active});
    fields.known(kCoderKey_State, state_, isState, PiggyBankState::Inactive, PiggyBankState::Inactive);
    fields.flag(kCoderKey_CanAutoShow, autoShow_);
    discount_.code(fields, kCoderKey_DiscountBeginDate, kCoderKey_DiscountEndDate, kCoderKey_DiscountServerBeginDate);
    fields.known(kCoderKey_DiscountProduct, discountProductID_, productOrNoneOf(IAPProductCfg::isPiggyBank),
                 IAPProductID::None, IAPProductID::None);
    fields.count(kCoderKey_OpenedCoins, openedCoins_, 0);
    fields.numbers(kCoderKey_BoughtAgain, boughtAgain_);
    if (fields.isReading()) holdToWhatABankHolds(*fields.coder());

    if (fields.isReading() && piggyID_ == 0) state_ = PiggyBankState::Inactive;
    // Before there were tiers, the one bank was either locked or running.
    if (fields.isReading() && !fields.coder()->decodeBoolForKey(kCoderKey_Locked, true)) {
        piggyID_ = kFirstTier;
        state_ = PiggyBankState::Active;
    }
    if (fields.isReading()) holdToTheTiersMost(*fields.coder());
    // Earlier versions marked a bank bought after its claim as bought again, until the next tier wiped the mark: the
    // coins that the claim left are what it owes.
    if (fields.isReading() && purchased_ && !isActive()) {
        purchased_ = false;
        boughtAgain_.push_back(savedCoins_);
        dataChanged();
    }
}

}  // namespace plumvale
