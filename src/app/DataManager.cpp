#include "app/DataManager.h"

#include <algorithm>
#include <chrono>

#include "app/records/AppData.h"
#include "app/records/AppInfo.h"
#include "app/records/AppPurchase.h"
#include "app/save/Commit.h"
#include "app/save/FileConfig.h"
#include "app/save/Migrations.h"
#include "app/save/SaveWriter.h"
#include "app/user/UserData.h"
#include "core/events/VTEventCenter.h"
#include "core/values/VTVersion.h"
#include "engine/system/Preferences.h"
#include "merge/MergeItemCollection.h"
#include "merge/guide/MergeGuideManager.h"
#include "platform/purchases/IAPTransaction.h"
#include "ui-lib/services/VTAppHelper.h"

namespace plumvale {
namespace {

/// Not destroyed with the statics: its records would unsubscribe from an event centre that may be gone.
DataManager* instance = nullptr;

SaveFile userFile() {
    return {FileConfig::getUserDataFilePath(), FileConfig::getUserDataFilePathForBackup()};
}

SaveFile appFile() {
    return {FileConfig::getAppDataFilePath(), FileConfig::getAppDataFilePathForBackup()};
}

void recordPrivacyConsent(double time) {
    DataManager::sharedAppInfo()->setIsAcceptConsentGDPR(true);
    DataManager::sharedAppInfo()->setAcceptConsentGDPRTime(time);
}

}  // namespace

DataManager* DataManager::sharedInstance() {
    if (!instance) {
        // Published before it loads, because the migrations ask for the current user.
        instance = new DataManager;
        instance->load();
    }
    return instance;
}

void DataManager::saveChanges() {
    // Nothing to write while the saves are still being read.
    if (!instance || !instance->userData_ || !instance->appData_) return;
    const SaveStep::Group group;
    if (instance->userData_->isCoderNeed()) {
        instance->userDataSave();
    } else {
        instance->extraUserDataSave();
    }
    instance->appDataSave();
}

void DataManager::unload() {
    SaveStep::discard();
    MergeGuideManager::unload();
    MergeItemCollection::unload();
    delete std::exchange(instance, nullptr);
}

void DataManager::load() {
    // Makes the folders too, between moving aside what stands in their way and finishing a list.
    finishCommits();
    SaveStep::saveChangedWith(saveChanges);
    const SaveStep::Group group;
    // Only a file that has just proved whole becomes the backup. Saving never touches these two backups.
    userData_ = &loadFrom<UserData>(userFile());
    appData_ = &loadFrom<AppData>(appFile());
    dropCreditedPurchases();
    VTAppHelper::setConsentRecorder(recordPrivacyConsent);

    AppInfo* info = appData_->getAppInfo();
    // A player whose app file was lost beside the saves of the game played is no new installation, which would start
    // on the merge board, the first level or without the daily bonus.
    if (userFile().exists()) info->setIsFirstLaunch(false);
    const VTVersion* lastVersion = info->localAppVersion();
    if (info->updateVersion()) migrateSaves(*lastVersion, *AppInfo::currentAppVersion(), *userData_, *appData_);
}

/// The user file can hold the goods of an entry that the app file still lists as pending: when the app file went into
/// the commit before the crediting did, or was left by a version that saved the two files apart.
void DataManager::dropCreditedPurchases() {
    AppPurchase* purchases = appData_->getAppPurchase();
    for (const auto& [id, transaction] : purchases->getPendingTransactions()->each<IAPTransaction>()) {
        if (!userData_->hasCreditedTransaction(id)) continue;
        purchases->removePending(id);
        appData_->getAppInfo()->setIsAdRemoved(true);
    }
}

ChallengeLevelsData* DataManager::sharedChallengeLevelsData() {
    return currentUser()->getChallengeLevelsData();
}

UnlimitedLevelsData* DataManager::sharedUnlimitedLevelsData() {
    return currentUser()->getUnlimitedLevelsData();
}

MergeData* DataManager::currentMergeData() {
    return currentUser()->getMergeData();
}

TownData* DataManager::currentTownData() {
    return currentUser()->getTownData();
}

AppInfo* DataManager::sharedAppInfo() {
    return sharedAppData()->getAppInfo();
}

AppSettings* DataManager::sharedAppSettings() {
    return sharedAppData()->getAppSettings();
}

AppPurchase* DataManager::sharedAppPurchase() {
    return sharedAppData()->getAppPurchase();
}

RateData* DataManager::sharedRateData() {
    return sharedAppData()->getRateData();
}

void DataManager::saveDataManager() {
    if (instance) instance->save();
}

void DataManager::saveUserData() {
    if (instance) instance->userDataSave();
}

void DataManager::saveExtraUserData() {
    if (instance) instance->extraUserDataSave();
}

void DataManager::saveAppData() {
    if (instance) instance->appDataSave();
}

void DataManager::applicationLaunched() {
    if (!instance) return;
    const SaveStep::Group group;
    instance->appData_->applicationLaunched();
    instance->appDataSave();
}

void DataManager::saveBeforeLeaving() {
    const SaveWriter::Leaving leaving;
    {
        const SaveStep step;
        saveDataManager();
    }
    waitUntilWritten(SaveWriter::leavingSecondsLeft());
}

bool DataManager::waitUntilWritten(double seconds) {
    using RealClock = std::chrono::steady_clock;
    const RealClock::time_point end =
        RealClock::now() + std::chrono::duration_cast<RealClock::duration>(std::chrono::duration<double>(seconds));
    const auto secondsLeft = [&] {
        return std::max(std::chrono::duration<double>(end - RealClock::now()).count(), 0.0);
    };
    // The two writers write side by side, each waited for in what is left of the time. What runs once the preferences
    // are written may commit a save, as the store does once an order's count is kept: that is written too.
    for (;;) {
        const bool saved = SaveWriter::flush(secondsLeft());
        if (!Preferences::flush(secondsLeft()) || !saved) return false;
        if (!SaveWriter::isWriting()) return true;
    }
}

void DataManager::notifyCoinsChanged() {
    VTEventCenter::post(kCustomEvent_UpdatedCoinsCount);
}

void DataManager::notifyLifeChanged() {
    VTEventCenter::post(kCustomEvent_UpdatedLifeCount);
}

void DataManager::notifyBoosterChanged() {
    VTEventCenter::post(kCustomEvent_UpdatedBooster);
}

void DataManager::notifyCashChanged() {
    VTEventCenter::post(kCustomEvent_UpdateMergeCash);
}

void DataManager::notifyEnergyChanged() {
    VTEventCenter::post(kCustomEvent_UpdateMergeEnergy);
}

void DataManager::save() {
    const SaveStep::Group group;
    userDataSave();
    appDataSave();
}

void DataManager::userDataSave() {
    const SaveStep::Group group;
    // Written whether or not it is marked changed; the commit leaves a file that holds the same bytes alone.
    userData_->didSave();
    const Retained<AppPurchase> purchases = appData_->getAppPurchase();
    userFile().write(*userData_, [user = userData_, purchases, credits = purchases->saveCredits()] {
        user->dataChanged();
        purchases->keepCredits(*credits);
    });
    extraUserDataSave();
}

void DataManager::extraUserDataSave() {
    const SaveStep::Group group;
    userData_->saveExtraFiles();
}

void DataManager::appDataSave() {
    const SaveFile file = appFile();
    if (!appData_->isCoderNeed() && file.hasMainFile()) return;
    appData_->didSave();
    file.write(*appData_, [app = appData_] { app->dataChanged(); });
}

}  // namespace plumvale
