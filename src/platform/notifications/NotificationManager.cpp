/*
 * Forwards notification requests to static methods of one Java class, and handles the report that
 * a notification opened the game. Nothing is stored here, so what is scheduled is known only to
 * the Java side.
 */
#include "platform/notifications/NotificationManager.h"

#include "core/events/VTEventCenter.h"
#include "core/time/VTDate.h"
#include "core/values/Boxing.h"
#include "engine/system/JavaBridge.h"
#include "platform/analytics/TAManager.h"

namespace plumvale {
namespace {

// The class is written with slashes, as JNI names classes.
constexpr char kJavaClass[] = "notification/VTNotificationManager";

}  // namespace

void NotificationManager::init() {
    JavaBridge::call(kJavaClass, "staticInit");
}

void NotificationManager::requestPermission(bool flag) {
    JavaBridge::call(kJavaClass, "staticRequestPermission", flag);
}

bool NotificationManager::hasPermission(bool flag) {
    return JavaBridge::call<bool>(kJavaClass, "staticHasPermission", flag);
}

void NotificationManager::clearBadgeNumber() {
    JavaBridge::call(kJavaClass, "staticClearBadgeNumber");
}

// The title is accepted but not passed on.
void NotificationManager::scheduleNotification(double seconds, NotificationID id, const std::string& message,
                                               const std::string&, bool flag) {
    JavaBridge::call(kJavaClass, "staticScheduleNotification", seconds, id, message, flag);
}

// Turns the date into seconds from now and uses the overload above, so the delay is fixed at the
// moment of this call. A null date schedules nothing.
void NotificationManager::scheduleNotification(const VTDate* date, NotificationID id, const std::string& message,
                                               const std::string& title, bool flag) {
    if (date) scheduleNotification(date->timeIntervalSinceDate(VTDate::now()), id, message, title, flag);
}

void NotificationManager::cancelNotification(NotificationID id) {
    JavaBridge::call(kJavaClass, "staticCancelNotification", id);
}

void NotificationManager::cancelAllNotifications() {
    JavaBridge::call(kJavaClass, "staticCancelAllNotifications");
}

// Analytics parameters are text, so the ID is sent as its number: `BoatRaceStart` becomes "4".
// Listeners in the game get the ID itself, boxed.
void NotificationCallback::didLaunchAppWithNotification(NotificationID id) {
    TAManager::event(ta_event::kNotificationLaunch, {{"notification_id", std::to_string(static_cast<int>(id))}});
    VTEventCenter::post(kCustomEvent_LaunchWithNotification, box(id));
}

}  // namespace plumvale
