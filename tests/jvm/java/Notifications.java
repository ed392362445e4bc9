package notification;

import static phone.Phone.heard;

class VTNotificationManager {
    static void staticInit() { heard(); }
    static void staticRequestPermission(boolean a1) { heard(); }
    static boolean staticHasPermission(boolean a1) { heard(); return true; }
    static void staticClearBadgeNumber() { heard(); }
    static void staticScheduleNotification(double a1, int a2, String a3, boolean a4) { heard(); }
    static void staticCancelNotification(int a1) { heard(); }
    static void staticCancelAllNotifications() { heard(); }

    static native void jniScheduleNotification();
    static native void jniLaunchAppWithNotification(int a1);
}
