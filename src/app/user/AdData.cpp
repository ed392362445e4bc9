#include "app/user/AdData.h"

#include "app/DataManager.h"
#include "app/records/AppInfo.h"
#include "app/save/FileConfig.h"
#include "app/user/UserData.h"
#include "app/user/VideoPlacements.h"
#include "platform/ads/AdManager.h"
#include "platform/analytics/TAManager.h"
#include "platform/remote/FirebaseConfig.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_AdEnabled[] = "a";
constexpr char kCoderKey_CachedTime[] = "b";
constexpr char kCoderKey_Counters[] = "c";

// Until there are remote values: no interstitials up to level 30, then one after every second level.
constexpr int kInterstitialAdsLowLevel = 30;
constexpr int kInterstitialAdsHighLevel = 100;
constexpr int kInterstitialAdsWinLow = 50;
constexpr int kInterstitialAdsWinHigh = 50;
constexpr int kInterstitialAdsFailLow = 50;
constexpr int kInterstitialAdsFailHigh = 50;
constexpr int kPointsPerInterstitial = 100;

std::string keyOf(VideoAdType type) {
    return std::to_string(static_cast<int>(type));
}

/// The placement that a counter's key names, as `keyOf` writes it.
std::optional<VideoAdType> placementNamed(std::string_view key) {
    const std::optional<int> number = wholeNumber(key);
    const auto type = static_cast<VideoAdType>(number.value_or(0));
    if (!number || type == VideoAdType::None || placementOf(type).type != type) return std::nullopt;
    return type;
}

VideoAdData* makeCounter(VideoAdType type) {
    if (type == VideoAdType::Spin) return make<SpinVideoAdData>();
    if (type == VideoAdType::PlayOn) return make<PlayOnVideoAdData>();
    return make<VideoAdData>(type);
}

}  // namespace

AdData::AdData() : FileRecord(FileConfig::kDataFileName_VideoAdData) {}

bool AdData::isAdEnabled() const {
    return adEnabled_ || DataManager::currentUser()->getCurrentLevelID() > kAdsUnlockLevel;
}

void AdData::setAdEnabled(bool enabled) {
    assign(adEnabled_, enabled);
}

VideoAdData* AdData::getVideoAdData(VideoAdType type) {
    // A new counter is new content of the file, though it holds nothing yet: unmarked, it would reach the file only
    // with a later change, and what the file holds would hang on which saves failed before.
    if (!videoAdDatas_.contains(type)) dataChanged();
    return counterOf(type);
}

VideoAdData* AdData::counterOf(VideoAdType type) {
    Retained<VideoAdData>& counter = videoAdDatas_[type];
    if (!counter) counter = makeCounter(type);
    return counter;
}

void AdData::videoDidCompleted(VideoAdType type) {
    VideoAdData* counter = getVideoAdData(type);
    counter->didWatchCompleted();
    TAManager::videoAdCompleted(TAEventVideoAd::create(getTAVideoAdScene(type), counter->getWatchCount()));
}

void AdData::videoAdDidCached() {
    videoAdCachedTime_ = deviceNow();
    dataChanged();
}

TAVideoAdScene AdData::getTAVideoAdScene(VideoAdType type) {
    return placementOf(type).scene;
}

int AdData::getInterstitialValue(bool win) const {
    int lowLevel = kInterstitialAdsLowLevel;
    int highLevel = kInterstitialAdsHighLevel;
    FirebaseConfig::getInterstitialAdLevels(lowLevel, highLevel);

    int lowValue = win ? kInterstitialAdsWinLow : kInterstitialAdsFailLow;
    int highValue = win ? kInterstitialAdsWinHigh : kInterstitialAdsFailHigh;
    (win ? FirebaseConfig::getInterstitialAdWinValue : FirebaseConfig::getInterstitialAdFailValue)(lowValue, highValue);

    const int level = DataManager::currentUser()->getCurrentLevelID();
    if (level > highLevel) return highValue;
    return level > lowLevel ? lowValue : 0;
}

void AdData::addInterstitialValue(bool win) {
    const int points = getInterstitialValue(win);
    if (DataManager::sharedAppInfo()->isAdRemoved() || points <= 0) return;
    interstitialValue_ += points;

    // Loading starts one level ahead. From then on the Java side keeps an advert ready by itself.
    const int afterNextLevel = interstitialValue_ + std::max(points, getInterstitialValue(!win));
    if (afterNextLevel >= kPointsPerInterstitial && !std::exchange(interstitialPrepared_, true)) {
        AdManager::prepareInterstitial();
    }
}

bool AdData::showInterstitialAds() {
    if (interstitialValue_ < kPointsPerInterstitial || !AdManager::showInterstitial()) return false;
    interstitialValue_ = 0;
    return true;
}

void AdData::encodeWithCoder(VTCoder* coder) {
    coder->encodeBoolForKey(adEnabled_, kCoderKey_AdEnabled);
    coder->encodeDoubleForKey(videoAdCachedTime_, kCoderKey_CachedTime);
    VTDictionary counters;
    for (const auto& [type, counter] : videoAdDatas_) counters.set(counter, keyOf(type));
    if (!counters.empty()) coder->encodeDictionaryForKey(&counters, kCoderKey_Counters);
}

void AdData::initWithCoder(VTCoder* coder) {
    // A save without the switch is from when adverts were on from the first level.
    adEnabled_ = coder->decodeBoolForKey(kCoderKey_AdEnabled, true);
    // Every save holds the switch.
    coder->expectKey(kCoderKey_AdEnabled);
    videoAdCachedTime_ = decodeTime(*coder, kCoderKey_CachedTime, kNoTime);

    if (const VTDictionary* counters = coder->decodeDictionaryForKey(kCoderKey_Counters)) {
        const auto saved = counters->each<VTCoder>();
        bool isWhole = std::ssize(saved) == counters->count() && !counters->empty();
        std::set<VideoAdType> read;
        for (const auto& [key, counter] : saved) {
            const std::optional<VideoAdType> type = placementNamed(key);
            isWhole = isWhole && type;
            if (!type) continue;
            counterOf(*type)->initWithCoder(counter);
            read.insert(*type);
        }
        if (isWhole) return;
        // A counter begun anew would give the day's videos again: the backup serves, or else the day is spent.
        coder->noteDamage(kCoderKey_Counters,
                          counters->empty() ? "is empty" : "holds what is not a placement's counter");
        spendTheDayOfAllBut(read);
        return;
    }
    if (coder->containsKey(kCoderKey_Counters)) return spendTheDayOfAllBut({});
    // Old saves hold each counter at the top level.
    for (const VideoPlacement& placement : kVideoPlacements) {
        VTCoder* saved = coder->decodeObjectForKey(keyOf(placement.type));
        if (saved) counterOf(placement.type)->initWithCoder(saved);
    }
}

void AdData::spendTheDayOfAllBut(const std::set<VideoAdType>& read) {
    for (const VideoPlacement& placement : kVideoPlacements) {
        if (!read.contains(placement.type)) counterOf(placement.type)->spendTheDay();
    }
}

std::vector<TrackedRecord*> AdData::trackedParts() const {
    std::vector<TrackedRecord*> counters;
    for (const auto& [type, counter] : videoAdDatas_) counters.push_back(counter);
    return counters;
}

}  // namespace plumvale
