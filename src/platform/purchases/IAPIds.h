#pragma once

namespace plumvale {

/// A store product. Only the ids that code asks for have names; `IAPProductCfg` tells the kind of any id.
enum class IAPProductID {
    None = 0,
    Coins1 = 1,
    Coins2,
    Coins3,
    Coins4,
    Coins5,
    Coins6,
    Bundle1 = 11,
    Bundle2,
    Bundle3,
    Bundle4,
    Bundle5,
    Bundle6,
    UnlimitedLives2HR = 22,
    SpecialOffer1 = 31,
    SpecialOffer2,
    SpecialOffer3,
    SpecialOffer4,
    PiggyBank1 = 41,
    PiggyBank2,
    PiggyBank3,
    PiggyBank4,
    PiggyBank5,
    PiggyBankDiscountHigh = 46,
    PiggyBankDiscountLow = 47,
    EasterSaleSmall = 57,
    EasterSaleLarge = 58,
    GoldenTicket = 61,
    PlayOnOffer = 62,
    Endless1 = 71,
    EnergySaleBuyAll1 = 81,
    HolidayBuyAll1 = 101,
    HolidayOnePlusTwo1 = 201,
    HolidaySingle1 = 301,
    HolidaySamePrice1 = 401,
    HolidayOnePlusOne1 = 501,
    EnergySaleOnePlusOne1 = 1001,
    EnergySaleOnePlusTwo1 = 1011,
    WeekendSale1 = 2001,
    StarChallenge1 = 3001,
};

/// The product `steps` further on in a run of tiers: `IAPProductID::WeekendSale1 + (tier - 1)`.
constexpr IAPProductID operator+(IAPProductID first, int steps) {
    return static_cast<IAPProductID>(static_cast<int>(first) + steps);
}

enum class IAPErrorCode {
    Unknown = 0,
    UserCancel,
    SystemDisable,
    InvalidProduct,
    ConnectionFailed,
    RestoreFailed,
    ProductRewarded,
    ValidateFailed,
    ValidateCancel,
    ItemAlreadyOwned,
};

/// Which of its own alerts the Java store shows. The meaning of the modes is the Java side's.
enum class IAPSystemAlert { Standard = 2 };

}  // namespace plumvale
