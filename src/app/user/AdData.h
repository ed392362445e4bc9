#pragma once

#include <map>
#include <set>

#include "app/user/VideoAdData.h"

namespace plumvale {

/// Adverts begin after this level, unless they were switched on for the player.
constexpr int kAdsUnlockLevel = 10;

/// The player's advert state: a counter for each video placement, and the pacing of the adverts between levels.
class AdData : public FileRecord {
public:
    AdData();
    static AdData* create() { return loadRecord<AdData>(); }

    bool isAdEnabled() const;
    void setAdEnabled(bool enabled);

    /// Never null. A type that is no placement gets a counter with a limit of 0.
    VideoAdData* getVideoAdData(VideoAdType type);
    SpinVideoAdData* getSpinVideoAdData() { return static_cast<SpinVideoAdData*>(getVideoAdData(VideoAdType::Spin)); }
    PlayOnVideoAdData* getPlayOnVideoAdData() {
        return static_cast<PlayOnVideoAdData*>(getVideoAdData(VideoAdType::PlayOn));
    }
    /// Whether the player has reached the placement at all.
    bool isVideoActive(VideoAdType type) { return isAdEnabled() && getVideoAdData(type)->isActive(); }
    /// Whether its daily limit and cool-down allow a video right now.
    bool canWatchVideoAd(VideoAdType type) { return isAdEnabled() && getVideoAdData(type)->canWatchVideoAd(); }
    /// Counts the video and reports it to analytics.
    void videoDidCompleted(VideoAdType type);
    void videoAdDidCached();
    static TAVideoAdScene getTAVideoAdScene(VideoAdType type);

    /// The points that the end of a level adds towards the next interstitial.
    int getInterstitialValue(bool win) const;
    void addInterstitialValue(bool win);
    /// Shows one if enough points have come together.
    bool showInterstitialAds();

    void encodeWithCoder(VTCoder* coder) override;
    void initWithCoder(VTCoder* coder) override;

private:
    /// The placement's counter, made if there is none yet.
    VideoAdData* counterOf(VideoAdType type);
    /// Of every placement but those whose counters were read, from a save that lost them.
    void spendTheDayOfAllBut(const std::set<VideoAdType>& read);

    std::vector<TrackedRecord*> trackedParts() const override;

    bool adEnabled_ = false;
    double videoAdCachedTime_ = kNoTime;
    std::map<VideoAdType, Retained<VideoAdData>> videoAdDatas_;

    int interstitialValue_ = 0;
    bool interstitialPrepared_ = false;
};

}  // namespace plumvale
