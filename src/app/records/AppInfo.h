#pragma once

#include <string>

#include "app/AppIds.h"
#include "app/DeviceTime.h"
#include "app/save/FileRecord.h"
#include "liveops/common/Fields.h"
#include "platform/ads/AdIds.h"

namespace vantor2d {
class VTDate;
class VTVersion;
}  // namespace vantor2d

namespace plumvale {

/// After this many in-app review prompts the player is not asked again.
constexpr int kInAppReviewMaxNum = 3;

/// Facts about this installation, as opposed to the player's progress.
class AppInfo : public Coded<TrackedRecord> {
public:
    /// True for a new installation: no app record could be loaded, and the player has no save.
    bool isFirstLaunch() const { return firstLaunch_; }
    void setIsFirstLaunch(bool firstLaunch) { firstLaunch_ = firstLaunch; }
    void applicationLaunched();
    /// Null until the first launch has been noted.
    VTDate* getInstallDate() const { return installDate_; }
    void setInstallDate(double seconds);

    UserGroup getUserGroup() const { return userGroup_; }
    /// A group, once set, never changes.
    void setUserGroup(UserGroup group);

    /// The version that ran last.
    VTVersion* localAppVersion() const;
    const std::string& localAppVersionStr() const { return localVersion_; }
    static VTVersion* currentAppVersion();
    static std::string currentAppVersionStr();
    /// Compares major and minor numbers only: a patch is not a new release.
    static bool isNewerRelease(const VTVersion& version, const VTVersion& other);
    /// Stores the running version. True when another one ran before it.
    bool updateVersion();

    /// Whether the store has a newer major or minor version. Each such version starts a fresh round of reminders.
    bool canUpgradeVersion();
    bool remindNewVersion() { return canUpgradeVersion() && !remindedNewVersion_; }
    void didRemindNewVersion() { assign(remindedNewVersion_, true); }
    /// Once for each version; daily for a player who has run out of levels.
    bool autoPopNewVersion();
    void didAutoPopNewVersion();
    void didClickUpdateVersion();
    bool shouldClaimUpdateReward() const { return shouldClaimUpdateReward_; }
    void didClaimUpdateReward() { assign(shouldClaimUpdateReward_, false); }

    bool isInAppRated() const { return inAppRated_; }
    int getInAppRatedNum() const { return inAppRatedNum_; }
    void didShowInAppRated();
    void directSetRated();
    /// Whether winning this level leads to the in-app review.
    bool isUserRateLevel(int level) const;

    bool isAcceptConsentGDPR() const { return consentAccepted_; }
    void setIsAcceptConsentGDPR(bool accepted) { assign(consentAccepted_, accepted); }
    double getAcceptConsentGDPRTime() const { return consentTime_; }
    void setAcceptConsentGDPRTime(double time) { assign(consentTime_, time); }
    UMPStatus getUMPStatus() const { return consentStatus_; }
    void didUMPConsentObtain(UMPStatus status);
    void addAutoPopupUMPConsentTimes();
    bool shouldAutoPopupUMPConsent() const;

    bool isAdRemoved() const { return adRemoved_; }
    void setIsAdRemoved(bool removed) { assign(adRemoved_, removed); }
    bool isAdSuccessCached() const { return adSuccessCached_; }
    void setIsAdSuccessCached(bool cached) { assign(adSuccessCached_, cached); }
    bool isUserBeforeBannerAd() const { return userBeforeBannerAd_; }
    void setIsUserBeforeBannerAd(bool before) { assign(userBeforeBannerAd_, before); }

    /// How often one advert network froze the app, and when that was last found to be too often.
    struct ANRRecord {
        AdUserANRRate rate = AdUserANRRate::Unknown;
        double detectedTime = 0;

        bool isHigh() const { return rate == AdUserANRRate::High; }
    };
    const ANRRecord& getANRRecord(AdMediation network) const {
        return network == AdMediation::IronSource ? ironSourceANR_ : admobANR_;
    }
    void detectedUserANRRate(AdUserANRRate rate) { detectANR(admobANR_, rate); }
    void detectedUserANRRateIronSource(AdUserANRRate rate) { detectANR(ironSourceANR_, rate); }
    AdUserANRRate getUserANRRate() const { return admobANR_.rate; }
    double getUserANRDetectedTime() const { return admobANR_.detectedTime; }
    AdUserANRRate getUserANRRateIronSource() const { return ironSourceANR_.rate; }
    double getUserANRDetectedTimeIronSource() const { return ironSourceANR_.detectedTime; }
    bool isANRUser() const { return admobANR_.isHigh() || ironSourceANR_.isHigh(); }

private:
    void code(Fields& fields) override;

    void restartVersionReminders();
    void detectANR(ANRRecord& record, AdUserANRRate rate);

    bool firstLaunch_ = true;
    Retained<VTDate> installDate_;
    UserGroup userGroup_ = UserGroup::Unset;

    std::string localVersion_;
    Retained<VTVersion> latestVersion_;
    bool remindedNewVersion_ = false;
    bool autoPoppedNewVersion_ = false;
    double autoPopTime_ = kNoTime;
    std::string clickedUpdateVersion_;
    bool shouldClaimUpdateReward_ = false;

    bool inAppRated_ = false;
    int inAppRatedNum_ = 0;

    bool consentAccepted_ = false;
    double consentTime_ = kNoTime;
    UMPStatus consentStatus_ = UMPStatus::Unknown;
    int consentPopupCount_ = 0;
    double consentPopupTime_ = 0;

    bool adRemoved_ = false;
    bool adSuccessCached_ = false;
    bool userBeforeBannerAd_ = false;
    ANRRecord admobANR_;
    ANRRecord ironSourceANR_;
};

}  // namespace plumvale
