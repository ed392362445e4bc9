// What the Java side reads at its own start. These answer at once, on the caller's thread.

#include "core/BuildSettings.h"
#include "core/services/VTDeviceHelper.h"
#include "engine/system/Jni.h"
#include "platform/analytics/UmengManager.h"

using namespace plumvale;

extern "C" {

// The one setting here that is returned as a number. The others are built into Java strings.
JNIEXPORT jint JNICALL Java_Global_GlobalConfig_jniGameTarget(JNIEnv*, jclass) {
    return kGameTarget;
}

// The string is created through the `env` of the calling thread, so that pointer must not be kept
// for another call or thread.
JNIEXPORT jstring JNICALL Java_Global_GlobalConfig_jniUmengKey(JNIEnv* env, jclass) {
    return jni::newString(env, kUmengKey);
}

JNIEXPORT jstring JNICALL Java_Global_GlobalConfig_jniAppID(JNIEnv* env, jclass) {
    return jni::newString(env, kAppID);
}

// The getters for this service return the application ID and the server address separately, so
// Java has to read both.
JNIEXPORT jstring JNICALL Java_Global_GlobalConfig_jniTAAppID(JNIEnv* env, jclass) {
    return jni::newString(env, kTAAppID);
}

JNIEXPORT jstring JNICALL Java_Global_GlobalConfig_jniTAServerUrl(JNIEnv* env, jclass) {
    return jni::newString(env, kTAServerUrl);
}

JNIEXPORT jstring JNICALL Java_Global_GlobalConfig_jniAdmobAppID(JNIEnv* env, jclass) {
    return jni::newString(env, kAdmobAppID);
}

JNIEXPORT jstring JNICALL Java_Global_GlobalConfig_jniAdmobInterstitialID(JNIEnv* env, jclass) {
    return jni::newString(env, kAdmobInterstitialID);
}

JNIEXPORT jstring JNICALL Java_Global_GlobalConfig_jniAdmobInterstitialIDValue(JNIEnv* env, jclass) {
    return jni::newString(env, kAdmobInterstitialIDValue);
}

// The video getters differ only in the constant they return. They all give a `jstring`, so a
// mixed-up constant would build without complaint and only show as the wrong advert unit at run
// time.
JNIEXPORT jstring JNICALL Java_Global_GlobalConfig_jniAdmobVideoID(JNIEnv* env, jclass) {
    return jni::newString(env, kAdmobVideoID);
}

JNIEXPORT jstring JNICALL Java_Global_GlobalConfig_jniAdmobVideoIDHigh(JNIEnv* env, jclass) {
    return jni::newString(env, kAdmobVideoIDHigh);
}

JNIEXPORT jstring JNICALL Java_Global_GlobalConfig_jniAdmobVideoIDExtra(JNIEnv* env, jclass) {
    return jni::newString(env, kAdmobVideoIDExtra);
}

JNIEXPORT jstring JNICALL Java_Global_GlobalConfig_jniAdmobVideoIDValue(JNIEnv* env, jclass) {
    return jni::newString(env, kAdmobVideoIDValue);
}

JNIEXPORT jstring JNICALL Java_Global_GlobalConfig_jniAdmobBannerID(JNIEnv* env, jclass) {
    return jni::newString(env, kAdmobBannerID);
}

JNIEXPORT jstring JNICALL Java_Global_GlobalConfig_jniAdIronSourceAppKey(JNIEnv* env, jclass) {
    return jni::newString(env, kAdIronSourceAppKey);
}

// Asks the device helper at the time of the call, where the getters above return build constants.
JNIEXPORT jstring JNICALL Java_Analysis_ThinkingAnalytics_TAConstant_jniGetChannel(JNIEnv* env, jclass) {
    return jni::newString(env, VTDeviceHelper::getMarketName());
}

// Returns the event name that also heads `kUmengEventNames`. The Java method has no `jni` prefix,
// unlike the others here, and the exported name has to follow it exactly.
JNIEXPORT jstring JNICALL Java_Analysis_Umeng_UmengManager_getLevelExitID(JNIEnv* env, jclass) {
    return jni::newString(env, kUmengEventLevelExit);
}

}  // extern "C"
