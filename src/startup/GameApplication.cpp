#include "startup/GameApplication.h"

#include <cstdlib>

#include "app/DataManager.h"
#include "app/save/SaveStep.h"
#include "app/save/SaveWriter.h"
#include "app/user/UserData.h"
#include "core/events/VTEventCenter.h"
#include "core/time/VTDateOnline.h"
#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "platform/purchases/PurchaseGuard.h"
#include "platform/sound/SoundEngine.h"
#include "startup/Launch.h"
#include "startup/Screens.h"
#include "startup/SplashLayer.h"
#include "ui/screen/DisplaySetup.h"

namespace plumvale {

bool launchGame(bool developer) {
    return Application::launch(std::make_unique<GameApplication>(developer));
}

namespace {

/// The last step of the way out, which the background has begun where the host went through it. True when every save
/// is written and the writer has ended.
bool finishWriting() {
    const SaveWriter::Leaving leaving;
    const bool written = DataManager::waitUntilWritten(SaveWriter::leavingSecondsLeft());
    return SaveWriter::stop(SaveWriter::leavingSecondsLeft()) && written;
}

}  // namespace

GameApplication::~GameApplication() {
    const bool finished = finishWriting();
    SoundEngine::end();
    if (finished) return;
    // A writer still under way when the time is up uses the file layer's state to the end of its commit, and the data
    // folder's lock that the host drops after this must be held while it writes: the process ends here, as a kill ends
    // it, which leaves every commit whole or absent and runs no destructor under the writer. A disk that refused the
    // last commits ends it the same way, and says so as well.
    engine::Log::error("The game ends before its saves are all written: the last steps are lost");
    engine::Log::flush();
    std::_Exit(EXIT_FAILURE);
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
    SaveWriter::cameBack();
    Stage::resume();
    PurchaseGuard::cameToTheFront();
    SoundEngine::appResumeActvie();
    VTEventCenter::post(kCustomEvent_ApplicationWillEnterForeground);
    if (!VTDateOnline::isUpdated()) VTDateOnline::updateServerTime(kServerTimeTimeout);
}

void GameApplication::onEnd() {
    // What the screens give back is one commit, written with the background's save or by the game's end.
    const SaveStep::Group group;
    VTEventCenter::post(kCustomEvent_ApplicationWillEnd);
}

}  // namespace plumvale
