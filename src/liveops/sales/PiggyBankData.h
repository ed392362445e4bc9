#pragma once

#include <vector>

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
/// a larger one. A first bank that stays full is now and then offered cheaper for a day. A store that held a purchase
/// back may have sold the bank twice: each purchase opens a bank.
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
    /// A purchase of the product, credited. It buys the bank on sale; one that finds no bank on sale for it was paid
    /// for a bank that another purchase of it has bought, and opens a bank of that bank's coins.
    void didPurchaseSuccess(IAPProductID product);
    /// Whether a purchase waits for its bank to be broken: this one, or one of those that a second payment bought.
    bool hasBankToOpen() const { return purchased_ || !boughtAgain_.empty(); }
    /// The coins of the bank that the next opening breaks.
    int getCoinsToOpen() const;
    /// For the screen that has paid out the coins of the bank that it broke.
    void didClaimRewards();

    /// Opens a day of discount if one is due.
    void checkDiscountActive();
    bool isDiscountActive();
    int getDiscountRemainSeconds() { return isDiscountActive() ? discount_.remainSeconds() : 0; }
    IAPProductID getDiscountProductID() const { return discountProductID_; }
    IAPProduct* getDiscountProduct() const;

private:
    void code(Fields& fields) override;
    void holdToTheTiersMost(const VTCoder& coder);
    void holdToWhatABankHolds(const VTCoder& coder);
    int nextTier() const;
    /// Running, not bought and full enough to be bought with that product.
    bool isOnSale(IAPProductID product) const;

    int piggyID_ = 0;
    PiggyBankState state_ = PiggyBankState::Inactive;
    int savedCoins_ = 0;
    bool purchased_ = false;
    bool autoShow_ = false;
    TimeWindow discount_{ClockBack::Restart, kSecondsPerDay};
    IAPProductID discountProductID_ = IAPProductID::None;
    /// The coins of the last bank that was broken: what a purchase of it that arrives after its claim pays.
    int openedCoins_ = 0;
    /// The banks that were paid for again, by their coins, in the order in which they were credited.
    std::vector<int> boughtAgain_;
};

}  // namespace plumvale
