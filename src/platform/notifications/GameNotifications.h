#pragma once

#include <string>

#include "platform/notifications/NotificationManager.h"

namespace plumvale {

constexpr char kNotificationTextFile[] = "Text/Notification/NotificationText.plist";

/// The game's own reminders: their texts, and which of them are scheduled.
class GameNotifications {
public:
    /// The Java side asks for this when the player leaves. The game sends no reminders, so it only cancels old ones.
    /// Safe from any thread.
    static void scheduleNotifications() { NotificationManager::cancelAllNotifications(); }
    static void scheduleNotification(double seconds, NotificationID id);

    /// In the current language; empty where the notification has none.
    static std::string getNotificationTitle(NotificationID id);
    static std::string getNotificationMessage(NotificationID id);
};

}  // namespace plumvale
