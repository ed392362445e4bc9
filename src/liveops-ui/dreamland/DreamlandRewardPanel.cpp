/*
 * Shows the run's pot as one icon per reward type, above the buttons that end the run or carry it
 * on. init reads the ladder once for the icons and the choice of buttons; after that the icons
 * change through updateReward, while the buttons stay as built. Taps go out through the two
 * callbacks, and the panel itself never changes the ladder.
 */
#include "liveops-ui/dreamland/DreamlandRewardPanel.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "engine/input/Listener.h"
#include "liveops/modes/DreamlandData.h"
#include "ui/Widgets.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr float kFirstPlaceX = 208, kPlaceStep = 300, kPlaceY = 470;
constexpr float kRewardScale = 0.85f;
constexpr float kButtonY = 150, kButtonPairOffset = 350;

constexpr LabelStyle kPanelTitleStyle{
    .size = {75, {{Cjk, 70}, {Th, 90}}}, .color = {255, 216, 0}, .outline = {{206, 88, 9}, 4}, .fitWidth = 380};

DreamlandData& ladder() {
    return *DataManager::currentUser()->getDreamlandData();
}

}  // namespace

bool DreamlandRewardPanel::init() {
    Node* background = NodeUtil::createBackgroundNode("DreamlandLayer/RewardBg.webp", true);
    // Takes in the background's scale, so that the panel's size is the size drawn; the menu and
    // the touch test both rely on it.
    setContentSize(background->getContentSize() * background->getScale());
    place(background, this, {0, 0}, anchor::kBottomLeft);
    place(makeLabel("Common.Reward", kPanelTitleStyle), this, {kMid, 640});

    const RewardList& pot = ladder().getRewards();
    // Relies on the pot holding a type once: the icons are kept by type, and the next free place
    // is counted from them.
    for (int i = 0; i < std::ssize(pot); ++i) addRewardNode(pot[i]->getType(), pot[i]->getCount(), placeOf(i));

    menu_ = place(Menu::create(), this, {0, 0}, anchor::kBottomLeft);
    menu_->setContentSize(getContentSize());
    // A current step beyond the last means the ladder is climbed, which leaves just the claim.
    // Below that, Give up calls the same callback as Claim, so its receiver has to tell the two
    // apart from the ladder.
    if (ladder().getCurrentLevelID() > kDreamlandLevelCount) {
        place(makePositiveButton("Common.Claim", [this](MenuItem*) { claimMenuItemAction(); }), menu_,
              {kMid, kButtonY});
    } else {
        place(makeNegativeButton("DreamlandLayer.GiveUp", [this](MenuItem*) { claimMenuItemAction(); }), menu_,
              {kMid - kButtonPairOffset, kButtonY});
        place(makePositiveButton("DreamlandLayer.Challenge", [this](MenuItem*) { challengeMenuItemAction(); }), menu_,
              {kMid + kButtonPairOffset, kButtonY});
    }

    TouchListener* listener = addTouchListener();
    listener->swallows = true;
    listener->onBegan = [this](Touch& touch) { return onTouchBegan(touch); };
    return true;
}

bool DreamlandRewardPanel::onTouchBegan(Touch& touch) {
    // The touch arrives in world coordinates and is turned into the panel's own before the test. A
    // disabled panel does not take it.
    return enabled_ && Rect(Vec2(), getContentSize()).contains(toLocal(touch.location()));
}

void DreamlandRewardPanel::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (menu_) menu_->setEnabled(enabled);
}

Vec2 DreamlandRewardPanel::placeOf(int index) const {
    // Places run to the right from 208 in steps of 300: index 0 is at 208, 1 at 508 and 2 at 808
    // units.
    return units(kFirstPlaceX + kPlaceStep * static_cast<float>(index), kPlaceY);
}

RewardNode* DreamlandRewardPanel::addRewardNode(RewardType type, int count, Vec2 at) {
    RewardNode* node = place(RewardNode::createWithType(type, count, true), this, Spot(at));
    node->setScale(kRewardScale);
    rewardNodes_[type] = node;
    return node;
}

RewardNode* DreamlandRewardPanel::getRewardNode(RewardType type) const {
    const auto found = rewardNodes_.find(type);
    return found == rewardNodes_.end() ? nullptr : found->second.get();
}

Vec2 DreamlandRewardPanel::getRewardNodePosition(RewardType type) const {
    const RewardNode* node = getRewardNode(type);
    // Gives the place updateReward will use, so a reward can be sent there before its icon exists.
    // With two types shown, a third one gets index 2.
    return toWorld(node ? node->getPosition() : placeOf(getRewardNodeCount()));
}

void DreamlandRewardPanel::updateReward(RewardType type) {
    // Assumes a new type, which goes after the icons already there; a type already shown overrides
    // this with its own place, read before its icon is removed.
    Vec2 at = placeOf(getRewardNodeCount());
    if (RewardNode* shown = getRewardNode(type)) {
        at = shown->getPosition();
        shown->removeFromParent();
        rewardNodes_.erase(type);
    }
    // The count comes from the ladder, so the pot must have been updated before this is called.
    addRewardNode(type, ladder().getRewardCount(type), at);
}

// The buttons click by themselves.

void DreamlandRewardPanel::claimMenuItemAction() {
    // With no callback set, a tap does nothing.
    if (claimCallback) claimCallback();
}

void DreamlandRewardPanel::challengeMenuItemAction() {
    if (challengeCallback) challengeCallback();
}

}  // namespace plumvale
