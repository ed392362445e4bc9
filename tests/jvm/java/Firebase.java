package Analysis.Firebase;

import static phone.Phone.heard;

class FirebaseManager {
    static void staticInit() { heard(); }
}

class FirebaseConfig {
    static void update() { heard(); }
    static String getStringForKey(String a1) { heard(); return "2.10.0"; }
    static boolean getBoolForKey(String a1) { heard(); return true; }
    static long getLongForKey(String a1) { heard(); return 1; }
    static double getDoubleForKey(String a1) { heard(); return 1; }

    static native void jniFirebaseConfigUpdateCompleted(boolean a1);
}
