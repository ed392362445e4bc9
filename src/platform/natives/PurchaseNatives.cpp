// The Java store's answers. They come on any thread, so each is copied out of Java and handed to the engine's.

#include "engine/base/EngineThread.h"
#include "engine/system/Jni.h"
#include "platform/purchases/IAPCallback.h"
#include "platform/purchases/IAPManager.h"
#include "platform/purchases/IAPManager_Android.h"

using namespace plumvale;

namespace {

// The three ways a purchase can complete meet here, with a single product treated as a list of
// one. The transaction ID, the quantity and the alert flag apply to the whole list. The capture by
// value gives the task its own strings, so it doesn't depend on Java objects that are released
// when the native method returns.
void postOrder(std::vector<std::string> identifiers, std::string transactionID, int quantity, bool showAlert) {
    EngineThread::post([=] { IAPManager_Android::orderCompleted(identifiers, transactionID, quantity, showAlert); });
}

}  // namespace

extern "C" {

// Not posted like the others: Java needs the answer as the return value, so the lookup runs on the
// calling thread.
JNIEXPORT jboolean JNICALL Java_IAP_IAPManager_jniIsConsumableProduct(JNIEnv* env, jclass, jstring identifier) {
    return IAPManager::sharedInstance()->isConsumable(jni::toString(env, identifier));
}

JNIEXPORT void JNICALL Java_IAP_IAPManager_jniUpdateAllPricesSuccess(JNIEnv* env, jclass, jobjectArray identifiers,
                                                                     jobjectArray prices) {
    // The arrays are converted in the capture list, which is evaluated before the post. That has
    // to happen here, since `env` belongs to the calling thread and the array references end with
    // this call. Inside the body the same names mean the converted copies.
    EngineThread::post([identifiers = jni::toStrings(env, identifiers), prices = jni::toStrings(env, prices)] {
        IAPManager_Android::pricesReceived(identifiers, prices);
    });
}

JNIEXPORT void JNICALL Java_IAP_IAPManager_jniUpdateAllPricesFailed(JNIEnv*, jclass) {
    EngineThread::post(IAPCallback::updateAllPricesFailed);
}

// This form has no quantity, so the order counts as 1.
JNIEXPORT void JNICALL Java_IAP_IAPManager_jniPurchaseCompleted(JNIEnv* env, jclass, jstring identifier,
                                                                jstring transactionID, jboolean showAlert) {
    postOrder({jni::toString(env, identifier)}, jni::toString(env, transactionID), 1, showAlert);
}

JNIEXPORT void JNICALL Java_IAP_IAPManager_jniPurchaseCompletedQuantity(JNIEnv* env, jclass, jstring identifier,
                                                                        jstring transactionID, jint quantity,
                                                                        jboolean showAlert) {
    postOrder({jni::toString(env, identifier)}, jni::toString(env, transactionID), quantity, showAlert);
}

// One store order for several products: each identifier shares the same transaction ID and
// quantity.
JNIEXPORT void JNICALL Java_IAP_IAPManager_jniPurchaseCompletedMutiProducts(JNIEnv* env, jclass,
                                                                            jobjectArray identifiers,
                                                                            jstring transactionID, jint quantity,
                                                                            jboolean showAlert) {
    postOrder(jni::toStrings(env, identifiers), jni::toString(env, transactionID), quantity, showAlert);
}

// The code is cast without a range check. A number outside the enum is kept, and
// `IAPCallback::errorCodeName` has a default name for it.
JNIEXPORT void JNICALL Java_IAP_IAPManager_jniPurchaseFailed(JNIEnv* env, jclass, jstring identifier, jint code) {
    EngineThread::post([identifier = jni::toString(env, identifier), code] {
        IAPManager_Android::purchaseFailed(identifier, static_cast<IAPErrorCode>(code));
    });
}

// Java doesn't say which product is waiting, so null is passed. `purchaseDeferred` doesn't read
// its argument.
JNIEXPORT void JNICALL Java_IAP_IAPManager_jniPurchasePending(JNIEnv*, jclass) {
    EngineThread::post([] { IAPCallback::purchaseDeferred(nullptr); });
}

}  // extern "C"
