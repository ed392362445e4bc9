#pragma once

#include "hub/buttons/ClaimPlate.h"
#include "hub/buttons/MainMenuItem.h"
#include "ui/pictures/ScopedSheet.h"

namespace vantor2d {
class VTLabelSpriteFrame;
}

// The buttons of the offers that the right column sells.

namespace plumvale {

class LuckyCouponData;
class SpriteExt;

/// Its Hindi word sits high in the plate.
constexpr float kPiggyClaimHindiLift = 8;

/// The piggy bank of the player's tier, with the coins that it held when the hub was built, or Open once it is full.
class PiggyBankMenuItem : public MainMenuItem {
public:
    /// Null without a piggy bank.
    static PiggyBankMenuItem* create() { return createItem<PiggyBankMenuItem>(); }

    bool initMenuItem() override;
    void updateMenuItem() override;
    void listenUpdatedLanguage() override { createClaimLabel(); }

    void showClaim();
    void hiddenClaim();
    void showCoins();
    void hiddenCoins();
    void createClaimLabel();

    SpriteExt* getCoinsBg() const { return coinsBg_; }
    SpriteExt* getClaimBg() const { return claim_.background(); }

private:
    ScopedSheet sheet_{"MainMenuLayer/MainMenuLayer"};
    SpriteExt* coinsBg_ = nullptr;
    ClaimPlate claim_{"Common.Open", kPiggyClaimHindiLift};
};

/// The special offer of the day, with a sale sign and a clock of its own digits. The hub hides it when the clock
/// runs out, or the offer has been bought.
class SpecialOfferMenuItem : public MainMenuItem {
public:
    static SpecialOfferMenuItem* create() { return createItem<SpecialOfferMenuItem>(); }

    bool initMenuItem() override;
    int getRemainSeconds() const override;
    void updateTime(float dt) override;
    void listenUpdatedLanguage() override;

    VTLabelSpriteFrame* getSaleTimeLabel() const { return saleTimeLabel_; }
    SpriteExt* getSaleSprite() const { return saleSprite_; }

private:
    ScopedSheet sheet_{"MainMenuLayer/MainMenuLayer"};
    VTLabelSpriteFrame* saleTimeLabel_ = nullptr;
    SpriteExt* saleSprite_ = nullptr;
};

/// The lucky coupon, with the share of extra coins that it brings and its countdown. The hub hides it when the
/// coupon has run out or been used.
class LuckyCouponMenuItem : public MainMenuItem {
public:
    static LuckyCouponMenuItem* create() { return createItem<LuckyCouponMenuItem>(); }

    bool initMenuItem() override;
    int getRemainSeconds() const override;

    VTLabelSpriteFrame* getRateLabel() const { return rateLabel_; }

private:
    ScopedSheet sheet_{"MainMenuLayer/MainMenuLayer"};
    Retained<LuckyCouponData> couponData_;
    VTLabelSpriteFrame* rateLabel_ = nullptr;
};

}  // namespace plumvale
