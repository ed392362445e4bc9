#pragma once

#include <string_view>

// Every event that the game posts through `VTEventCenter`.

namespace vantor2d {

// The application and the player. These texts have no leading "k".
inline constexpr std::string_view kCustomEvent_ApplicationDidEnterBackground =
    "CustomEvent_ApplicationDidEnterBackground";
inline constexpr std::string_view kCustomEvent_ApplicationWillEnterForeground =
    "CustomEvent_ApplicationWillEnterForeground";
/// The app is ending: each screen leaves as its way back would leave it.
inline constexpr std::string_view kCustomEvent_ApplicationWillEnd = "CustomEvent_ApplicationWillEnd";
inline constexpr std::string_view kCustomEvent_LaunchWithNotification = "CustomEvent_LaunchWithNotification";
inline constexpr std::string_view kCustomEvent_InAppEvent = "CustomEvent_InAppEvent";
inline constexpr std::string_view kCustomEvent_UpdatedCoinsCount = "CustomEvent_UpdatedCoinsCount";
inline constexpr std::string_view kCustomEvent_UpdatedLifeCount = "CustomEvent_UpdatedLifeCount";
inline constexpr std::string_view kCustomEvent_UpdatedBooster = "CustomEvent_UpdatedBooster";
inline constexpr std::string_view kCustomEvent_UpdatedLanguage = "CustomEvent_UpdatedLanguage";
inline constexpr std::string_view kCustomEvent_UpdatedProfile = "CustomEvent_UpdatedProfile";
inline constexpr std::string_view kCustomEvent_UnlockNewProfile = "CustomEvent_UnlockNewProfile";

// Events, missions and the merge board.
inline constexpr std::string_view kCustomEvent_ChallengeEnergy = "kCustomEvent_ChallengeEnergy";
inline constexpr std::string_view kCustomEvent_DreamlandEnergy = "kCustomEvent_DreamlandEnergy";
inline constexpr std::string_view kMissionDidCompleted = "kMissionDidCompleted";
inline constexpr std::string_view kCustomEvent_UpdateMergeEnergy = "kCustomEvent_UpdateMergeEnergy";
inline constexpr std::string_view kCustomEvent_UpdateMergeCash = "kCustomEvent_UpdateMergeCash";
inline constexpr std::string_view kCustomEvent_UpdateStoreItems = "kCustomEvent_UpdateStoreItems";
inline constexpr std::string_view kCustomEvent_UpdateEnergyBoost = "kCustomEvent_UpdateEnergyBoost";
inline constexpr std::string_view kCustomEvent_ItemChargeFinished = "kCustomEvent_ItemChargeFinished";
inline constexpr std::string_view kCustomEvent_ItemUnlockFinished = "kCustomEvent_ItemUnlockFinished";
inline constexpr std::string_view kCustomEvent_ItemBubbleDisappear = "kCustomEvent_ItemBubbleDisappear";

// The rating prompt.
inline constexpr std::string_view kNotificationRateDidRate = "kNotificationRateDidRate";
inline constexpr std::string_view kNotificationRateDidRemindLater = "kNotificationRateDidRemindLater";
inline constexpr std::string_view kNotificationRateDidDecline = "kNotificationRateDidDecline";

// Adverts and their consent.
inline constexpr std::string_view kAdVideoCallbackEventDidCache = "kAdVideoCallbackEventDidCache";
inline constexpr std::string_view kAdVideoCallbackEventDidCacheFailed = "kAdVideoCallbackEventDidCacheFailed";
inline constexpr std::string_view kAdVideoCallbackEventDidShow = "kAdVideoCallbackEventDidShow";
inline constexpr std::string_view kAdVideoCallbackEventDidShowFailed = "kAdVideoCallbackEventDidShowFailed";
inline constexpr std::string_view kAdVideoCallbackEventCompleted = "kAdVideoCallbackEventCompleted";
inline constexpr std::string_view kAdVideoCallbackEventDidDismiss = "kAdVideoCallbackEventDidDismiss";
inline constexpr std::string_view kAdInterstitialCallbackEventDidCache = "kAdInterstitialCallbackEventDidCache";
inline constexpr std::string_view kAdInterstitialCallbackEventDidShow = "kAdInterstitialCallbackEventDidShow";
inline constexpr std::string_view kAdInterstitialCallbackEventDidDismiss = "kAdInterstitialCallbackEventDidDismiss";
inline constexpr std::string_view kAdBannerCallbackEventWillDisplay = "kAdBannerCallbackEventWillDisplay";
inline constexpr std::string_view kAdBannerCallbackEventWillDismiss = "kAdBannerCallbackEventWillDismiss";
inline constexpr std::string_view kAdConsentCallbackEventUMPDidCache = "kAdConsentCallbackEventUMPDidCache";
inline constexpr std::string_view kAdConsentCallbackEventUMPUpdateAlertDidCache =
    "kAdConsentCallbackEventUMPUpdateAlertDidCache";
inline constexpr std::string_view kAdConsentCallbackEventUMPShowFailed = "kAdConsentCallbackEventUMPShowFailed";
inline constexpr std::string_view kAdConsentCallbackEventUMPDidObtain = "kAdConsentCallbackEventUMPDidObtain";
inline constexpr std::string_view kAdConsentCallbackEventATTDidObtain = "kAdConsentCallbackEventATTDidObtain";

// Purchases.
inline constexpr std::string_view kIAPCallbackEventUpdateAllPricesCompleted =
    "kIAPCallbackEventUpdateAllPricesCompleted";
inline constexpr std::string_view kIAPCallbackEventUpdateAllPricesFailed = "kIAPCallbackEventUpdateAllPricesFailed";
inline constexpr std::string_view kIAPCallbackEventPurchaseCompleted = "kIAPCallbackEventPurchaseCompleted";
inline constexpr std::string_view kIAPCallbackEventPurchaseFailed = "kIAPCallbackEventPurchaseFailed";
inline constexpr std::string_view kIAPCallbackEventPurchaseDeferred = "kIAPCallbackEventPurchaseDeferred";
inline constexpr std::string_view kIAPCallbackEventPendingPurchaseCompleted =
    "kIAPCallbackEventPendingPurchaseCompleted";
/// What may be bought has changed: a purchase has started or been answered, or the store holds one back.
inline constexpr std::string_view kPurchaseGuardChanged = "PurchaseGuardChanged";

// Remote configuration.
inline constexpr std::string_view kFirebaseConfigCallbackEventDidUpdate = "kFirebaseConfigCallbackEventDidUpdate";

}  // namespace vantor2d
