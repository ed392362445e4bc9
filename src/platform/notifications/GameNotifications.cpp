/*
 * Finds the localized title and message of a notification and schedules it with them. A table maps
 * each ID to its text keys, both getters read it through `textOf`, and `scheduleNotification`
 * passes the results to `NotificationManager`.
 */
#include "platform/notifications/GameNotifications.h"

#include <algorithm>

#include "ui-lib/text/VTLocalizedString.h"

namespace plumvale {
namespace {

// A null key means that the notification has no such text, which is valid.
struct TextKeys {
    NotificationID id;
    const char* title;
    const char* message;
};

// The row is found by its `id`, so the order doesn't matter. An ID without a row gets empty texts,
// not an error.
constexpr TextKeys kTextKeys[] = {
    {NotificationID::LivesRefilled, nullptr, "LivesRefilled.message"},
    {NotificationID::DailyBonus, nullptr, "DailyBonus.message"},
    {NotificationID::DailyBonusForgotten, nullptr, "DailyBonusForget.message"},
    {NotificationID::BoatRaceStart, "BoatRaceStart.title", "BoatRaceStart.message"},
    {NotificationID::BalloonRaceStart, "BalloonRaceStart.title", "BalloonRaceStart.message"},
    {NotificationID::EnergyRefilled, nullptr, "EnergyRefilled.message"},
};

// The member pointer picks the column, so one search serves both texts. For `DailyBonus` the title
// key is null and the result is empty, while the message key is looked up in the text file.
std::string textOf(NotificationID id, const char* TextKeys::*key) {
    const TextKeys* keys = std::ranges::find(kTextKeys, id, &TextKeys::id);
    // The end test comes first, as `keys` must not be read when no row matched.
    if (keys == std::end(kTextKeys) || !(keys->*key)) return {};
    return localized(keys->*key, kNotificationTextFile);
}

}  // namespace

void GameNotifications::scheduleNotification(double seconds, NotificationID id) {
    NotificationManager::scheduleNotification(seconds, id, getNotificationMessage(id), getNotificationTitle(id), false);
}

std::string GameNotifications::getNotificationTitle(NotificationID id) {
    return textOf(id, &TextKeys::title);
}

std::string GameNotifications::getNotificationMessage(NotificationID id) {
    return textOf(id, &TextKeys::message);
}

}  // namespace plumvale
