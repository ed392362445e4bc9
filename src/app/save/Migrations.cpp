/*
 * Adjusts a loaded player's data after an update, changing the user and app records in memory and
 * marking tutorials finished through the shared guide manager. Apart from the install date, which
 * is compared whatever the versions, each step is gated by the version that wrote the save. The
 * gates are separate tests and not a chain, so a very old save goes through many of them in one
 * call, from top to bottom.
 */
#include "app/save/Migrations.h"

#include "app/records/AppData.h"
#include "app/records/AppInfo.h"
#include "app/records/AppSettings.h"
#include "app/records/RateData.h"
#include "app/user/UserData.h"
#include "core/time/VTDate.h"
#include "core/values/VTRandom.h"
#include "core/values/VTVersion.h"
#include "liveops/ABTestData.h"
#include "liveops/modes/ChallengeLevelsData.h"
#include "merge/MergeConstants.h"
#include "merge/MergeData.h"
#include "merge/guide/MergeGuideManager.h"

namespace plumvale {
namespace {

/// Versions 1.31 and 1.62 each added two challenges. A seasoned player who is between challenges moves on to them.
void moveToNewChallenges(const VTVersion& old, const VTVersion& running, UserData& user) {
    struct Release {
        int minorVersion;
        int firstChallenge;
    };
    constexpr Release kReleases[] = {{31, 2}, {62, 4}};
    constexpr int kSeasonedAfterLevel = 100;

    // Minor versions are compared only within major version 1: with either side at another major
    // version, the challenge stays as it is.
    if (old.getVersionCode1() != 1 || running.getVersionCode1() != 1) return;
    ChallengeLevelsData* challenges = user.getChallengeLevelsData();
    // Level 100 itself is not yet seasoned, and a challenge with time left is not interrupted.
    if (user.getCurrentLevelID() <= kSeasonedAfterLevel || challenges->getChallengeRemainSeconds() > 0) return;
    // From 1.20 to 1.70 both rows match and the second draw replaces the first, so the rows must
    // stay oldest first. From 1.40 to 1.70 only the row of 62 matches.
    for (const auto& [minorVersion, firstChallenge] : kReleases) {
        if (old.getVersionCode2() < minorVersion && minorVersion <= running.getVersionCode2()) {
            challenges->setChallengeID(VTRandom::randomIntBetween(firstChallenge, firstChallenge + 1));
        }
    }
}

/// The rating record knew the install date before the app info did.
void keepEarlierInstallDate(const RateData& rating, AppInfo& info) {
    const VTDate* date = rating.getInstallDate();
    // A missing rating date changes nothing, and an equal one is not written again.
    if (date && (!info.getInstallDate() || *date < *info.getInstallDate())) {
        info.setInstallDate(date->getSecondsSince1970());
    }
}

void unlockMergeGame(UserData& user) {
    user.getMergeData()->unlock();
    MergeGuideManager::sharedInstance()->didFinishGuide(MergeGuideID::MergeButton);
}

/// A player who had the energy boost before it had a tutorial does not need one.
void skipEnergyBoostGuides(UserData& user) {
    // Being exactly at the unlock level counts as having had the boost.
    if (user.getCurrentTownLevel() < MergeConstant::kEnergyBoostUnlockLevel) return;
    MergeGuideManager::sharedInstance()->didFinishGuide(MergeGuideID::EnergyBoostButton);
    MergeGuideManager::sharedInstance()->didFinishGuide(MergeGuideID::EnergyBoostDialog);
}

}  // namespace

void migrateSaves(const VTVersion& old, const VTVersion& running, UserData& user, AppData& app) {
    AppInfo* info = app.getAppInfo();
    ABTestData* tests = user.getABTestData();

    moveToNewChallenges(old, running, user);
    if (old >= "1" && old < "1.49.2" && app.getRateData()->isRated()) info->directSetRated();
    if (old < "1.66") app.getAppSettings()->setIsVibrationOn(false);
    keepEarlierInstallDate(*app.getRateData(), *info);
    if (old < "1.74") tests->resetABTestLevel(ABTestLevel::None);
    if (old < "2.1") unlockMergeGame(user);
    if (old < "1.78") info->setIsUserBeforeBannerAd(true);
    if (old < "2.4") info->setUserGroup(UserGroup::Default);
    if (old < "2.5") skipEnergyBoostGuides(user);
    if (old < "2.9") {
        tests->resetABTest1(ABTestTag::Undecided);
        tests->resetABTest2(ABTestTag::Undecided);
    }
    if (old < "2.10") tests->resetABTest3(ABTestTag::Undecided);
}

}  // namespace plumvale
