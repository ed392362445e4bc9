#pragma once

#include <cstdint>
#include <string>

#include "core/Prelude.h"
#include "platform/ads/AdIds.h"
#include "platform/remote/RemoteKeys.h"

namespace vantor2d {
class VTVersion;
}

namespace plumvale {

/// Whether a remotely steered test is running. Any value but `Off` is the test's own business.
enum class ABTestStatus { Unknown = 0, Off = 1 };

constexpr int kInAppReviewLevel_1 = 71;
constexpr int kInAppReviewLevel_2 = 201;

class FirebaseManager {
public:
    static void init();
};

/// Values that can change without an update of the app. Read them at the moment of use: they are cached until the next
/// fetch completes, which posts `kFirebaseConfigCallbackEventDidUpdate`. Engine thread only.
class FirebaseConfig {
public:
    /// Starts a fetch.
    static void updateConfig();
    /// Whether a fetch has completed in this run. One that failed counts too.
    static bool isUpdated();
    static void callbackUpdateCompleted(bool updated);

    static std::string getStringForKey(const std::string& key);
    static bool getBoolForKey(const std::string& key);
    static std::int64_t getLongForKey(const std::string& key);
    static double getDoubleForKey(const std::string& key);
    static int getIntForKey(const std::string& key) { return static_cast<int>(getLongForKey(key)); }
    static float getFloatForKey(const std::string& key) { return static_cast<float>(getDoubleForKey(key)); }
    static bool hasConfigForKey(const std::string& key) { return !getStringForKey(key).empty(); }

    /// Whether enough is known to choose an advert network.
    static bool didUpdateAdMediationConfig();
    static AdMediation getAdMediation();
    static AdMediationANR getAdMediationANR();
    static int getAdANRUserCoolTimeHours();
    static AdMediationFill getAdMediationFill();
    static bool isAdConsentDisabled() { return false; }
    static bool isAdAutoCacheDisabled() { return getBoolForKey(remote_key::kAdAutoCacheDisabled); }
    static bool isAdMediationValueEnabled() { return getBoolForKey(remote_key::kAdMediationValueEnable); }

    static bool isBannerAdEnabled() { return getBoolForKey(remote_key::kBannerEnabled); }
    static bool isBannerAdOldUserEnabled() { return getBoolForKey(remote_key::kBannerOldUserEnabled); }
    static int getBannerAdBeginLevel() { return isUpdated() ? getIntForKey(remote_key::kBannerBeginLevel) : 0; }

    // These leave the caller's values alone unless there are remote ones.
    static void getInterstitialAdLevels(int& low, int& high);
    static void getInterstitialAdWinValue(int& low, int& high);
    static void getInterstitialAdFailValue(int& low, int& high);

    static bool isIAPSpecialOfferEnable() { return !isUpdated() || getBoolForKey(remote_key::kSpecialOfferEnable); }
    static bool isSubmarineEnable() { return getBoolForKey(remote_key::kVideoSubmarineEnable); }
    static PlayOnVideoType getPlayOnVideoType();

    static bool isSupportInAppReview() { return isUpdated() && getBoolForKey(remote_key::kInAppReviewEnable); }
    static void getInAppReviewLevels(int& first, int& second);

    static std::string getLatestVersionStr() { return getStringForKey(remote_key::kLatestVersion); }
    /// Null when none is announced.
    static VTVersion* getLatestVersion();
    static bool isNewVersionAvailable(bool ignorePatches);

    static ABTestStatus getABTestStatus(const std::string& key);
    static ABTestStatus getABTestNormalElement() { return getFetchedABTest(remote_key::kABTestNormalElement); }
    static ABTestStatus getABTestWinStreak() { return getFetchedABTest(remote_key::kABTestWinStreak); }
    static ABTestStatus getABTestRaceChallenge() { return getFetchedABTest(remote_key::kABTestRaceChallenge); }
    static ABTestStatus getABTestMerge() { return getFetchedABTest(remote_key::kABTestMerge); }

private:
    static ABTestStatus getFetchedABTest(const std::string& key) {
        return isUpdated() ? getABTestStatus(key) : ABTestStatus::Off;
    }
};

}  // namespace plumvale
