#include "startup/GameApplication.h"

#include "app/DataManager.h"
#include "app/save/SaveWriter.h"
#include "app/user/UserData.h"
#include "core/events/VTEventCenter.h"
#include "core/time/VTDateOnline.h"
#include "engine/scene/Stage.h"
#include "platform/sound/SoundEngine.h"
#include "startup/Launch.h"
#include "startup/Screens.h"
#include "startup/SplashLayer.h"
#include "ui/screen/DisplaySetup.h"

namespace plumvale {

bool launchGame(bool developer) {
    return Application::launch(std::make_unique<GameApplication>(developer));
}

GameApplication::~GameApplication() {
    DataManager::waitUntilWritten(SaveWriter::kLeavingSeconds);
    SoundEngine::end();
}

bool GameApplication::onLaunch() {
    setUpDisplay();
    connectScreens();
    Stage::replaceScene(SplashLayer::scene(developer_));
    return true;
}

void GameApplication::onBackground() {
    Stage::pause();
    DataManager::currentUser()->updateLastPlayingTime();
    // The system may end a process in the background at any moment.
    DataManager::saveBeforeLeaving();
    SoundEngine::appResignActive();
    VTEventCenter::post(kCustomEvent_ApplicationDidEnterBackground);
}

void GameApplication::onForeground() {
    Stage::resume();
    SoundEngine::appResumeActvie();
    VTEventCenter::post(kCustomEvent_ApplicationWillEnterForeground);
    if (!VTDateOnline::isUpdated()) VTDateOnline::updateServerTime(kServerTimeTimeout);
}

}  // namespace plumvale
