#pragma once

#include <string>

#include "core/Prelude.h"

namespace vantor2d {
class VTDate;
}

namespace plumvale {

enum class NotificationID {
    LivesRefilled = 1,
    DailyBonus = 2,
    DailyBonusForgotten = 3,
    BoatRaceStart = 4,
    BalloonRaceStart = 5,
    EnergyRefilled = 6,
};

/// The reminders that the Java side shows while the game is closed. Every `flag` goes to it as it is.
class NotificationManager {
public:
    static void init();
    static void requestPermission(bool flag);
    static bool hasPermission(bool flag);
    static void clearBadgeNumber();

    /// Android shows the app's name in place of the title.
    static void scheduleNotification(double seconds, NotificationID id, const std::string& message,
                                     const std::string& title, bool flag);
    static void scheduleNotification(const VTDate* date, NotificationID id, const std::string& message,
                                     const std::string& title, bool flag);
    static void cancelNotification(NotificationID id);
    static void cancelAllNotifications();
};

/// What the Java side reports about notifications. Engine thread only.
class NotificationCallback {
public:
    static void didLaunchAppWithNotification(NotificationID id);
    // The game goes on the same whatever the player answers.
    static void didRequestPermission(bool) {}
    static void didRequestPermissionFailed() {}
};

}  // namespace plumvale
