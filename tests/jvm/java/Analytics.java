package Analysis.ThinkingAnalytics;

import static phone.Phone.heard;

class TAManager {
    static void appLaunch(boolean a1, String a2, int a3, int a4, int a5) { heard(); }
    static void pay(
            String a1, String a2, boolean a3, float a4, int a5, int a6, int a7, int a8, int a9, int a10,
            int a11, String a12) { heard(); }
    static void levelStart(int a1, int a2, int a3, boolean a4, int a5, int a6, int a7, int a8) { heard(); }
    static void levelEnd(
            int a1, int a2, int a3, boolean a4, int a5, int a6, int a7, int a8, int a9, int a10,
            int a11, int a12, int a13, int a14, int a15, int a16, int a17, int a18, int a19, int a20,
            int a21, int a22, int a23, int a24, int a25, int a26, int a27, int a28) { heard(); }
    static void videoAdCompleted(int a1, int a2) { heard(); }
    static void coinsChanged(boolean a1, int a2, int a3, int a4, int a5) { heard(); }
    static void treasureSeason(int a1, int a2, int a3, int a4) { heard(); }
    static void treasureSeasonPurchase(int a1, int a2, int a3, int a4) { heard(); }
    static void calibrateTime(double a1) { heard(); }
    static void event(String a1) { heard(); }
    static void event(String a1, String[] a2, String[] a3) { heard(); }
    static void abTestStart(int a1) { heard(); }
    static void abTest1(int a1) { heard(); }
    static void abTest2(int a1) { heard(); }
    static void abTest3(int a1) { heard(); }
    static void abTestLevel(int a1) { heard(); }
    static void setUserPropertyInt(String a1, int a2) { heard(); }
    static void setUserPropertyOnceInt(String a1, int a2) { heard(); }
    static void raceChallenge(int a1, int a2, int a3, int a4, int a5) { heard(); }
    static void luckyCoupon(int a1, int a2, float a3) { heard(); }
    static void townLevelUp(int a1) { heard(); }
    static void townBuilidngUpgrade(int a1, int a2, int a3) { heard(); }
    static void mergeOrder(int a1, int a2, int a3, int a4) { heard(); }
    static void missionOpen(int a1) { heard(); }
    static void missionCompleted(int a1, int a2, int a3) { heard(); }
    static void missionBox(int a1, int a2) { heard(); }
    static void pinataParty(int a1, int a2) { heard(); }
}

class TAConstant {
    static native String jniGetChannel();
}
