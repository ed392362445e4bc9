#pragma once

namespace plumvale {

/// One check of a hub's chain of automatic pop-ups. A hub's order is a table of these (`popupOrder`); the hub answers
/// the checks that belong to no feature, and its entries answer their own. A feature adds its checks here.
enum class PopupCheck {
    // Answered by the hub
    UnlockBooster,
    PendingTransaction,
    Rate,
    NewVersion,  ///< The update's gift, then the reminder to update.
    PersonalizedAds,
    // Answered by the level map
    NewStarLevel,
    UnlockLevel,
    MergeGuide,
    // Answered by the town
    BuildingOnEntry,  ///< The suggested building's dialog, when the merge board sent the player to it.
    TownLevelUp,
    // Answered by the unlimited levels
    UnlimitedGift,
    UnlimitedUnlock,
    // Answered by the features' entries
    NewCrown,
    VaridAridFinished,
    TreasureSeasonMedal,
    TreasureSeasonLevelUp,
    TreasureSeasonFinished,
    RaceChallenge,
    StarChallenge,
    DailyBonus,
    PiggyBank,
    VideoSpin,
    WelcomeBackReward,
    SpecialOffer,
    HolidaySale,
    HolidaySaleFinished,
    WeekendSale,
    LuckyCoupon,
    MergeEnergySale,
    MergeEnergySaleFinished,
    ChellengeLevels,
    UnlimitedLevels,
    TreasureSeasonOpen,
    EndlessTreasureOpen,
    EndlessTreasureFinished,
    EndlessSale,
    DreamlandOpen,
    DreamlandFinished,
    WinStreak,
    Submarine,
    Mission,
    PinataPartyStart,
    PinataPartyTimeout,
    // Answered by the merge scene
    PinataPartyMain,
};

}  // namespace plumvale
