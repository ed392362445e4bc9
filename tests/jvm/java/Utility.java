package Vantor2D.Utility;

import static phone.Phone.heard;

class VTAppHelper {
    static String getAppVersion() { heard(); return "2.10.0"; }
    static String getAppName() { heard(); return "2.10.0"; }
    static int getBuildVersionSDK() { heard(); return 1; }
    static void openAppStore() { heard(); }
    static void openInAppUrl(String a1) { heard(); }
    static boolean isSupportInAppReview() { heard(); return true; }
    static void tryToOpenInAppReview() { heard(); }
    static void showStoreRate() { heard(); }
    static void showContactEmail(String a1, String a2, String a3) { heard(); }
    static void exitGame() { heard(); }
    static boolean isInstalledApp(String a1) { heard(); return true; }
    static void openInstalledApp(String a1) { heard(); }
    static void showStore(String a1, String a2) { heard(); }
    static void showPrivacyConsent(String a1, String a2, String a3) { heard(); }

    static native void jniExitGame();
    static native void jniPrivacyConsentDidAccept();
}

class VTInAppReview {
    static boolean isSupportInAppReview() { heard(); return true; }
    static void prepare() { heard(); }
    static boolean tryToShow() { heard(); return true; }

    static native void jniInAppReviewCompleted();
}

class VTSystemAlertHelper {
    static void showAlert(int a1, String a2, String a3, String[] a4) { heard(); }

    static native void jniAlertCallback(int a1, int a2);
}

class VTSystemMessageHelper {
    static void showMessage(String a1) { heard(); }
}

class VTDeviceHelper {
    static boolean isChineseTraditionalSystem() { heard(); return true; }
    static boolean isAndroidCutoutEnabled() { heard(); return true; }
    static int[] getSafeInsets() { heard(); return new int[4]; }
    static float getDeviceFPS() { heard(); return 60; }
}

class VTHapticFeedback {
    static boolean isAvailable() { heard(); return true; }
    static void hapticOccurred(int a1) { heard(); }
}
