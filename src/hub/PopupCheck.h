#pragma once

namespace plumvale {

/// One check of a hub's chain of automatic pop-ups. A hub's order is a table of these (`popupOrder`); the hub answers
/// the checks that belong to no feature, and its entries answer their own. A feature adds its checks here.
enum class PopupCheck {
    UnlockBooster,
    PendingTransaction,
    Rate,
    NewVersion,  ///< The update's gift, then the reminder to update.
    PersonalizedAds,
    PiggyBank,
    SpecialOffer,
    LuckyCoupon,
    WinStreak,
};

}  // namespace plumvale
