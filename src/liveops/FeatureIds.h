#pragma once

// These numbers are stored in saves and configuration and are reported to analytics.

namespace plumvale {

/// What a mission counts.
enum class MissionID {
    None = 0,
    Login = 1,
    LevelsWon = 2,
    HardLevelsWon = 3,
    SuperHardLevelsWon = 4,
    Stars = 5,
    MergeOrders = 6,
    Merges = 7,
};

enum class RaceType { None = 0, Boat = 1, Balloon = 2 };

/// The theme of a holiday sale. It chooses the dialog, and the profile pictures that come with a purchase.
enum class HolidaySaleID {
    None = 0,
    Christmas = 1,
    NewYear = 2,
    Valentine = 3,
    Halloween = 4,
    Easter = 5,
    SaintPatrick = 6,
    MothersDay = 7,
    FathersDay = 8,
    FourthOfJuly = 9,
    Summer = 10,
    Cowboy = 11,
    FifthAnniversary = 12,
    Autumn = 13,
    Halloween2 = 14,
    BlackFriday = 15,
    Christmas2 = 16,
    NewYear2 = 17,
    LunarNewYear = 18,
    Valentine2 = 19,
    Valentine3 = 20,
    Spring = 21,
    SaintPatrick2 = 22,
    Easter2 = 23,
};

/// How many more coins a coupon adds to a coin-store purchase, in percent.
enum class LuckyCouponType { None = 0, Plus50 = 1, Plus100 = 2, Plus150 = 3, Plus200 = 4 };

constexpr bool isCouponType(LuckyCouponType type) {
    return type >= LuckyCouponType::None && type <= LuckyCouponType::Plus200;
}

/// The player's group in a remotely steered test.
enum class ABTestTag {
    Undecided = -1,
    None = 0,
    PiggyBankFourTiers = 9,
    PiggyBankFiveTiers = 10,
    EndlessTreasure = 13,
    EndlessSale = 14,
};

/// Which set of levels and tutorials the player gets.
enum class ABTestLevel { Undecided = -1, None = 0, A = 1, B = 2 };

}  // namespace plumvale
