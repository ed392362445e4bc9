#pragma once

#include <optional>
#include <vector>

#include "hub/buttons/ClaimPlate.h"
#include "hub/buttons/MainMenuItem.h"
#include "ui/pictures/ResourceManager.h"
#include "ui/pictures/ScopedSheet.h"
#include "ui/time/TimerLabel.h"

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
    ScopedSheet sheet_{kMergeCommonSheet};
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
    ScopedSheet sheet_{kMergeCommonSheet};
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
    ScopedSheet sheet_{kMergeCommonSheet};
    Retained<LuckyCouponData> couponData_;
    VTLabelSpriteFrame* rateLabel_ = nullptr;
};

/// How a dated sale's button looks. Lengths are in units.
struct SaleButtonLook {
    /// A countdown of the sale's own colours, in place of the usual one.
    struct Countdown {
        TimerOptions options;
        float y = 0;
        int zOrder = 0;
    };
    /// Pictures above the middle that jump one after another, from the left.
    struct Wave {
        std::vector<std::string> pictures;
        /// From the middle.
        std::vector<float> x;
        float y = 0;
        int zOrder = 0;
    };

    std::string picture;
    std::optional<Countdown> countdown{};
    std::optional<Wave> wave{};
};

/// The button of a dated sale: its picture and the time that the sale has left, which counts down to the finished
/// form. The hub decides when it goes.
class SaleMenuItem : public MainMenuItem {
public:
    SaleMenuItem(SaleButtonLook look, std::function<int()> remainSeconds)
        : look_(std::move(look)), remainSeconds_(std::move(remainSeconds)) {}

    bool initMenuItem() override;
    int getRemainSeconds() const override { return remainSeconds_(); }
    void initTimerLabel() override;

    const SaleButtonLook& getLook() const { return look_; }

protected:
    /// The body of each sale's `create`: null without a picture.
    template <class Item>
    static Item* createSaleItem(std::optional<SaleButtonLook> look, std::function<int()> remainSeconds) {
        if (!look) return nullptr;
        auto* item = make<Item>(std::move(*look), std::move(remainSeconds));
        return item->initMenuItem() ? item : nullptr;
    }

private:
    ScopedSheet sheet_{kMergeCommonSheet};
    SaleButtonLook look_;
    std::function<int()> remainSeconds_;
};

/// The holiday sale's, in the holiday's picture; null unless a sale of a known holiday has been opened.
class HolidaySaleItem : public SaleMenuItem {
public:
    using SaleMenuItem::SaleMenuItem;
    static HolidaySaleItem* create();
};

/// The weekend sale's, in its design's picture; null before the first weekend sale.
class WeekendSaleItem : public SaleMenuItem {
public:
    using SaleMenuItem::SaleMenuItem;
    static WeekendSaleItem* create();
};

/// The endless sale's, by its chain; null for an unknown one.
class EndlessSaleItem : public SaleMenuItem {
public:
    using SaleMenuItem::SaleMenuItem;
    static EndlessSaleItem* create();
};

/// The merge game's energy sale, by its kind; null without one.
class MergeEnergySaleItem : public SaleMenuItem {
public:
    using SaleMenuItem::SaleMenuItem;
    static MergeEnergySaleItem* create();
};

}  // namespace plumvale
