/*
 * Keeps the analytics names in one place, so that a screen refers to a constant and a typing error
 * fails to build. The event names go to `TAManager::event`, and the parameter names serve as keys
 * of the map that its second overload takes.
 */
#pragma once

namespace plumvale {

/// The events that screens send with `TAManager::event`.
namespace ta_event {
// The event names carry the prefix `mk_`, while the parameter names below don't.
constexpr char kDreamlandRetry[] = "mk_dreamland_retry";
constexpr char kDreamlandClaim[] = "mk_dreamland_claim";
constexpr char kDreamlandOpen[] = "mk_dreamland_open";
constexpr char kGoogleFeedback[] = "mk_google_feedback";
constexpr char kGoogleRate[] = "mk_google_rate";
constexpr char kRate[] = "mk_rate";
constexpr char kMoreGames[] = "mk_more_games";
constexpr char kSpriteError[] = "mk_sprite_error";
constexpr char kInfiniteError[] = "mk_infinite_error";
constexpr char kPrivacyPolicy[] = "mk_privacy_policy";
constexpr char kPiggyBank[] = "mk_piggy_bank";
constexpr char kEndlessTreasure[] = "mk_endless_treasure";
constexpr char kVideoCached[] = "mk_video_cached";
constexpr char kInAppReview[] = "mk_in_app_review";
constexpr char kInAppReviewFailed[] = "mk_in_app_review_failed";
constexpr char kBalloonVideo[] = "mk_balloon_video";
constexpr char kStarChestVideo[] = "mk_star_chest_video";
constexpr char kNoMoves[] = "mk_no_moves";
// Sent by `NotificationCallback::didLaunchAppWithNotification`, with a `notification_id` key that
// is written out there and isn't among the shared parameters.
constexpr char kNotificationLaunch[] = "mk_notification_launch";
}  // namespace ta_event

/// The parameters that several of them share.
namespace ta_parameter {
// The values that go with these keys are strings, so a number has to be turned into text first.
constexpr char kLevelType[] = "level_type";
constexpr char kLevelSceneId[] = "level_scene_id";
constexpr char kLevelId[] = "level_id";
constexpr char kUserLevel[] = "user_level";
constexpr char kOpenIndex[] = "open_index";
constexpr char kPiggyBankSource[] = "piggy_bank_source";
constexpr char kPiggyBankAction[] = "piggy_bank_action";
constexpr char kBalloonVideoAction[] = "balloon_video_action";
constexpr char kStarChestVideoAction[] = "star_chest_video_action";
}  // namespace ta_parameter

// Names of user properties, which are values attached to the player and not events. The members
// are static, so no instance is needed to read them.
struct TAUserProperty {
    static constexpr char kUserPropertyNameUMPConsent[] = "mk_ump_status";
    static constexpr char kUserPropertyNameUserGroup[] = "mk_user_group";
    static constexpr char kUserPropertyNameANRAdmob[] = "mk_anr_admob";
    static constexpr char kUserPropertyNameANRIronsource[] = "mk_anr_ironsource";
};

}  // namespace plumvale
