#include "hub/buttons/SaleMenuItems.h"

#include "app/DataManager.h"
#include "app/user/PurchaseData.h"
#include "app/user/UserData.h"
#include "engine/graphics/SheetCache.h"
#include "liveops/sales/LuckyCouponData.h"
#include "liveops/sales/PiggyBankData.h"
#include "store/offers/SpecialOffer.h"
#include "ui-lib/text/VTLocalizedFile.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

/// In units.
constexpr float kLabelWidth = 220;

PiggyBankData* piggyBank() {
    return DataManager::currentUser()->getPiggyBankData();
}

/// The sign in the player's language where it has one of its own, else in English.
std::string saleSignFrame(LanguageSet ownSigns) {
    if (!ownSigns.isCurrent()) return "MainMenuLayer/SpecialOffer/sale-En.png";
    return VTLocalizedFile::sharedInstance()->getLocalizedFile("MainMenuLayer/SpecialOffer/sale.png", false);
}

}  // namespace

// The piggy bank

bool PiggyBankMenuItem::initMenuItem() {
    PiggyBankData* bank = piggyBank();
    if (!bank) return false;
    if (!initWithImage("MainMenuLayer/PiggyBank/button_piggyBank_" + std::to_string(bank->getPiggyID()) + ".png",
                       nullptr)) {
        return false;
    }
    coinsBg_ = place("MainMenuLayer/RaceButton/timerBg.png", this, {kMid, 70});
    place("MainMenuLayer/PiggyBank/coins.png", coinsBg_, {40, kMid});
    // The coins as they are now; the hub is built anew before the player sees more.
    place(VTLabelSpriteFrame::create(std::to_string(bank->getSavedCoins()), "MainMenuLayer/Button/Number/"), coinsBg_,
          {160, kMid});
    updateMenuItem();
    return true;
}

void PiggyBankMenuItem::updateMenuItem() {
    PiggyBankData* bank = piggyBank();
    if (!bank) return;
    if (bank->isFull()) {
        showClaim();
        hiddenCoins();
    } else {
        hiddenClaim();
        showCoins();
    }
    setRepeatRemindAction(bank->isFull());
}

void PiggyBankMenuItem::showClaim() {
    claim_.show(this);
}

void PiggyBankMenuItem::hiddenClaim() {
    claim_.hide();
}

void PiggyBankMenuItem::showCoins() {
    coinsBg_->setVisible(true);
}

void PiggyBankMenuItem::hiddenCoins() {
    coinsBg_->setVisible(false);
}

void PiggyBankMenuItem::createClaimLabel() {
    claim_.relabel();
}

// The special offer

bool SpecialOfferMenuItem::initMenuItem() {
    if (!initWithImage("MainMenuLayer/SpecialOffer/button_SpecialOffer.png", nullptr)) return false;
    saleSprite_ = place(saleSignFrame(lang::Chinese | lang::Th), this, {kMid, 165});
    saleTimeLabel_ = place(VTLabelSpriteFrame::create(CommonUtil::secondsFormatting(getRemainSeconds(), true),
                                                      "MainMenuLayer/SpecialOffer/Time/"),
                           this, {kMid, 50});
    saleTimeLabel_->setCharacterOffset(units(-6, 0));
    saleTimeLabel_->setPerfectWidth(units(kLabelWidth));
    startTicking();
    return true;
}

int SpecialOfferMenuItem::getRemainSeconds() const {
    // Bought, in its dialog or in the coin store, the offer is over for the day: its dialog would sell another.
    return runningSpecialOffer() == IAPProductID::None ? 0 : specialOfferSecondsLeft();
}

void SpecialOfferMenuItem::updateTime(float) {
    const int seconds = getRemainSeconds();
    if (seconds >= 1) return saleTimeLabel_->setString(CommonUtil::secondsFormatting(seconds, true));
    saleTimeLabel_->setString(CommonUtil::secondsFormatting(0, true));
    stopTicking();
    if (timeFinishedCallback) timeFinishedCallback();
}

void SpecialOfferMenuItem::listenUpdatedLanguage() {
    // More languages have a sign of their own than the first drawing picks.
    const std::string frame = saleSignFrame(lang::Chinese | lang::Th | lang::Id | lang::Hi);
    if (SheetCache::find(frame)) saleSprite_->setSpriteFrame(frame);
}

// The lucky coupon

bool LuckyCouponMenuItem::initMenuItem() {
    couponData_ = DataManager::currentUser()->getPurchaseData()->getLuckyCouponData();
    if (!initWithImage("MainMenuLayer/LuckyCoupon/button_luckyCoupon.png", nullptr)) return false;
    showTimeLabel();
    const int rate = couponData_ ? couponData_->getCouponRate() : 0;
    rateLabel_ = place(
        VTLabelSpriteFrame::create("+" + std::to_string(rate) + "%", "MainMenuLayer/LuckyCoupon/LuckyCouponNumber/"),
        this, {kMid, 145});
    // Even at zero, so that the hub hears at once that the coupon is over.
    startTicking();
    return true;
}

int LuckyCouponMenuItem::getRemainSeconds() const {
    return couponData_ ? couponData_->getRemainSeconds() : 0;
}

}  // namespace plumvale
