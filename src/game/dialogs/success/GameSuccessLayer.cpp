/*
 * Runs the screen after a won level as a timeline of delayed steps, all booked when the view is
 * built. A main level gets stars, then its score or the next feature; other levels get a title.
 * The win's rewards are credited before the screen opens, so the counters start behind the real
 * balance and catch up when the icons land. A watched video adds its coins to both the level and
 * the user, and the rewards are laid out anew. The next button locks the screen, lets the rewards
 * fly, then stops every action on the screen and calls nextCallback.
 */
#include "game/dialogs/success/GameSuccessLayer.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "game/dialogs/success/Celebration.h"
#include "game/dialogs/success/NewFeaturePanel.h"
#include "game/dialogs/success/SuccessRewards.h"
#include "game/dialogs/success/SuccessVideoMenuItem.h"
#include "game/dialogs/success/VideoBonusCoins.h"
#include "level/Level.h"
#include "level/grid/Directions.h"
#include "liveops/Reward.h"
#include "merge/MergeData.h"
#include "ui/Widgets.h"
#include "ui/counters/MainPanels.h"
#include "ui/text/AnimateLabel.h"
#include "ui/video/RewardedVideo.h"
#include "ui/widgets/UIPanel.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr int kRewardsZOrder = 10;
constexpr int kScoreZOrder = 13;
constexpr int kVideoBarZOrder = 16;
constexpr int kTopPanelZOrder = 20;

/// Long enough for the rewards to fly to their counters and be counted up.
constexpr float kCollectSeconds = 1.5f;
// The breathing waits this long so that it does not fight the pop-in over the button's scale.
constexpr float kPopInSeconds = 0.4f;

constexpr Color kScoreInk{151, 15, 108};
constexpr LabelStyle kScoreStyle{.size = 100, .outline = {kScoreInk, 4}, .shadow = {kScoreInk, 0, -4}};
constexpr LabelStyle kNextStyle =
    kGreenButtonStyle.sized({130, {{Cjk | Vi, 120}}}).outlined(kGreenItemTitleShadowColor, 4).fitted(660);

void popInAndBreathe(MenuItemSpriteExt* button) {
    NodeUtil::runShowAction(button);
    button->run(act::after(kPopInSeconds, [button] { button->setRepeatBonuceAction(true); }));
}

void creditCoins(int coins, TACoinBonus source) {
    DataManager::currentUser()->claimReward(Reward::create(RewardType::Coins, coins), source, true);
}

// Gives back the counter in its own type, so the caller can keep it as a coin or an energy panel.
template <class Counter>
Counter* addCounter(Counter* counter, Node* bar, float x) {
    place(counter, bar, {kMid + x, kMid})->setOriginalScale(1.2f);
    counter->hiddenAddSprite();
    return counter;
}

}  // namespace

Retained<Reward> creditWinEnergy(const Level& level) {
    // Null tells the caller that no energy was credited, and so that none is held back from the
    // counter.
    if (level.getBonusEnergy() <= 0) return nullptr;
    Retained<Reward> energy = Reward::create(RewardType::MergeEnergy, level.getBonusEnergy());
    DataManager::currentUser()->addReward(energy, true);
    return energy;
}

void creditBonusCoins(const Level& level) {
    if (level.getBonusCoins() > 0) creditCoins(level.getBonusCoins(), TACoinBonus::LevelBonus);
}

GameSuccessLayer::GameSuccessLayer(Level* level, bool offerVideo, Reward* energy)
    : AlertBoard({.perfectHeight = 3050, .shadowOpacity = 0}),
      level_(level),
      offerVideo_(offerVideo),
      energyReward_(energy) {}

// Defined here because the header only declares Level and Reward, while releasing them needs the
// full types.
GameSuccessLayer::~GameSuccessLayer() = default;

Node* GameSuccessLayer::createBackgroundNode() {
    return Node::create(View::size());
}

void GameSuccessLayer::runShowAlertAction(Animation) {
    if (isTestAlert()) {
        // A test alert reports itself as shown after 1.5 seconds, a real one at once, as the
        // timeline does the showing.
        at(1.5f, [this] { showActionDone(); });
    } else {
        showActionDone();
    }
}

// The timeline

bool GameSuccessLayer::createView() {
    AlertBoard::createView();
    const bool isMainLevel = level_->getLevelType() == LevelType::Main;
    celebration::createBg(this);
    celebration::createShine(this);
    celebration::createRoleAnimation(this, isMainLevel);
    createTopUIPanel();
    at(0.7f, [this] { celebration::showFireworksParticle(this); });

    if (isMainLevel) {
        createNormalView();
    } else {
        createUnlimitedView();
    }
    return true;
}

// Steps are actions of this screen, so they can safely use `this`, and stopAllActions drops those
// still waiting.
void GameSuccessLayer::at(float seconds, std::function<void()> step) {
    run(act::after(seconds, std::move(step)));
}

