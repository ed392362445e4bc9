#pragma once

#include "liveops/Reward.h"
#include "ui/pictures/ProgressTimerExt.h"
#include "ui/pictures/ScopedPictures.h"
#include "ui/pictures/ScopedSheet.h"
#include "ui/screen/AlertBoard.h"
#include "ui/screen/Listening.h"
#include "ui/tips/FloatingTip.h"

namespace plumvale {

class LuckyWheel;
class RewardNode;
class RewardedVideo;
class SpinMenuItem;
class SpinVideoAdData;

/// The wheel that a rewarded video spins. Claim pays the segment and counts the video; the fifth claim of a round
/// also wins the jackpot. Videos are limited each day, and spaced by a cool-down.
class VideoSpinAlert : public Listening<AlertBoard> {
public:
    /// In percent, for the jackpot's progress 0 to 5.
    static int progressPercentage(int progress);
    /// Whether a spin may stop on the segment now, by its place on the wheel and not its reward: the configuration
    /// keeps lives in slots 2 and 8, and boosters 1 to 3 in slots 3, 5 and 7.
    static bool acceptsSegment(int segment);

    static VideoSpinAlert* create() { return buildAlert<VideoSpinAlert>(); }
    VideoSpinAlert();

    bool createView() override;
    void setEnabled(bool enabled) override;
    /// Pushes the wheel sold by the spin over this one.
    void showPaidSpinAction();
    void onTouchEnded(Touch& touch) override;

    LuckyWheel* getWheel() const { return wheel_; }
    bool isRewardPending() const { return rewardPending_; }
    bool isJackpotPending() const { return jackpotPending_; }
    float getProgressPercentage() const;
    const std::string& getInfoKey() const { return infoKey_; }

protected:
    Node* createBackgroundNode() override;
    bool isShowCloseMenuItem() const override { return false; }
    bool isTouchOutsideToClose() const override { return false; }
    void showActionDone() override;

private:
    void createTitle();
    void createBoard();
    void createVideo();

    // The watch button and the two clocks
    void updateVideoStatus();
    void showInfo(const std::string& key);
    void updateVideoAdsTimeLabel();
    void startDailyClock();
    void updateTimeLabel();
    void updateJackpotProgress(bool animated);

    // A video and its spin
    void watchMenuItemAction();
    void startShowAdVideo();
    bool isJackpotVideo() const;
    void videoAbandoned();
    void adVideoDidCompleted();
    void spinActionDone(int segment);
    /// The prize of a spin that was left before its claim, in a run before this one.
    void showOwedPrize(int segment);
    Node* createResultLayer(bool darkened);
    void showCliamMenuItem();

    // Claims
    void claimMenuItemAction();
    /// Flies the rewards on show to their counters, crediting them first unless they have been paid already.
    void flyShownRewards(bool credit);
    void afterSpinClaimed();
    void afterJackpotClaimed();
    void removeResult();
    void showJackpotRewardAction();
    void showJackpotRewardNodes();

    // Tips
    void jackpotMenuItemAction();
    void showJackpotRewardInfo();
    void checkDisplayUMPConsent();
    void showAdConsentBubble();
    /// The hint's button: the consent options form.
    void updateConsentsAction();
    /// The form can be shown again: the hint, if it is due, a moment later.
    void onUMPUpdateAlertDidCache();
    void hideAdConsentBubble();
    void consentUMPDidObtain();

    ScopedSheet sheet_{"Alert/VideoSpinAlert/VideoSpinAlert"};
    ScopedPictures pictures_;
    Retained<SpinVideoAdData> counter_;
    RewardedVideo* video_ = nullptr;

    Node* board_ = nullptr;
    LuckyWheel* wheel_ = nullptr;
    ProgressTimerExt* progressBar_ = nullptr;
    LabelExt* infoLabel_ = nullptr;
    LabelExt* countdownLabel_ = nullptr;
    SpinMenuItem* watchButton_ = nullptr;
    MenuItemSpriteExt* jackpotButton_ = nullptr;
    Node* resultLayer_ = nullptr;
    Node* claimLayer_ = nullptr;
    Menu* claimMenu_ = nullptr;
    TipSlot jackpotTip_;
    TipSlot consentHint_;

    std::string infoKey_;
    std::vector<Retained<RewardNode>> shownRewards_;
    bool rewardPending_ = false;
    bool jackpotPending_ = false;
};

}  // namespace plumvale
