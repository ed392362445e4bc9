/*
 * Gives the analytics events their numeric codes. Every enum is a numbering of its own, so a
 * shared name does not mean a shared number: MergeTimer is 102 as a purchase scene and 101 as a
 * coin expense. Values are written out in full and gaps are left in place, so inserting a name
 * does not shift those after it.
 */
#pragma once

// The codes of the analytics events. Reports are built on these numbers: never change or reuse one.

namespace plumvale {

// Other is the starting value in a purchase record and stays there when no level was set or its
// kind was not recognised.
enum class TALevelType { Other = 0, Main = 1, Challenge = 2, Unlimited = 3, Dreamland = 4 };
enum class TALevelBoosterVideo { None = 0, Booster1 = 1, Booster2 = 2, Booster3 = 3, ExtraMoves = 4 };
enum class TALevelBoosterUse { None = 0, Bought = 1, Unlimited = 2, Tutorial = 3 };
enum class TALevelPropUseFree { None = 0, Tutorial = 1 };
// The code 1 is skipped; the explicit number keeps VideoOrPurchase at 2 whatever the order of the
// names.
enum class TALevelPlayOnFree { None = 0, VideoOrPurchase = 2 };
enum class TALevelEndStatus { None = 0, Win = 1, Fail = 2, Quit = 3, ShuffleFailed = 4 };
enum class TALevelFailClose { None = 0 };
enum class TARaceStatus { None = 0, Opened = 1, RoundStarted = 2, RoundRetried = 3, RoundWon = 4, RoundLost = 5 };

/// Where a purchase was started, or the store was opened from.
enum class TAPayScene {
    // The scene of a purchase record that was created without arguments.
    None = 0,
    HubCoins = 1,
    HubLives = 2,
    NoLives = 3,
    PlayOn = 4,
    PreBooster = 5,
    GameBooster = 6,
    PiggyBank = 7,
    PlayOnPiggyBank = 8,
    LifeStorePiggyBank = 9,
    PlayOnOffer = 10,
    PiggyBankDiscount = 11,
    SpecialOfferAtLaunch = 20,
    SpecialOfferPopup = 21,
    SpecialOfferButton = 22,
    PlayOnSpecialOffer = 23,
    LifeStoreSpecialOffer = 24,
    // Modes keep separate blocks, challenge from 30, unlimited from 41, dreamland from 50, so the
    // same action has a code per mode: playing on is 4, 35, 45 or 54.
    ChallengeCoins = 30,
    ChallengeEnergy = 31,
    ChallengeNoEnergy = 32,
    ChallengePreBooster = 33,
    ChallengeGameBooster = 34,
    ChallengePlayOn = 35,
    UnlimitedLives = 41,
    UnlimitedNoLives = 42,
    UnlimitedPreBooster = 43,
    UnlimitedGameBooster = 44,
    UnlimitedPlayOn = 45,
    GoldenTicket = 46,
    DreamlandCoins = 50,
    DreamlandEnergy = 51,
    DreamlandPreBooster = 52,
    DreamlandGameBooster = 53,
    DreamlandPlayOn = 54,
    DreamlandRetry = 55,
    EndlessTreasure = 60,
    StarChallenge = 61,
    PaidSpin = 62,
    EnergySaleBuyAll = 80,
    EnergySaleOnePlusOne = 81,
    EnergySaleOnePlusTwo = 82,
    WeekendSale = 90,
    MergeCoins = 101,
    MergeTimer = 102,
    MergeBubble = 103,
    MergeInventorySlot = 104,
    MergeEnergyRefill = 105,
    MergeStoreEnergy = 106,
    MergeStoreItem = 107,
    MergeStoreRefresh = 108,
    // Sale 5 gives 205, which has no name here but is still a valid value, since the enum's
    // underlying type is int. Ids have to stay below 201, or the sum reaches 401 and is counted as
    // EndlessSale1.
    HolidaySaleBase = 200,  ///< A holiday sale's scene is this plus its id.
    EndlessSale1 = 401,
    EndlessSale2 = 402,
    EndlessSale3 = 403,
};

/// What coins were spent on. `None` sends no event.
enum class TACoinConsume {
    None = 0,
    RefillLives = 1,
    PreBooster = 2,
    GameBooster = 3,
    PlayOn = 4,
    ChallengeEnergy = 10,
    ChallengePreBooster = 11,
    ChallengeGameBooster = 12,
    ChallengePlayOn = 13,
    UnlimitedRefillLives = 20,
    UnlimitedPreBooster = 21,
    UnlimitedGameBooster = 22,
    UnlimitedPlayOn = 23,
    DreamlandEnergy = 30,
    DreamlandPreBooster = 31,
    DreamlandGameBooster = 32,
    DreamlandPlayOn = 33,
    DreamlandRetry = 34,
    // From here to the end the numbers are one lower than those of the same names in TAPayScene.
    // Casting one enum to the other would file a timer, 101 here, under MergeCoins.
    MergeTimer = 101,
    MergeBubble = 102,
    MergeInventorySlot = 103,
    MergeEnergyRefill = 104,
    MergeStoreEnergy = 105,
    MergeStoreItem = 106,
    MergeStoreRefresh = 107,
};

/// Where coins came from. `None` sends no event.
enum class TACoinBonus {
    None = 0,
    Purchase = 1,
    DailyBonus = 2,
    VideoSpin = 3,
    StarChest = 4,
    VaridArid = 5,
    WelcomeBack = 6,
    ChallengeChest = 7,
    UnlimitedLevels = 8,
    TreasureSeason = 9,
    PiggyBank = 11,
    LevelBonus = 12,
    Dreamland = 13,
    EndlessTreasureOpening = 14,  ///< The first two free steps.
    EndlessTreasure = 15,
    Balloon = 16,
    StarChestVideo = 17,
    ClaimRewardVideo = 18,
    LevelVideo = 19,
    Race = 20,
    Submarine = 21,
    StarChallenge = 22,
    Mission = 23,
    PinataParty = 24,
    EndlessSaleFree = 25,  ///< Cells taken before anything in the sale was bought.
    MergeItem = 30,
    MergeCollection = 32,
    TownLevel = 40,
};

/// Where a rewarded video was watched.
enum class TAVideoAdScene {
    None = 0,
    Spin = 1,
    StartBooster = 2,
    FailBooster = 3,
    Moves = 4,
    LifeStore = 5,
    EventEnergy = 6,
    DreamlandEnergy = 7,
    // Balloon is 8 here and 16 in TACoinBonus, so a video that pays coins needs each enum's own
    // code.
    Balloon = 8,
    StarChest = 9,
    FreeCoins = 10,
    ClaimReward = 11,
    GameSuccess = 12,
    Submarine = 13,
    PlayOnFirst = 21,
    PlayOnSecond = 22,
    PlayOnThird = 23,
    MergeEnergyStore = 31,
    MergeStoreEnergy = 32,
    MergeStoreRefresh = 33,
    MergeUnlockBubble = 34,
};

}  // namespace plumvale