void GameSuccessLayer::createNormalView() {
    // The stars fall at 1, 1.5 and 2 seconds, and a level won with fewer stops earlier.
    for (int star = 0; star < level_->getStar(); ++star) {
        at(1 + 0.5f * star, [this, star] { celebration::showLevelStar(this, star); });
    }

    // Replaying a level brings no feature closer, so a replay shows the score instead.
    const NewFeatureID feature =
        level_->isFirstPassLevel() ? NewFeaturePanel::nextFeature(level_->getLevelID()) : NewFeatureID::None;
    at(0.7f, [this, feature] { feature == NewFeatureID::None ? showLevelStore() : showNewFeaturePanel(feature); });

    // The rest follows down the screen, a tenth of a second apart.
    float time = 0.8f;
    // With rewards and a video the steps come at 0.9, 1.0, 1.1 and 1.2 seconds; with neither, the
    // next button comes at 0.9. The rewards must precede the button, which flies them.
    if (hasRewards()) at(time += 0.1f, [this] { showRewards(); });
    if (offerVideo_) {
        // The bar has to exist before the button, whose video callbacks start and stop the bar's
        // arrow.
        at(time += 0.1f, [this] { showVideoBonusCoins(); });
        at(time += 0.1f, [this] { showVideoMenuItem(); });
    }
    at(time + 0.1f, [this] { showNextMenuItem(); });
}

void GameSuccessLayer::createUnlimitedView() {
    celebration::showWinTitle(this);
    if (hasRewards()) at(0.7f, [this] { showRewards(); });
    at(hasRewards() ? 0.8f : 0.7f, [this] { showNextMenuItem(); });
}

void GameSuccessLayer::createTopUIPanel() {
    const Size screen = View::size();
    Node* bar = UIPanel::create(DirectionType::Up, screen.width, units(250), 1);
    place(bar, this, Vec2(screen.width / 2, screen.height - CommonUtil::getSafeTopEdge()), anchor::kTop);
    addChildInLayer(bar, kTopPanelZOrder);

    // After a win of 40 coins that leaves a balance of 500, the counter opens at 460. It is held
    // at 0 or more.
    coinPanel_ = addCounter(MainCoinPanel::create(units(450), false), bar, -330);
    // The win has credited the level's coins, which the counter shows once they have flown there.
    coinPanel_->showCount(std::max(DataManager::currentUser()->getCoinCount() - level_->getBonusCoins(), 0));
    // When the merge game is not active, energyPanel_ stays null and the energy has no flight.
    if (DataManager::currentMergeData()->isActive()) {
        energyPanel_ = addCounter(MainEnergyPanel::create(units(450)), bar, 330);
    }
}

// The result

void GameSuccessLayer::showNewFeaturePanel(NewFeatureID feature) {
    // With a video on offer, this panel, the score and the rewards sit higher and the next button
    // lower, which frees the space at 650 and 920 below the middle for the bar and the video
    // button.
    Node* panel = NewFeaturePanel::create(level_, feature);
    NodeUtil::runShowAction(place(panel, this, {kMid, kMid - (offerVideo_ ? 140 : 180)}, kScoreZOrder));
}

void GameSuccessLayer::showLevelStore() {
    Node* title = makeLabel("GameSuccess.score", kScoreStyle);
    NodeUtil::runShowAction(place(title, this, {kMid, kMid - (offerVideo_ ? 20 : 80)}, kScoreZOrder));

    constexpr LabelStyle kNumberStyle = kScoreStyle.sized(180).inFace(Typeface::Latin);
    auto* number = AnimateLabel::createWithTTF("0", kDefaultFontName, units(180));
    number->getLabelTTF()->setStyle(kNumberStyle);
    number->setNumberFormatting(false);
    NodeUtil::runShowAction(place(number, this, {kMid, kMid - (offerVideo_ ? 180 : 250)}, kScoreZOrder), 0.1f);
    // The score is copied now, and the count from 0 starts while the number is still popping in.
    number->run(act::after(0.2f, [number, score = level_->getScore()] { number->updateLabelNumber(score, true); }));
}

// Crowns and medals are shown but have no counter here to fly to. A win with only those gets a row
// of rewards, yet leaves without the collecting flight.
bool GameSuccessLayer::hasRewards() const {
    return hasRewardsToCollect() || level_->getBonusCrowns() > 0 || level_->getBonusMedals() > 0;
}

bool GameSuccessLayer::hasRewardsToCollect() const {
    return level_->getBonusCoins() > 0 || level_->getBonusEnergy() > 0;
}

void GameSuccessLayer::showRewards() {
    // The win has credited all of them, with its save. The counters catch up when the icons have flown.
    layOutRewards();
    NodeUtil::runShowAction(rewards_);
}

