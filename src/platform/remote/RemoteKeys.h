/*
 * Gathers the key texts in one place, so that readers of the remote configuration share one
 * spelling. `FirebaseConfig` hands a text to the Java side unchanged, so its case and spelling
 * must stay exactly as the service has them. The key does not tell the type of its value: the
 * getter chosen by the reader does.
 */
#pragma once

/// The keys of the remote configuration. After a fetch, one that the service lacks reads as zero, false or empty.
namespace plumvale::remote_key {

// The first four are read as whole numbers, the two after them as booleans.
constexpr char kAdMediation[] = "ad_mediation";
constexpr char kAdMediationANR[] = "ad_mediation_anr";
constexpr char kAdANRCoolHours[] = "ad_anr_cool_hours";
constexpr char kAdMediationFill[] = "ad_mediation_fill";
constexpr char kAdAutoCacheDisabled[] = "ad_auto_cache_disabled";
constexpr char kAdMediationValueEnable[] = "ad_mediation_value_enable";

constexpr char kBannerEnabled[] = "banner_ad_enabled";
// Read as a number, and taken as 0 until a fetch has completed.
constexpr char kBannerBeginLevel[] = "banner_ad_begin_level";
constexpr char kBannerOldUserEnabled[] = "banner_ad_old_user_enabled";

// These three hold text: two numbers with a comma between them, or a single number for both ends.
constexpr char kInterstitialLevels[] = "interstitial_ad_levels";
constexpr char kInterstitialWinValue[] = "interstitial_ad_win_value";
constexpr char kInterstitialFailValue[] = "interstitial_ad_fail_value";

// A number that is cast to `PlayOnVideoType`.
constexpr char kPlayOnVideoType[] = "PlayOnVideoType";
constexpr char kVideoLifeCount[] = "video_ads_life_daily_count";
constexpr char kVideoLifeCD[] = "video_ads_life_cd";
constexpr char kVideoMovesCount[] = "video_ads_moves_daily_count";
constexpr char kVideoFreeCoinsCount[] = "video_ads_free_coins_count";
constexpr char kVideoFreeCoinsCD[] = "video_ads_free_coins_cd";
constexpr char kVideoStartBoosterCount[] = "video_ads_start_booster_count";
constexpr char kVideoFailBoosterCount[] = "video_ads_fail_booster_count";
constexpr char kVideoSpinCount[] = "video_ads_spin_limited";
constexpr char kVideoSpinCD[] = "video_ads_spin_cd";
constexpr char kVideoEventEnergyCount[] = "video_ads_event_energy_count";
constexpr char kVideoBalloonCount[] = "video_ads_balloon_daily_count";
constexpr char kVideoBalloonCD[] = "video_ads_balloon_cd";
constexpr char kVideoGameSuccessCount[] = "video_ads_game_success_count";
constexpr char kVideoMergeEnergyStore[] = "video_ads_merge_energy_store";
constexpr char kVideoMergeStoreEnergy[] = "video_ads_merge_store_energy";
constexpr char kVideoMergeStoreRefresh[] = "video_ads_merge_store_refresh";
constexpr char kVideoMergeUnlockBubble[] = "video_ads_merge_unlock_bubble";
// A switch read as a boolean, so it is off when the key is missing.
constexpr char kVideoSubmarineEnable[] = "video_ads_submarine_enable";
constexpr char kVideoSubmarineCD[] = "video_ads_submarine_cd";

// Counts as on until the first fetch completes; after that a missing key turns the offer off.
constexpr char kSpecialOfferEnable[] = "iap_special_offer_enable";
// Text; when it is empty, no new version is reported.
constexpr char kLatestVersion[] = "latest_client_version2";

constexpr char kInAppReviewEnable[] = "InAppReview_Enable";
// Two levels joined by an underscore, as in "71_201", not by a comma as in the advert ranges.
constexpr char kInAppReviewLevels[] = "InAppReview_Levels";
constexpr char kRatingEnable[] = "Rating_Enable";
constexpr char kRatingGoogleRating[] = "Rating_GoogleRating";
constexpr char kRatingLaunches[] = "Rating_Launchs";
constexpr char kRatingEvents[] = "Rating_Events";
constexpr char kRatingInstallDays[] = "Rating_InstallDays";
constexpr char kRatingRemindPeriod[] = "Rating_RemindPeriod";
constexpr char kRatingLevels[] = "Rating_Levels";
constexpr char kRatingPrompts[] = "Rating_Prompts";

// This test and the next three read as `Off` until a fetch has completed, whatever Java holds by
// then.
constexpr char kABTestNormalElement[] = "ab_test_normal_element";
constexpr char kABTestWinStreak[] = "ab_test_win_streak";
constexpr char kABTestRaceChallenge[] = "ab_test_race_challenge";
constexpr char kABTestMerge[] = "ab_test_merge";
constexpr char kABTestPiggyBank[] = "ab_test_piggy_bank_lv5";
constexpr char kABTestEndlessSale[] = "ab_test_endless_sale";

}  // namespace plumvale::remote_key
