#pragma once

#include "app/save/FileRecord.h"
#include "core/events/Subscription.h"
#include "liveops/common/Fields.h"

namespace vantor2d {
class VTDate;
}

namespace plumvale {

/// Decides when the player may be asked for a store rating, from what they have done and remote thresholds.
class RateData : public Coded<TrackedRecord> {
public:
    RateData();

    /// Takes the remote thresholds, once, as soon as there are any.
    void initConfig();
    void applicationLaunched();

    bool shouldPromptForRating();
    void didPrompted();
    void rate();
    void decline();
    void remindLater();

    void incrementLaunchCount();
    void incrementEventCount() { assign(eventCount_, eventCount_ + 1); }
    void incrementLevelCount(int levels) { assign(levelCount_, levelCount_ + levels); }
    void clearLaunchCount() { assign(launchCount_, 0); }
    void clearEventCount() { assign(eventCount_, 0); }
    void clearLevelCount() { assign(levelCount_, 0); }

    bool isRated() const { return rated_; }
    bool isDeclined() const { return declined_; }
    bool isRatingEnabled() const { return rules_.enabled; }
    /// Whether the hub shows the store-rating dialog in place of the plain one.
    bool isGoogleRating() const { return rules_.storeRating; }
    int getPromptedCount() const { return promptedCount_; }
    VTDate* getInstallDate() const { return installDate_; }

private:
    void code(Fields& fields) override;

    struct Rules {
        int minLaunches = 5;
        int minEvents = 1;
        int minInstallDays = 1;
        float remindDays = 2;
        int minLevels = 30;
        int maxPrompts = 3;
        bool storeRating = true;
        bool enabled = true;
    };

    bool rated_ = false;
    bool declined_ = false;
    Retained<VTDate> remindedDate_;
    Retained<VTDate> installDate_;
    int launchCount_ = 0;
    int eventCount_ = 0;
    int levelCount_ = 0;
    int promptedCount_ = 0;
    bool promptedThisRun_ = false;

    Rules rules_;
    bool hasRemoteRules_ = false;
    Subscription remoteUpdates_;
};

}  // namespace plumvale
