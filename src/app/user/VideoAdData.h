#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/DeviceTime.h"
#include "app/save/FileRecord.h"
#include "core/events/Subscription.h"
#include "liveops/common/Fields.h"
#include "platform/ads/AdIds.h"
#include "platform/analytics/TAIds.h"

namespace plumvale {

class Reward;

/// The videos watched today at one placement, and its daily limit, cool-down and unlock level.
class VideoAdData : public Coded<TrackedRecord> {
public:
    explicit VideoAdData(VideoAdType type);

    /// Applies the placement's built-in rules.
    void init();
    /// Applies its remote rules, once there are any.
    void updateConfig();
    /// Applies "limit,cool-down,unlock level". What the text leaves out stays as it is.
    void updateConfig(const std::string& text);

    VideoAdType getVideoAdType() const { return type_; }
    double getLastWatchTime() const { return lastWatchTime_; }
    int getWatchCount() const { return watchCount_; }
    int getWatchLimited() const { return watchLimited_; }
    int getWatchCD() const { return watchCD_; }

    bool isActive() const;
    bool canWatchVideoAd();
    virtual int getVideoAdsRemainCount() const;
    /// What is left of the cool-down.
    int getVideoAdsRemainSeconds();
    /// Until the daily limit starts again, at local midnight.
    int getVideoAdsResetRemainSeconds() const;

    virtual void didWatchCompleted();
    /// Whether the day's count starts again: the last video lies on an earlier day. One on a later day, where a clock
    /// moved back within a run leaves it, still counts, or moving the clock back and forth would give the limit again;
    /// only one further ahead than any clock set back reaches, which a clock that ran ahead left, starts it again.
    bool isResetDue() const;
    void checkResetVideoAdsCount();
    virtual void resetVideoAdsCount();
    /// Counts the day's videos as all watched, now: a day whose count the save has lost gives none of them again.
    virtual void spendTheDay();

protected:
    void code(Fields& fields) override;
    void countVideo(double time);

private:
    VideoAdType type_;
    double lastWatchTime_ = kNoTime;
    int watchCount_ = 0;

    int watchLimited_ = 0;
    int watchCD_ = 0;
    int unlockLevel_ = 1;
    Subscription remoteUpdates_;
};

constexpr int kVideoSpinJackpotCount = 5;

/// The lucky wheel's counter: every fifth video wins the jackpot, and a round once begun can always be finished.
class SpinVideoAdData : public VideoAdData {
public:
    SpinVideoAdData() : VideoAdData(VideoAdType::Spin) {}

    /// Whether the video now playing is the one that wins the jackpot.
    bool isJackpotVideoAd() const { return jackpotVideoAd_; }
    void setJackpotVideoAd(bool jackpot) { jackpotVideoAd_ = jackpot; }
    void markJackpotVideoAd() { jackpotVideoAd_ = true; }
    void clearJackpotVideoAd() { jackpotVideoAd_ = false; }
    double getVideoAdStartTime() const { return videoAdStartTime_; }
    void setVideoAdStartTime(double time) { videoAdStartTime_ = time; }

    int getJackpotProgress() const { return jackpotProgress_; }
    void initJackpotProgress();
    /// Chosen on first use and the same ever after.
    const std::vector<Retained<Reward>>& getJackpotRewards();
    void didClaimJackpotReward();

    /// The segment whose prize a video has won and that is not yet claimed: the wheel offers it again, however the
    /// player left it.
    std::optional<int> getOwedSegment() const;
    void oweSegment(int segment) { assign(owedSlot_, segment + 1); }
    void clearOwedSegment() { assign(owedSlot_, 0); }

    /// Whether the hub may open the wheel by itself.
    bool checkAutoPop() const;
    void didAutoPop() { assign(autoPopTime_, deviceNow()); }
    bool checkAutoPopJackpot() const { return autoPopJackpot_; }
    void didAutoPopJackpot() { assign(autoPopJackpot_, false); }

    int getVideoAdsRemainCount() const override;
    void didWatchCompleted() override;
    void resetVideoAdsCount() override;
    /// With the round's progress that the count gives.
    void spendTheDay() override;

private:
    void code(Fields& fields) override;

    bool jackpotVideoAd_ = false;
    double videoAdStartTime_ = kNoTime;
    std::vector<Retained<Reward>> jackpotRewards_;
    int jackpotProgress_ = 0;
    double autoPopTime_ = kNoTime;
    bool autoPopJackpot_ = true;
    /// The owed segment's slot in the configuration, from 1; 0 for none.
    int owedSlot_ = 0;
};

/// The play-on offer's counter. An offer is a chain of videos of which only the first counts towards the daily limit.
class PlayOnVideoAdData : public VideoAdData {
public:
    PlayOnVideoAdData() : VideoAdData(VideoAdType::PlayOn) {}

    void videoWatchCompleted(TAVideoAdScene scene);

    void resetVideoAdsCount() override;

private:
    void code(Fields& fields) override;

    std::map<TAVideoAdScene, int> watchCounts_;
};

}  // namespace plumvale
