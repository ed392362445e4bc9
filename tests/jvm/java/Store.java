package IAP;

import static phone.Phone.heard;

class IAPManager {
    static void staticInit() { heard(); }
    static void staticUpdateAllPrices(String[] a1) { heard(); }
    static void staticPurchaseProduct(String a1, boolean a2) { heard(); }
    static void staticSetSystemAlert(int a1) { heard(); }
    static void staticShowAlertPurchaseSuccess(String a1) { heard(); }
    static void staticFinishOrder(String a1) { heard(); }

    static native boolean jniIsConsumableProduct(String a1);
    static native void jniUpdateAllPricesSuccess(String[] a1, String[] a2);
    static native void jniUpdateAllPricesFailed();
    static native void jniPurchaseCompleted(String a1, String a2, boolean a3);
    static native void jniPurchaseCompletedQuantity(String a1, String a2, int a3, boolean a4);
    static native void jniPurchaseCompletedMutiProducts(String[] a1, String a2, int a3, boolean a4);
    static native void jniPurchaseFailed(String a1, int a2);
    static native void jniPurchasePending();
}