void GameSuccessLayer::layOutRewards() {
    // The row is built from the level's counts once, so a change needs a new node. It may also be
    // the first: a win without rewards gets its row only after the video.
    if (rewards_) rewards_->removeFromParent();
    rewards_ = place(SuccessRewards::create(level_), this, {kMid, kMid - (offerVideo_ ? 410 : 570)}, kRewardsZOrder);
}

// The video

void GameSuccessLayer::showVideoBonusCoins() {
    videoBar_ = place(VideoBonusCoins::create(), this, {kMid, kMid - 650}, kVideoBarZOrder);
    videoBar_->multipleChangedCallback = [this](int multiple) { onBonusCoinsMultipleUpdated(multiple); };
    NodeUtil::runShowAction(videoBar_);
}

void GameSuccessLayer::showVideoMenuItem() {
    // The button has no callback of its own, since startOnTap below ties its tap to the video.
    videoButton_ = place(SuccessVideoMenuItem::create(std::to_string(videoCoins_), nullptr), menu_, {kMid, kMid - 920});
    popInAndBreathe(videoButton_);

    // The second callback locks and unlocks the screen around the video. It checks isLeaving_ so
    // that a late unlock cannot bring the buttons back once the player is going on.
    video_ = RewardedVideo::attach(
        this, VideoAdType::GameSuccess, [this] { adVideoDidCompleted(); },
        [this](bool enabled) { setEnabled(enabled && !isLeaving_); });
    video_->startedCallback = [this] { videoBar_->stopArrowAction(); };
    video_->updateStatusCallback = [this] { updateVideoStatus(); };
    video_->startOnTap(videoButton_);
}

void GameSuccessLayer::onBonusCoinsMultipleUpdated(int multiple) {
    // A multiple of 3 makes 30 coins into 90. This amount is both what the button shows and what
    // the video pays.
    videoCoins_ = kGameSuccessVideoCoins * multiple;
    videoButton_->updateTitle(std::to_string(videoCoins_));
}

void GameSuccessLayer::updateVideoStatus() {
    // After a completed video, a status change must not restart the arrow or enable the spent
    // button.
    if (video_->isVideoCompleted()) return;
    videoBar_->startArrowAction();
    videoButton_->setEnabled(RewardedVideo::isReady());
}

void GameSuccessLayer::adVideoDidCompleted() {
    // The arrow stops first, so the multiple no longer moves while videoCoins_ is paid.
    videoBar_->stopArrowAction();
    videoButton_->setRepeatBonuceAction(false);
    videoButton_->setEnabled(false);
    videoButton_->run(act::sineOut(act::group(act::scaleTo(0.25f, 0), act::fadeOut(0.15f))));

    // The level's count feeds the row and the flight, the user's balance feeds the counter, so
    // both must grow by the same amount. A win of 40 with a video of 90 then shows 130.
    level_->addBonusCoins(videoCoins_);
    creditCoins(videoCoins_, TACoinBonus::LevelVideo);
    // Saved at once: the win was saved before the video paid, and nothing on the way to the map saves again.
    DataManager::saveUserData();
    layOutRewards();
}

// Going on

void GameSuccessLayer::showNextMenuItem() {
    auto* next = makeIconButton("GameSuccessLayer/buttonBg_1.png", [this] { nextMenuItemAction(); });
    place(makeLabel("Common.NextLevel", kNextStyle), next,
          {kMid, kMid + perLanguage(15, {{Cjk | Vi | Tr, 10}, {Hi, 0}})}, 1);
    popInAndBreathe(place(next, menu_, {kMid, kMid - (offerVideo_ ? 1200 : 910)}));
}

void GameSuccessLayer::nextMenuItemAction() {
    // Set before the screen is disabled, so that the video's callback already sees it.
    isLeaving_ = true;
    setEnabled(false);
    if (!hasRewardsToCollect()) return alertDidNext();

    runCollectCoinsAction();
    runCollectEnergyAction();
    // The first icon lands after 0.8 seconds and the last after about 1.04, which leaves time for
    // the counting.
    at(kCollectSeconds, [this] { alertDidNext(); });
}

void GameSuccessLayer::runCollectCoinsAction() {
    rewards_->flyCoins(this, coinPanel_->getIconPosition(), [this] { coinPanel_->updatePanel(true); });
}

void GameSuccessLayer::runCollectEnergyAction() {
    if (!energyPanel_) return;
    rewards_->flyEnergy(this, energyPanel_->getIconPosition(), [this] {
        // The hold on the energy ends before the panel is refreshed, so that the refresh can count
        // it.
        if (energyReward_) DataManager::currentMergeData()->getEnergyData()->finishDisplayRewardTemp(energyReward_);
        energyPanel_->updatePanel(true);
    });
}

void GameSuccessLayer::alertDidNext() {
    // Ends the rockets and any waiting step before control leaves, as the screen may stay up for a
    // while after the callback.
    stopAllActions();
    nextCallback(this);
    if (isTestAlert()) dismiss();
}

}  // namespace plumvale
