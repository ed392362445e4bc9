#pragma once

#include <map>
#include <optional>

#include "game/dialogs/common/CornerCounter.h"
#include "game/dialogs/common/LevelTheme.h"
#include "game/dialogs/leave/LossWarnings.h"
#include "platform/ads/AdIds.h"
#include "platform/analytics/TAIds.h"
#include "store/IAPAlert.h"

namespace plumvale {

class IAPPromotionLayer;
class PlayOnVideoCell;
class RewardedVideo;
class VideoMenuItem;

/// Opens when the moves have run out, and sells more: for coins, an add-move booster, videos or a purchase. It takes
/// the payment, calls one of its callbacks and closes; everything that happens to the level is the scene's business.
class PlayOnAlert : public Themed<IAPAlert> {
public:
    /// How many of each special come free with the moves.
    using ExtraBoosters = std::map<ExtraBoosterType, int>;

    /// What each video of the chain adds. The offer of a single video is its first step.
    struct VideoStep {
        int moves;
        ExtraBoosterType booster;
        TAVideoAdScene scene;
    };
    static constexpr VideoStep kVideoSteps[] = {
        {3, ExtraBoosterType::None, TAVideoAdScene::PlayOnFirst},
        {2, ExtraBoosterType::None, TAVideoAdScene::PlayOnSecond},
        {0, ExtraBoosterType::Rainbow, TAVideoAdScene::PlayOnThird},
    };

    std::function<void()> quitCallback;
    std::function<void(int moves, ExtraBoosterType booster)> videoPlayOnCallback;
    std::function<void(int moves, int coinsPaid, ExtraBoosters boosters)> coinsPlayOnCallback;
    std::function<void(int moves, ExtraBoosterType booster)> iapPlayOnCallback;
    std::function<void(int moves)> boosterPlayOnCallback;

    /// In the class of the level's difficulty. The index counts this attempt's paid offers from 1 and sets the price.
    static PlayOnAlert* createWithLevel(Level* level, int playOnIndex, PlayOnVideoType videoType);
    PlayOnAlert(Level* level, int playOnIndex, PlayOnVideoType videoType,
                LevelDifficulty difficulty = LevelDifficulty::Normal);
    ~PlayOnAlert() override;

    bool createView() override;
    void onEnter() override;
    void setEnabled(bool enabled) override;
    /// Gives up the level, once the player has been warned of all that this would lose.
    void dismissAlert() override;
    void onKeyBackClicked() override;
    /// The box of the screen, the level's booster bar, that the offers' strip hides whole where it comes down over it:
    /// there the strip stands on the panel's face carried on to the screen's foot. Elsewhere, or without a bar, it
    /// stands alone.
    void standOver(const Rect& bar);
    /// The box of the screen, the level's goals and moves, under which the counter in the corner hangs, so that the
    /// moves that it offers to add are seen beside those that are left.
    void hangCounterBelow(const Rect& bar);
    /// The chain's own screen as its first video leaves it, without a video and counting none: the dialogs' gallery
    /// shows it so. Nothing for an offer of no chain, or one whose chain has begun.
    void showVideoChain();

private:
    void runDismissAlertAction(Animation animation, bool callDone) override;
    bool isCanHandleProduct(IAPProductCfg* cfg) override;
    void didPurchaseCompleted() override;

    void readOffer();
    bool offersVideo() const { return playOnIndex_ == 1 && videoType_ != PlayOnVideoType::None; }
    bool offersBooster() const;
    bool hasVideoChain() const { return !videoCells_.empty(); }
    void createPromotionLayer();
    void showIAPPromotionLayer();
    void updateShelf();

    /// Reports the outcome, once, and closes.
    template <class Report, class... Arguments>
    void playOn(const Report& callback, Arguments... arguments);
    void coinsPlayOnAction();
    void showCoinStore();
    void boosterPlayOnAction();
    void adVideoDidCompleted();
    /// Collects what the next video of the chain adds; false when all have been watched.
    bool collectVideoStep();
    /// From the offer to the chain's screen, or one cell further along it.
    void advanceVideoChain();
    void videoPlayOnAction();

    // In PlayOnLayouts.cpp: one offer; coins beside a video; the chain of videos, which replaces the video offer once
    // its first video has been watched.
    void createMenuItem_1();
    void createMenuItem_2();
    void createMenuItem_3();
    void updateVideoCell();
    void createOfferCell(float x, Node* picture);
    LabelExt* createInfoLabel(const std::string& text, float y);
    void createCornerCounter();
    void dismissCornerCounter();

    ScopedSheet sheet_{"Alert/PlayOnAlert"};
    ScopedSheet piecesSheet_{"Element/Item"};
    Retained<Level> level_;
    int playOnIndex_;
    PlayOnVideoType videoType_;
    LossWarnings warnings_;

    int coinsPrice_ = 0;
    int extraMoves_ = 0;
    ExtraBoosters extraBoosters_;

    RewardedVideo* video_ = nullptr;
    int watchedVideos_ = 0;
    int videoMoves_ = 0;
    ExtraBoosterType videoBooster_ = ExtraBoosterType::None;

    CornerCounter corner_{};
    MenuItemSpriteExt* cornerCounter_ = nullptr;
    IAPPromotionLayer* promotionLayer_ = nullptr;
    /// What the strip stands on, where it lies over the level's booster bar.
    Node* shelf_ = nullptr;
    /// Where the strip rests once the dialog has come in, in the dialog's space.
    Rect stripBox_{};
    std::optional<Rect> bar_;
    Node* offerNode_ = nullptr;
    Node* coinsMenuItem_ = nullptr;
    VideoMenuItem* videoMenuItem_ = nullptr;
    std::vector<PlayOnVideoCell*> videoCells_;
    LabelExt* videoInfoLabel_ = nullptr;
    Node* videoPlayOnMenuItem_ = nullptr;
};

class PlayOnAlertHard : public PlayOnAlert {
public:
    PlayOnAlertHard(Level* level, int playOnIndex, PlayOnVideoType videoType)
        : PlayOnAlert(level, playOnIndex, videoType, LevelDifficulty::Hard) {}
};

class PlayOnAlertSuperHard : public PlayOnAlert {
public:
    PlayOnAlertSuperHard(Level* level, int playOnIndex, PlayOnVideoType videoType)
        : PlayOnAlert(level, playOnIndex, videoType, LevelDifficulty::SuperHard) {}
};

}  // namespace plumvale
