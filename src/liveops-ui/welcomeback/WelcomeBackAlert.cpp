/*
 * Fills the screen with the gift for a returning player, pays it at a tap and sends it off to be
 * collected. stageEntrance lays everything out around the middle of the window, and
 * createRewardContainer keeps the reward nodes it makes in rewardNodes_. tapped credits the
 * rewards from the same configured list, saves and dismisses; runDismissAlertAction then goes
 * through rewardNodes_ to report where each reward stands. The nodes therefore have to stay alive
 * and in place until the dismissal begins.
 */
#include "liveops-ui/welcomeback/WelcomeBackAlert.h"

#include "app/DataManager.h"
#include "app/config/DataConfig.h"
#include "app/user/UserData.h"
#include "ui-lib/text/VTLocalizedFile.h"
#include "ui/Widgets.h"
#include "ui/rewards/RewardNode.h"
#include "ui/tips/HelpAlert.h"

namespace plumvale {
namespace {

using namespace lang;

// In units, from the middle of the window.
constexpr float kTitleY = 900;
constexpr float kGiftY = 200;
constexpr float kInfoY = -520;
constexpr float kHintAboveSafeBottom = 300;
constexpr float kLowWindowTitleBelowTop = 300;
constexpr float kLowWindowHintDrop = 50;
constexpr float kRewardScale = 1.3f;
/// In points: below it the corners have no room.
constexpr float kLowWindowHeight = 800;
constexpr float kCornerFadeSeconds = 0.3f;

constexpr LabelStyle kGiftInfoStyle{
    .size = 90, .color = {255, 235, 85}, .outline = {{199, 85, 40}, 4}, .shadow = {{199, 85, 40}, 0, -4}};

/// The first two side by side below, the others in a row above.
Vec2 rewardSpot(int index) {
    // Offsets from the middle of the container: 0 and 1 give x -220 and 220 at y -240, while 2, 3
    // and 4 give -440, 0 and 440 at y 240.
    if (index < 2) return {index == 0 ? -220.f : 220.f, -240};
    return {-440.f + 440.f * (index - 2), 240};
}

}  // namespace

WelcomeBackAlert::WelcomeBackAlert() : TapToCloseAlert({}) {}

// An empty node as large as the window, so the alert has no panel of its own and its parts are
// placed against the whole screen.
Node* WelcomeBackAlert::createBackgroundNode() {
    return Node::create(View::size());
}

void WelcomeBackAlert::stageEntrance() {
    const bool low = View::size().height < kLowWindowHeight;
    const std::string title =
        VTLocalizedFile::sharedInstance()->getLocalizedFile("Alert/WelcomeBackAlert/title.webp", true);
    // On a low window the title hangs from the top edge, as a fixed distance from the middle could
    // carry it past that edge.
    Node* titleNode = place(pictures_.show(title), this,
                            low ? Spot{kMid, kTopEdge - kLowWindowTitleBelowTop} : Spot{kMid, kMid + kTitleY});
    NodeUtil::runShowAction(titleNode, 0);

    for (const auto& [picture, corner, at] :
         {std::tuple{"Alert/WelcomeBackAlert/decoration-1.webp", anchor::kTopLeft, Spot{0, kTopEdge}},
          std::tuple{"Alert/WelcomeBackAlert/decoration-2.webp", anchor::kTopRight, Spot{kRightEdge, kTopEdge}}}) {
        // Leaves before the first corner picture is asked for, so a low window shows neither.
        if (low) break;
        Node* decoration = place(pictures_.show(picture), this, at, corner);
        decoration->setOpacity(0);
        decoration->run(act::fadeIn(kCornerFadeSeconds));
    }

    NodeUtil::runShowAction(place(loopSpine(UISpineFileID::PiggyBankOpenShine), this, {kMid, kMid + kGiftY}), 0.1f);
    NodeUtil::runShowAction(place(createRewardContainer(), this, {kMid, kMid + kGiftY}), 0.1f);
    const float infoWidth = perLanguage(1300, {{Ja | Th, 1500}, {It, 1200}});
    NodeUtil::runShowAction(
        place(makeLabel("WelcomeBack.info", kGiftInfoStyle.wrapped(infoWidth)), this, {kMid, kMid + kInfoY}), 0.2f);
    // The inset arrives in points and is turned into units before the offsets are added: the hint
    // stands 300 units above it, or 250 on a low window.
    const float hintY =
        inUnits(CommonUtil::getSafeBottomEdge()) + kHintAboveSafeBottom - (low ? kLowWindowHintDrop : 0);
    NodeUtil::runShowAction(place(makeLabel("TapToContinue", kOnShadowStyle.sized(80)), this, {kMid, hintY}), 0.2f);
}

Node* WelcomeBackAlert::createRewardContainer() {
    Node* container = Node::create(View::size());
    container->setCascadeOpacity(true);
    int index = 0;
    for (Reward* reward : DataConfig::shareInstance()->getWelcomeBackReward()) {
        RewardNode* node = RewardNode::createWithType(reward->getType(), reward->getCount(), true);
        // A reward without a node takes no place: if the second of three has none, the third moves
        // up to index 1 and no gap is left.
        if (!node) continue;
        const Vec2 spot = rewardSpot(index++);
        place(node, container, {kMid + spot.x, kMid + spot.y})->setScale(kRewardScale);
        rewardNodes_.emplace_back(node);
    }
    return container;
}

void WelcomeBackAlert::tapped() {
    // A test alert pays and saves nothing, but closes in the same way.
    if (!isTestAlert()) {
        UserData* user = DataManager::currentUser();
        for (Reward* reward : DataConfig::shareInstance()->getWelcomeBackReward()) {
            user->claimReward(reward, TACoinBonus::WelcomeBack, false);
        }
        // The return is recorded in the save that holds the gift: a kill can never pay it twice.
        user->didLaunched();
        DataManager::saveUserData();
    }
    stopAllActions();
    dismiss(true);
}

// The positions are read before the base class starts the dismissal, while the nodes still stand
// where the player saw them.
void WelcomeBackAlert::runDismissAlertAction(Animation animation, bool callDone) {
    for (const Retained<RewardNode>& node : rewardNodes_) {
        if (collectRewardCallback) collectRewardCallback(NodeUtil::convertToWorldSpace(node), node->getReward());
    }
    TapToCloseAlert::runDismissAlertAction(animation, callDone);
}

}  // namespace plumvale
