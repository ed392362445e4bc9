#pragma once

#include "core/Prelude.h"

namespace plumvale {

class AppData;
class AppInfo;
class AppPurchase;
class AppSettings;
class ChallengeLevelsData;
class MergeData;
class RateData;
class TownData;
class UnlimitedLevelsData;
class UserData;

/// Owns the player's save and the app's. Any accessor loads both on first use and brings old saves up to date.
/// Every record that has changed is committed at the end of the step in which it changed (`SaveStep`), and written
/// soon after (`SaveWriter`); a save through these makes that commit earlier, or at once between the host's calls.
/// Engine thread only.
class DataManager : public Object {
public:
    static DataManager* sharedInstance();
    /// Forgets everything without saving, as the end of the process does. The next accessor loads afresh.
    static void unload();

    static UserData* currentUser() { return sharedInstance()->getUserData(); }
    static ChallengeLevelsData* sharedChallengeLevelsData();
    static UnlimitedLevelsData* sharedUnlimitedLevelsData();
    static MergeData* currentMergeData();
    static TownData* currentTownData();

    static AppData* sharedAppData() { return sharedInstance()->getAppData(); }
    static AppInfo* sharedAppInfo();
    static AppSettings* sharedAppSettings();
    static AppPurchase* sharedAppPurchase();
    static RateData* sharedRateData();

    // These do nothing before the saves are loaded. A file that would hold what it holds is left alone.
    static void saveDataManager();
    /// The user file, and every record with a file of its own.
    static void saveUserData();
    /// Only the records with files of their own.
    static void saveExtraUserData();
    /// Writes only if something has changed or the file is missing.
    static void saveAppData();
    static void applicationLaunched();
    /// Saves everything and waits until it is on disk, for what is left of the way out's time at most: a step of the
    /// way out (`SaveWriter::Leaving`), for the game on its way out, whose process may end at any moment after.
    static void saveBeforeLeaving();
    /// Waits until the saves' writer and the preferences' have written all that they were given, what that writing
    /// gives them to write included, for that long at most in all. False when something is left unwritten.
    static bool waitUntilWritten(double seconds);

    static void notifyCoinsChanged();
    static void notifyLifeChanged();
    static void notifyBoosterChanged();
    static void notifyCashChanged();
    static void notifyEnergyChanged();

    UserData* getUserData() const { return userData_; }
    AppData* getAppData() const { return appData_; }

    void save();
    void userDataSave();
    void extraUserDataSave();
    void appDataSave();

private:
    /// What every commit holds besides what was saved: each record that has changed.
    static void saveChanges();
    void load();
    void dropCreditedPurchases();

    Retained<UserData> userData_;
    Retained<AppData> appData_;
};

}  // namespace plumvale
