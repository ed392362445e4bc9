#pragma once

#include "app/save/FileRecord.h"
#include "level/LevelTypes.h"
#include "liveops/common/TimeWindow.h"
#include "liveops/sales/PiggyBankCfg.h"
#include "liveops/sales/PiggyBankDeposit.h"
#include "platform/purchases/IAPIds.h"

namespace plumvale {

class IAPProduct;

constexpr int kPiggyBankUnlockLevel = 20;

enum class PiggyBankState { Inactive = 0, Active = 2 };

/// A bank that new stars fill with coins, which the player gets by buying it. Each bank that is emptied is followed by
/// a larger one. A first bank that stays full is now and then offered cheaper for a day.
class PiggyBankData : public Coded<FileRecord> {
public:
    PiggyBankData();
    static PiggyBankData* create() { return loadRecord<PiggyBankData>(); }

    /// Starts the next tier if there is no bank.
    void checkActive();
    bool isActive() const { return state_ != PiggyBankState::Inactive; }
    PiggyBankState getState() const { return state_; }
    /// The tier, from 1.
    int getPiggyID() const { return piggyID_; }
    /// Never null.
    PiggyBankCfg* getPiggyBankCfg() const;

    bool canAutoShow() const { return autoShow_ && !purchased_; }
    void didAutoShow() { assign(autoShow_, false); }

    int getSavedCoins() const { return savedCoins_; }
    int getMinCoins() const { return getPiggyBankCfg()->getMinCoins(); }
    int getMaxCoins() const { return getPiggyBankCfg()->getMaxCoins(); }
    bool isFull() const { return savedCoins_ >= getMaxCoins(); }
    /// What a won level puts in.
    int getAddCoins(int newStars, LevelDifficulty difficulty) const;
    void addCoins(int coins);
    /// Whether a won level's new stars fill it: running, not bought and not yet full.
    bool isSaving() const { return isActive() && !purchased_ && !isFull(); }
    /// Adds what the new stars earn, and says what it took.
    PiggyBankDeposit deposit(int newStars, LevelDifficulty difficulty);

    IAPProductID getIAPProductID() const;
    IAPProduct* getIAPProduct() const;
    /// Bought, and its coins not yet paid out.
    bool isPurchased() const { return purchased_; }
    void didPurchaseSuccess() { assign(purchased_, true); }
    /// For the screen that has paid out the saved coins.
    void didClaimRewards();

    /// Opens a day of discount if one is due.
    void checkDiscountActive();
    bool isDiscountActive();
    int getDiscountRemainSeconds() { return isDiscountActive() ? discount_.remainSeconds() : 0; }
    IAPProductID getDiscountProductID() const { return discountProductID_; }
    IAPProduct* getDiscountProduct() const;

private:
    void code(Fields& fields) override;
    int nextTier() const;

    int piggyID_ = 0;
    PiggyBankState state_ = PiggyBankState::Inactive;
    int savedCoins_ = 0;
    bool purchased_ = false;
    bool autoShow_ = false;
    TimeWindow discount_{ClockBack::Restart, kSecondsPerDay};
    IAPProductID discountProductID_ = IAPProductID::None;
};

}  // namespace plumvale
