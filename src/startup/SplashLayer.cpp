/*
 * Shows the logo while the game is loaded, then replaces itself with the first scene or the
 * developer menu. Work starts only once the enter transition has finished, and is split into two
 * scheduled steps: reading the configuration, then loadGame. loadGame runs its parts in a fixed
 * order, with the player's data first, because the language, the services and the user group all
 * read it. The time taken is counted towards a minimum stay on the splash.
 */
#include "startup/SplashLayer.h"

#include "app/DataManager.h"
#include "app/config/DataConfig.h"
#include "app/records/AppInfo.h"
#include "app/records/AppSettings.h"
#include "app/user/AdData.h"
#include "app/user/UserData.h"
#include "core/time/VTDateOnline.h"
#include "engine/graphics/ColorLayer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Stage.h"
#include "engine/system/Clock.h"
#include "level/Level.h"
#include "merge/MergeConfig.h"
#include "merge/MergeData.h"
#include "platform/InAppEvent.h"
#include "platform/NetworkManager.h"
#include "platform/ads/AdManager.h"
#include "platform/analytics/TAManager.h"
#include "platform/analytics/TANames.h"
#include "platform/purchases/IAPManager.h"
#include "platform/remote/FirebaseConfig.h"
#include "town/TownData.h"
#include "town/TownLevel.h"
#include "ui-lib/resolution/VTResolutionManager.h"
#include "ui/Kit.h"
#include "ui/screen/LoadingTransitionScene.h"
#include "ui/screen/SceneRouter.h"

namespace plumvale {
namespace {

constexpr const char* kLogoFile = "Logo/Logo.png";
constexpr double kLeastSeconds = 1;
constexpr std::string_view kReadingStep = "readConfiguration";
constexpr std::string_view kLoadingStep = "loadGame";

/// Needs no save and writes nothing, so it takes a frame of its own ahead of the one that loads the game, which would
/// be too long for a frame with both.
void readConfiguration() {
    DataConfig::shareInstance();
    MergeConfig::shareInstance();
}

// The player's data is brought up before either initConfig runs, which is why those calls are not
// part of readConfiguration. The unlock and life checks follow once both configurations are ready,
// and applicationLaunched comes last.
void loadPlayer() {
    DataManager::sharedInstance();
    DataConfig::shareInstance()->initConfig();
    MergeConfig::shareInstance()->initConfig();

    UserData* user = DataManager::currentUser();
    user->checkUnlockNewLevel();
    user->checkUnlockBooster();
    user->checkCostLife();
    DataManager::currentTownData()->checkMergeDataSync();
    DataManager::applicationLaunched();
}

void applyLanguageSetting() {
    const VTLanguageType language = DataManager::sharedAppSettings()->getLanguageSetting();
    // None means the player has made no choice, and the language already in use stays.
    if (language != VTLanguageType::None) VTLanguageManager::sharedInstance()->setCurrentGameLanguage(language);
}

void startServices() {
    UserData* user = DataManager::currentUser();
    // Ads need both conditions: ads enabled for this player, and an ad mediation configuration
    // that has been updated. Otherwise AdManager is not started here.
    if (user->getAdData()->isAdEnabled() && FirebaseConfig::didUpdateAdMediationConfig()) AdManager::init();

    IAPManager* store = IAPManager::sharedInstance();
    store->init();
    store->setSystemAlert(IAPSystemAlert::Standard);
    store->updateAllPrices();

    NetworkManager::init();
    VTDateOnline::updateServerTime(kServerTimeTimeout);
    // Reports the current language, so applyLanguageSetting has to run before startServices.
    // Otherwise the event would miss the player's own choice.
    TAManager::appLaunch(DataManager::sharedAppInfo()->isFirstLaunch(), VTLanguageManager::currentGameLanguage(),
                         user->getCurrentLevelID(), currentTownLevel(), user->getCoinCount());
}

}  // namespace

Scene* SplashLayer::scene(bool debug) {
    Scene* scene = Scene::create();
    scene->addChild(create(debug));
    return scene;
}

bool SplashLayer::init(bool debug) {
    debug_ = debug;
    addChild(ColorLayer::create(color::kWhite));
    // A logo that cannot be loaded leaves a plain white splash, and loading goes on.
    if (Sprite* logo = Sprite::createWithFile(kLogoFile)) {
        logo->setScale(VTResolutionManager::getFitBackgroundNodeScale(kDefinition1080P));
        logo->setPosition(center());
        addChild(logo);
    }
    // The sprite keeps the texture, so it goes with the splash.
    TextureCache::drop(kLogoFile);
    return true;
}

void SplashLayer::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    scheduleOnce(kReadingStep, 0.01f, [this] {
        // Taken before the reading step and handed on to loadGame, so the minimum time covers both
        // steps.
        const double start = Clock::steady();
        readConfiguration();
        scheduleOnce(kLoadingStep, 0, [this, start] { loadGame(start); });
    });
}

void SplashLayer::loadGame(double start) {
    loadPlayer();
    SoundManager::preloadSoundEffects();
    applyLanguageSetting();
    startServices();
    ResourceManager::loadCommonTextures();
    FirebaseManager::init();
    FirebaseConfig::updateConfig();
    // Has to come before enterGame, because it may change the main layer type that decides the
    // first scene.
    checkUserGroup();
    // Waits for what is left of kLeastSeconds: if reading and loading took 0.4 seconds, the game
    // is entered 0.6 seconds later.
    run(act::after(static_cast<float>(kLeastSeconds - (Clock::steady() - start)), [this] { enterGame(); }));
}

// Settles the user group once. A group already stored ends the method at once, without asking
// InAppEvent or saving again.
void SplashLayer::checkUserGroup() {
    AppInfo* info = DataManager::sharedAppInfo();
    if (info->getUserGroup() != UserGroup::Unset) return;
    const UserGroup reported = InAppEvent::getUserGroup();
    // Default is stored when nothing was reported, so the group no longer counts as Unset and a
    // later launch does not ask again.
    const UserGroup group = reported == UserGroup::Unset ? UserGroup::Default : reported;
    info->setUserGroup(group);

    if (group != UserGroup::Default) {
        TAManager::setUserPropertyOnceInt(TAUserProperty::kUserPropertyNameUserGroup, static_cast<int>(group));
    }
    // Moves this group to the town as its main screen, with merging unlocked and ads enabled. On a
    // first launch the first scene is then the merge board.
    if (group == UserGroup::MergeFirst) {
        UserData* user = DataManager::currentUser();
        user->setMainLayerType(LayerType::Town);
        user->getMergeData()->unlock();
        user->getAdData()->setAdEnabled(true);
    }
    // Saves the group together with the changes that follow from it, so that a later launch, which
    // skips this method's work, finds both.
    DataManager::saveDataManager();
}

void SplashLayer::enterGame() {
    if (debug_) return Stage::replaceScene(FadeTransition::create(0.5f, SceneRouter::scene(route::DeveloperMenu{})));
    Stage::replaceScene(LoadingTransitionScene::create(SceneRouter::scene(route::FirstScene{})));
}

}  // namespace plumvale
