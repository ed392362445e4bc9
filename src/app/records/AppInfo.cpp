/*
 * Keeps what one installation remembers between runs: the version that ran last, the newest one
 * seen in the store, and what the player was shown about updates, reviews, consent and ads. A
 * single function reads and writes these fields, so reminder and popup state carries over to the
 * next run. The running version and the store's version are both compared by release, and either
 * one can start the update reminders afresh. The popup checks measure their waits on the device
 * clock.
 */
#include "app/records/AppInfo.h"

#include <algorithm>

#include "app/DataManager.h"
#include "app/records/DateField.h"
#include "app/records/VersionField.h"
#include "app/user/UserData.h"
#include "core/values/VTVersion.h"
#include "engine/base/Log.h"
#include "liveops/common/SavedDomains.h"
#include "platform/ads/AdManager.h"
#include "platform/remote/FirebaseConfig.h"
#include "ui-lib/services/VTAppHelper.h"

namespace plumvale {
namespace {

/// Unlike `Fields::text`, this writes an empty text too.
void codeText(Fields& fields, Fields::Key key, std::string& text) {
    if (fields.isReading()) {
        text = fields.coder()->decodeTextForKey(key);
    } else {
        fields.coder()->encodeStringForKey(text, key);
    }
}

/// The version that ran last, or none before the first run. One that names no version reads as none, so that the
/// launch takes the running version without an update.
void codeVersion(Fields& fields, Fields::Key key, std::string& version) {
    codeText(fields, key, version);
    holdToAVersion(fields, key, version);
}

// The values that a save may hold. The same tests guard the setters, so a value that would not
// read back is replaced before it is stored.
const auto isUserGroup = oneOf({UserGroup::Unset, UserGroup::Default, UserGroup::MergeFirst});
const auto isUMPStatus = oneOf({UMPStatus::Unknown, UMPStatus::Accepted, UMPStatus::Rejected});

}  // namespace

void AppInfo::applicationLaunched() {
    // Set on the first launch alone; later launches keep the date that was loaded.
    if (!installDate_) setInstallDate(deviceNow());
}

void AppInfo::setInstallDate(double seconds) {
    installDate_ = VTDate::createWithSecondsSince1970(seconds);
    dataChanged();
}

void AppInfo::setUserGroup(UserGroup group) {
    // A code below zero is none that a save keeps.
    if (userGroup_ != UserGroup::Unset || group <= UserGroup::Unset) return;
    // An unlisted group above Unset is stored as Default, and that too is final, since the check
    // above then refuses any later group.
    assign(userGroup_, isUserGroup(group) ? group : UserGroup::Default);
}

VTVersion* AppInfo::localAppVersion() const {
    return VTVersion::create(localVersion_);
}

VTVersion* AppInfo::currentAppVersion() {
    return VTVersion::create(currentAppVersionStr());
}

std::string AppInfo::currentAppVersionStr() {
    return VTAppHelper::appVersion();
}

bool AppInfo::isNewerRelease(const VTVersion& version, const VTVersion& other) {
    // Pairs compare the first number and then the second: 2.10 is newer than 2.9, and 3.0 than
    // 2.10, but 2.10.1 is not newer than 2.10.0.
    return std::pair(version.getVersionCode1(), version.getVersionCode2()) >
           std::pair(other.getVersionCode1(), other.getVersionCode2());
}

bool AppInfo::updateVersion() {
    const std::string running = currentAppVersionStr();
    const bool ranBefore = !localVersion_.empty();
    if (ranBefore) {
        // An ordinary restart ends here, so the reminders already shown for a version are not
        // shown again.
        if (running == localVersion_) return false;
        // Going from 2.1.0 to 2.1.1, or back to 2.0.0, earns no reward, yet it still restarts the
        // reminders and returns true. The flag is only ever raised here, so an unclaimed reward
        // survives further updates.
        if (isNewerRelease(VTVersion(running), VTVersion(localVersion_))) shouldClaimUpdateReward_ = true;
        clickedUpdateVersion_.clear();
    }
    localVersion_ = running;
    restartVersionReminders();
    return ranBefore;
}

bool AppInfo::canUpgradeVersion() {
    constexpr bool kIgnorePatches = true;
    if (!FirebaseConfig::isNewVersionAvailable(kIgnorePatches)) return false;
    VTVersion* latest = FirebaseConfig::getLatestVersion();
    // The newest version seen is kept in the save. Without it every call would count as a new
    // release and clear the flags again, and the reminder would never stop.
    if (!latestVersion_ || isNewerRelease(*latest, *latestVersion_)) {
        latestVersion_ = latest;
        restartVersionReminders();
    }
    return true;
}

bool AppInfo::autoPopNewVersion() {
    if (!canUpgradeVersion()) return false;
    // The first popup for a release goes to anyone. After it, only a player who has passed all
    // levels sees another, and not on the day of the last one.
    return !autoPoppedNewVersion_ || (DataManager::currentUser()->isPassedAllLevels() && !isToday(autoPopTime_));
}

void AppInfo::didAutoPopNewVersion() {
    autoPoppedNewVersion_ = true;
    autoPopTime_ = deviceNow();
    dataChanged();
}

void AppInfo::didClickUpdateVersion() {
    if (!latestVersion_) return;
    clickedUpdateVersion_ = formatText("%d.%d", latestVersion_->getVersionCode1(), latestVersion_->getVersionCode2());
}

void AppInfo::restartVersionReminders() {
    remindedNewVersion_ = false;
    autoPoppedNewVersion_ = false;
    // The time goes with the flags, so that a popup for the previous release does not count as
    // today's for the new one.
    autoPopTime_ = kNoTime;
    dataChanged();
}

void AppInfo::didShowInAppRated() {
    inAppRated_ = true;
    ++inAppRatedNum_;
    dataChanged();
}

void AppInfo::directSetRated() {
    inAppRated_ = true;
    // Uses up all the prompts at once, however many were really shown.
    inAppRatedNum_ = kInAppReviewMaxNum;
    dataChanged();
}

bool AppInfo::isUserRateLevel(int level) const {
    if (!FirebaseConfig::isSupportInAppReview()) return false;
    int first = 0;
    int second = 0;
    FirebaseConfig::getInAppReviewLevels(first, second);
    // The configured levels count from one and the argument from zero: a configured 10 matches
    // level 9. A configured 0 matches no level from 0 up.
    return level + 1 == first || level + 1 == second;
}

void AppInfo::didUMPConsentObtain(UMPStatus status) {
    // Starts the wait for the first automatic popup. Only the first answer does so; a later one
    // changes the status but not the time.
    if (consentPopupTime_ == 0) assign(consentPopupTime_, deviceNow());
    assign(consentStatus_, isUMPStatus(status) ? status : UMPStatus::Unknown);
}

void AppInfo::addAutoPopupUMPConsentTimes() {
    ++consentPopupCount_;
    consentPopupTime_ = deviceNow();
    dataChanged();
}

bool AppInfo::shouldAutoPopupUMPConsent() const {
    constexpr int kMaxPopups = 4;
    constexpr int kDaysBeforeFirst = 1;
    constexpr int kDaysBetween = 3;
    if (consentPopupCount_ >= kMaxPopups) return false;
    // With no popup counted yet the wait is one day from the first answer; after the first, second
    // and third it is three days from the last popup. The fourth is the last.
    const int days = consentPopupCount_ > 0 ? kDaysBetween : kDaysBeforeFirst;
    // A time of 0 means that nothing was noted yet, so there is no wait.
    if (consentPopupTime_ != 0 && deviceNow() - consentPopupTime_ < days * kSecondsPerDay) return false;
    return AdManager::isUMPConsentRejectedAndReadyAgain();
}

void AppInfo::detectANR(ANRRecord& record, AdUserANRRate rate) {
    record.rate = std::max(rate, AdUserANRRate::Unknown);
    // The time moves only on a high rate. A later lower rate replaces the rate but leaves the time
    // of the last high one.
    if (record.isHigh()) record.detectedTime = deviceNow();
    dataChanged();
}

// One list serves both reading and writing, so the two cannot drift apart. The keys are the save
// format: renaming one, or giving it to another field, loses or mixes up what existing saves hold.
// The first-launch flag is not coded.
void AppInfo::code(Fields& fields) {
    codeVersion(fields, "1", localVersion_);
    fields.always("2", adRemoved_);
    fields.always("5", consentAccepted_);
    fields.always("6", consentTime_);
    fields.always("7", remindedNewVersion_);
    fields.always("8", autoPoppedNewVersion_);
    codeText(fields, "9", clickedUpdateVersion_);
    fields.always("10", shouldClaimUpdateReward_);
    fields.record("12", latestVersion_);
    fields.always("13", autoPopTime_);
    codeDate(fields, "14", installDate_, false);
    fields.fromZero("a", admobANR_.rate, AdUserANRRate::Unknown);
    fields.fromZero("b", admobANR_.detectedTime, 0.0);
    fields.value("c", adSuccessCached_);
    fields.fromZero("d", ironSourceANR_.rate, AdUserANRRate::Unknown);
    fields.value("e", inAppRated_);
    fields.positive("f", inAppRatedNum_);
    fields.fromZero("g", ironSourceANR_.detectedTime, 0.0);
    fields.fromZero("h", consentPopupCount_, 0);
    fields.fromZero("i", consentPopupTime_, 0.0);
    fields.known("j", consentStatus_, isUMPStatus, UMPStatus::Unknown, UMPStatus::Unknown);
    fields.value("k", userBeforeBannerAd_);
    fields.known("l", userGroup_, isUserGroup, UserGroup::Unset, UserGroup::Unset);
}

}  // namespace plumvale
