#pragma once

#include "ui/screen/AlertBoard.h"

namespace plumvale {

class Level;
class Reward;
class MainCoinPanel;
class MainEnergyPanel;
class RewardedVideo;
class SuccessRewards;
class SuccessVideoMenuItem;
class VideoBonusCoins;
enum class NewFeatureID;

/// What a video pays, before the bar's multiple.
constexpr int kGameSuccessVideoCoins = 30;

/// Credits the energy that a won level pays, its display held back until the success screen flies it to the counter;
/// gives the energy's reward, or nothing.
Retained<Reward> creditWinEnergy(const Level& level);
/// Credits the bonus coins that the bonus time has gathered, which the success screen then shows arriving.
void creditBonusCoins(const Level& level);

/// The screen after a won level. It shows the coins and energy that the win has credited and flies them to the
/// counters, may offer more coins for a video, and stays up after `nextCallback` until the scene is replaced. It never
/// saves.
class GameSuccessLayer : public AlertBoard {
public:
    SenderCallback<GameSuccessLayer> nextCallback;

    /// `energy` is the reward that the win credited with its display held back, if any.
    static GameSuccessLayer* createWithLevel(Level* level, bool offerVideo, Reward* energy = nullptr) {
        return buildAlert<GameSuccessLayer>(level, offerVideo, energy);
    }
    GameSuccessLayer(Level* level, bool offerVideo, Reward* energy);
    ~GameSuccessLayer() override;

    bool createView() override;
    void onKeyBackClicked() override {}

private:
    Node* createBackgroundNode() override;
    bool isShowCloseMenuItem() const override { return false; }
    bool isTouchOutsideToClose() const override { return false; }
    void runShowAlertAction(Animation) override;

    /// A step of the timeline, which starts when the view is built.
    void at(float seconds, std::function<void()> step);
    void createNormalView();
    void createUnlimitedView();
    void createTopUIPanel();

    void showNewFeaturePanel(NewFeatureID feature);
    void showLevelStore();
    bool hasRewards() const;
    bool hasRewardsToCollect() const;
    void showRewards();
    void layOutRewards();

    void showVideoBonusCoins();
    void showVideoMenuItem();
    void onBonusCoinsMultipleUpdated(int multiple);
    void updateVideoStatus();
    void adVideoDidCompleted();

    void showNextMenuItem();
    void nextMenuItemAction();
    void runCollectCoinsAction();
    void runCollectEnergyAction();
    void alertDidNext();

    ScopedSheet sheet_{"Alert/GameSuccessLayer/GameSuccessLayer"};
    Retained<Level> level_;
    bool offerVideo_;
    bool isLeaving_ = false;
    MainCoinPanel* coinPanel_ = nullptr;
    MainEnergyPanel* energyPanel_ = nullptr;
    SuccessRewards* rewards_ = nullptr;
    /// Credited by the win, but held back from the counter until its icons arrive there.
    Retained<Reward> energyReward_;

    RewardedVideo* video_ = nullptr;
    VideoBonusCoins* videoBar_ = nullptr;
    SuccessVideoMenuItem* videoButton_ = nullptr;
    int videoCoins_ = kGameSuccessVideoCoins;
};

}  // namespace plumvale
