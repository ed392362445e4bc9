#pragma once

#include <optional>
#include <vector>

#include "store/sales/HolidaySaleAlert.h"
#include "ui/layout/Place.h"
#include "ui/pictures/ScopedPictures.h"
#include "ui/time/TimerLabel.h"
#include "ui/widgets/DiscountNode.h"

namespace plumvale {

class UISpineAnimation;

/// How one of the four oldest holiday sales looks. Lengths are in units, in the space of the background picture.
struct EarlyHolidaySaleLook {
    /// What a sale draws beyond the shared parts.
    enum class Extras { None, Valentine, Halloween };

    std::string sheet;
    std::string background;
    /// Loaded with the sheet, before the dialog is built.
    bool preloadsBackground = false;
    /// Shown in the player's language.
    std::string titlePicture;
    float titleY = 0;
    std::string closeFrame;
    Spot closeSpot = kCentered;
    float scale = 1;
    Vec2 offset;
    /// In this order; those of the product that it lacks are left out.
    std::vector<RewardType> rewards;
    float rewardSpacing = 30;
    float rewardY = 0;
    /// Its positions are the dialog's, or, on a badge's picture, the picture's, which stands at its spot.
    DiscountOptions discount;
    std::string discountBacking{};
    Spot discountBackingSpot = kCentered;
    float buyY = 0;
    Extras extras = Extras::None;
};

/// The four oldest holiday sales, ChristmasSaleAlert, NewYearSaleAlert, ValentineSaleAlert and HalloweenSaleAlert:
/// one bundle on a seasonal picture, with its goods, its discount and a button with its price. Halloween adds a
/// countdown, the coins in large digits and the avatar and frame that come with it; Valentine, a line of text, its
/// goods on cards and the frame that comes with it while the player lacks it.
class EarlyHolidaySaleAlert : public HolidaySaleAlert {
public:
    /// Null for another sale, and when the store lacks the product.
    static EarlyHolidaySaleAlert* create(HolidaySaleID id);
    EarlyHolidaySaleAlert(HolidaySaleID id, EarlyHolidaySaleLook look);

    void load() override;
    bool createView() override;
    bool isShowCloseMenuItem() const override { return false; }

private:
    IAPProduct* chooseProduct() const;
    void createTitle();
    void createRewardRow();
    void createDiscount();
    void createBuyMenuItem();
    // Valentine
    void createInfoLabel();
    void createRewardCards();
    void createFrameCard();
    // Halloween
    void createCountdown();
    void createCoinsAndGifts();
    void updateTimeLabel(int seconds);

    const EarlyHolidaySaleLook look_;
    ScopedPictures pictures_;
    TimerLabel* timerLabel_ = nullptr;
    UISpineAnimation* idleAnimation_ = nullptr;
};

}  // namespace plumvale
