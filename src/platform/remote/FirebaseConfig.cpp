/*
 * Reads remote values from the Java side, keeps them in a cache by type, and turns them into
 * settings with fallbacks. `updateConfig` asks Java to fetch; `callbackUpdateCompleted` then marks
 * the values as fetched, empties the cache and tells listeners. Many getters consult that mark,
 * because a zero or an empty text means something else before the first fetch than after it.
 */
#include "platform/remote/FirebaseConfig.h"

#include <map>
#include <tuple>

#include "app/records/AppInfo.h"
#include "core/events/VTEventCenter.h"
#include "core/values/VTVersion.h"
#include "engine/base/Log.h"
#include "engine/system/JavaBridge.h"

namespace plumvale {
namespace {

constexpr char kJavaClass[] = "Analysis/Firebase/FirebaseConfig";

/// The Java side's answers since the last fetch, so that a value read every frame crosses over once.
class FirebaseCfgCache {
public:
    template <class T>
    T read(const std::string& key, const char* javaMethod) {
        if (key.empty()) return {};
        // The type picks the map, so one key can be held as text and as a number at once, as
        // `getABTestStatus` needs: it reads a key first as text, then as a number.
        auto& values = std::get<Values<T>>(values_);
        if (const auto known = values.find(key); known != values.end()) return known->second;
        const T value = JavaBridge::call<T>(kJavaClass, javaMethod, key);
        if (isWorthKeeping(value)) values.emplace(key, value);
        return value;
    }

    // Drops the values of every type, so that the next read of each key asks Java again.
    void reset() { values_ = {}; }

private:
    template <class T>
    using Values = std::map<std::string, T>;

    /// An empty text may only mean that the Java side has not loaded its values yet.
    static bool isWorthKeeping(const std::string& text) { return !text.empty(); }
    // Zero and false are kept even when read before a fetch; only the reset on completion lets a
    // fetched value replace them.
    static bool isWorthKeeping(Arithmetic auto) { return true; }

