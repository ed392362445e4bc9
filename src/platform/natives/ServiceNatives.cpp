// Remote configuration, sound and notifications. The Java side calls these on any thread.

#include <jni.h>

#include "engine/base/EngineThread.h"
#include "platform/notifications/GameNotifications.h"
#include "platform/remote/FirebaseConfig.h"
#include "platform/sound/SoundEngine.h"

using namespace plumvale;

extern "C" {

JNIEXPORT void JNICALL Java_Analysis_Firebase_FirebaseConfig_jniFirebaseConfigUpdateCompleted(JNIEnv*, jclass,
                                                                                              jboolean updated) {
    EngineThread::post([updated] { FirebaseConfig::callbackUpdateCompleted(updated); });
}

JNIEXPORT void JNICALL Java_Sound_SoundEngine_jniResignActive(JNIEnv*, jclass) {
    // The engine thread may not step again until the app returns, so the device is silenced from here.
    AudioEngineExt::resignActive();
    EngineThread::post(SoundEngine::appResignActive);
}

JNIEXPORT void JNICALL Java_Sound_SoundEngine_jniResumeActvie(JNIEnv*, jclass) {
    AudioEngineExt::resumeActvie();
    EngineThread::post(SoundEngine::appResumeActvie);
}

JNIEXPORT void JNICALL Java_notification_VTNotificationManager_jniScheduleNotification(JNIEnv*, jclass) {
    GameNotifications::scheduleNotifications();
}

JNIEXPORT void JNICALL Java_notification_VTNotificationManager_jniLaunchAppWithNotification(JNIEnv*, jclass, jint id) {
    EngineThread::post([id] { NotificationCallback::didLaunchAppWithNotification(static_cast<NotificationID>(id)); });
}

}  // extern "C"
