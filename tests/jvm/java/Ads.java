package Ads;

import static phone.Phone.heard;

class AdManager {
    static void staticInit(int a1, int a2, int a3, boolean a4, boolean a5, boolean a6, boolean a7) { heard(); }
    static boolean staticIsSupportAdmobMediation() { heard(); return true; }
    static void staticForceAllAdsIncludeConsent(boolean a1) { heard(); }
    static boolean staticIsSupportAdConsent() { heard(); return true; }
    static boolean staticIsConsentRequiredAndReady() { heard(); return true; }
    static void staticShowConsentAlert() { heard(); }
    static boolean staticIsConsentObtainedAndAccepted() { heard(); return true; }
    static boolean staticIsConsentObtainedAndRejected() { heard(); return true; }
    static boolean staticIsConsentRejectedAndReadyAgain() { heard(); return true; }
    static boolean staticIsConsentOptionsRequired() { heard(); return true; }
    static void staticShowConsentOptionsAlert() { heard(); }
    static void staticPrepareInterstitial(boolean a1) { heard(); }
    static boolean staticShowInterstitial(boolean a1, boolean a2) { heard(); return true; }
    static boolean staticIsAdVideoCached(boolean a1) { heard(); return true; }
    static boolean staticIsLoadingAdVideo() { heard(); return true; }
    static void staticPrepareAdVideo(boolean a1) { heard(); }
    static boolean staticShowAdVideo(boolean a1, boolean a2) { heard(); return true; }
    static boolean isAdDisable() { heard(); return true; }
    static void staticEnableConsentTestAndAddTestDevice(String a1) { heard(); }
    static void staticEnableConsentTestClearConsentInfo() { heard(); }
    static void staticShowIronSourceTestSuite() { heard(); }

    static native void jniAdVideoCompleted(int a1);
    static native void jniAdVideoDidCache(int a1);
    static native void jniAdVideoDidCacheFailed();
    static native void jniAdVideoDidShow(int a1);
    static native void jniAdVideoDidShowFailed(int a1);
    static native void jniAdVideoDidDismiss(int a1);
    static native void jniAdInterstitialDidCache(int a1);
    static native void jniAdInterstitialDidShow(int a1);
    static native void jniAdInterstitialDidDismiss(int a1);
    static native void jniAdANRRateDetected(int a1);
    static native void jniAdANRRateDetectedIronSource(int a1);
    static native void jniAdConsentDidCache();
    static native void jniAdConsentUMPUpdateAlertDidCache();
    static native void jniAdConsentDidObtain(int a1);
    static native void jniAdConsentShowFailed();
}

class AdBanner {
    static void staticShowBanner() { heard(); }
    static void staticDismissBanner() { heard(); }
    static boolean staticIsBannerDisplaying() { heard(); return true; }

    static native void jniAdBannerWillDisplay(float a1);
    static native void jniAdBannerWillDismiss();
}