    std::tuple<Values<std::string>, Values<bool>, Values<std::int64_t>, Values<double>> values_;
};

FirebaseCfgCache cache;
// Set by the first completed fetch, and stays set for the rest of the run.
bool didUpdate = false;

/// The pieces of a text that has been fetched; none before the first fetch.
std::vector<std::string> fetchedPieces(const char* key, const char* separator) {
    if (!didUpdate) return {};
    return VTString::componentsSeparatedByStringV(FirebaseConfig::getStringForKey(key), separator);
}

/// "10,40" in either order, or one number for both.
void readRange(const char* key, int& low, int& high) {
    // "40,10" is read as 40 and 10, then swapped to 10 and 40; "25" gives 25 for both. Pieces
    // after the second are ignored. Without pieces the caller's numbers stay.
    const std::vector<std::string> pieces = fetchedPieces(key, ",");
    if (pieces.empty()) return;
    low = VTString::intValue(pieces[0]);
    high = pieces.size() > 1 ? VTString::intValue(pieces[1]) : low;
    if (high < low) std::swap(low, high);
}

}  // namespace

void FirebaseManager::init() {
    JavaBridge::call("Analysis/Firebase/FirebaseManager", "staticInit");
}

void FirebaseConfig::updateConfig() {
    Log::info("=====FirebaseConfig::updateConfig()=====");
    JavaBridge::call(kJavaClass, "update");
}

bool FirebaseConfig::isUpdated() {
    return didUpdate;
}

void FirebaseConfig::callbackUpdateCompleted(bool updated) {
    // The mark and the empty cache come before the event, so that a listener reading a value at
    // once gets the fetched one.
    didUpdate = true;
    cache.reset();
    VTEventCenter::post(kFirebaseConfigCallbackEventDidUpdate);
    Log::info(
        formatText("=====FirebaseConfig::callbackUpdateCompleted() => isUpdated: %s", updated ? "true" : "false"));
}

std::string FirebaseConfig::getStringForKey(const std::string& key) {
    return cache.read<std::string>(key, "getStringForKey");
}

bool FirebaseConfig::getBoolForKey(const std::string& key) {
    return cache.read<bool>(key, "getBoolForKey");
}

std::int64_t FirebaseConfig::getLongForKey(const std::string& key) {
    return cache.read<std::int64_t>(key, "getLongForKey");
}

double FirebaseConfig::getDoubleForKey(const std::string& key) {
    return cache.read<double>(key, "getDoubleForKey");
}

bool FirebaseConfig::didUpdateAdMediationConfig() {
    // A network number that Java already holds is enough before a fetch. After one, zero is
    // accepted as the answer too.
    return getLongForKey(remote_key::kAdMediation) != 0 || didUpdate;
}

AdMediation FirebaseConfig::getAdMediation() {
    const auto network = static_cast<AdMediation>(getIntForKey(remote_key::kAdMediation));
    // Any number but IronSource's means Admob, a missing key's zero included.
    return network == AdMediation::IronSource ? network : AdMediation::Admob;
}

AdMediationANR FirebaseConfig::getAdMediationANR() {
    const auto mode = static_cast<AdMediationANR>(getIntForKey(remote_key::kAdMediationANR));
    // The comparison relies on the order of the enumerators; a number outside the range becomes
    // `Automatic`.
    return AdMediationANR::KeepNetwork <= mode && mode <= AdMediationANR::Stop ? mode : AdMediationANR::Automatic;
}

int FirebaseConfig::getAdANRUserCoolTimeHours() {
    constexpr int kHoursBeforeFetch = 72;
    const int hours = getIntForKey(remote_key::kAdANRCoolHours);
    // Zero turns into 72 hours only before the first fetch. Afterwards zero is taken as it is, and
    // any other number is used at either time.
    return hours == 0 && !didUpdate ? kHoursBeforeFetch : hours;
}

AdMediationFill FirebaseConfig::getAdMediationFill() {
    const auto fill = static_cast<AdMediationFill>(getIntForKey(remote_key::kAdMediationFill));
    return fill == AdMediationFill::On ? fill : AdMediationFill::Off;
}

void FirebaseConfig::getInterstitialAdLevels(int& low, int& high) {
    readRange(remote_key::kInterstitialLevels, low, high);
}

void FirebaseConfig::getInterstitialAdWinValue(int& low, int& high) {
    readRange(remote_key::kInterstitialWinValue, low, high);
}

void FirebaseConfig::getInterstitialAdFailValue(int& low, int& high) {
    readRange(remote_key::kInterstitialFailValue, low, high);
}

PlayOnVideoType FirebaseConfig::getPlayOnVideoType() {
    // The fetch decides, not the number, since a zero read earlier could not be told from one that
    // was set.
    return didUpdate ? static_cast<PlayOnVideoType>(getIntForKey(remote_key::kPlayOnVideoType))
                     : PlayOnVideoType::Chain;
}

// Unlike the advert ranges, this sets both numbers whatever happens, each with its own default:
// "50" gives 50 and 201, while "300" gives 300 and 201, swapped to 201 and 300.
void FirebaseConfig::getInAppReviewLevels(int& first, int& second) {
    const std::vector<std::string> pieces = fetchedPieces(remote_key::kInAppReviewLevels, "_");
    first = pieces.size() > 0 ? VTString::intValue(pieces[0]) : kInAppReviewLevel_1;
    second = pieces.size() > 1 ? VTString::intValue(pieces[1]) : kInAppReviewLevel_2;
    if (second < first) std::swap(first, second);
}

VTVersion* FirebaseConfig::getLatestVersion() {
    const std::string text = getLatestVersionStr();
    return text.empty() ? nullptr : VTVersion::create(text);
}

bool FirebaseConfig::isNewVersionAvailable(bool ignorePatches) {
    const VTVersion* latest = getLatestVersion();
    // With no version announced, there is nothing to offer.
    if (!latest) return false;
    const VTVersion* running = AppInfo::currentAppVersion();
    return ignorePatches ? AppInfo::isNewerRelease(*latest, *running) : latest->isHigherThan(running);
}

ABTestStatus FirebaseConfig::getABTestStatus(const std::string& key) {
    // The text tells a missing key from a zero: a missing one is `Off`, which is 1, while a set
    // "0" is `Unknown`.
    return hasConfigForKey(key) ? static_cast<ABTestStatus>(getIntForKey(key)) : ABTestStatus::Off;
}

}  // namespace plumvale
