/*
 * Builds the dialog that offers the run's pot for claiming. load holds the sprite sheet,
 * createView lays out the card, and unload drops the two pictures that are loaded as files of
 * their own. The rewards are read from the current user's ladder data while the view is built, so
 * the grid shows the pot as it stands at that moment. The claim button runs claimCallback and then
 * dismisses the dialog, while cancel goes straight to the board's own close action.
 */
#include "liveops-ui/dreamland/DreamlandClaimRewardAlert.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "liveops-ui/dreamland/DreamlandStyles.h"
#include "liveops/modes/DreamlandData.h"
#include "ui/Widgets.h"
#include "ui/layout/GridNode.h"
#include "ui/layout/InkBox.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr const char* kSheet = "DreamlandLayer/DreamlandClaimRewardAlert";
constexpr const char* kBackground = "DreamlandLayer/DreamlandClaimRewardAlertBg.webp";
constexpr const char* kShine = "DreamlandLayer/DreamlandClaimRewardShine.webp";
constexpr float kJackpotY = 1030, kShineScale = 4;
/// The top of the card's face, under its rim: the message stands on the face, between it and the jackpot.
constexpr float kCardFaceTop = 1480;
constexpr float kRewardScale = 0.85f, kRewardSpacing = 60;
constexpr float kButtonY = 150, kButtonPairOffset = 350;

constexpr LabelStyle kClaimTitleStyle = kDreamlandTitleStyle.sized({130, {{Zh | Zht, 115}, {Ja | Ko, 120}, {Th, 130}}});
constexpr LabelStyle kRewardsTitleStyle{
    .size = {75, {{Cjk, 65}, {Th, 90}}}, .outline = {{119, 72, 246}, 4}, .shadow = {{119, 72, 246}, 0, -4}};

}  // namespace

DreamlandClaimRewardAlert::DreamlandClaimRewardAlert()
    : AlertBoard({.backgroundFile = kBackground,
                  .closeFile = "DreamlandClaimRewardAlert/button_close.png",
                  .closePosition = {1477, 1640}}) {}

void DreamlandClaimRewardAlert::load() {
    AlertBoard::load();
    holdSheet(kSheet);
}

void DreamlandClaimRewardAlert::unload() {
    ResourceManager::removeTextureForKey(kBackground);
    ResourceManager::removeTextureForKey(kShine);
    AlertBoard::unload();
}

bool DreamlandClaimRewardAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Scale);
    place(makeLabel("DreamlandCollect.title", kClaimTitleStyle), this, {kMid, perLanguage(1710, {{Hi, 1700}})});
    Node* shine = place(NodeUtil::createBackgroundNode(kShine, true), this, {kMid, kJackpotY});
    // Multiplies the scale that the background node already has; setting kShineScale alone would
    // lose it.
    shine->setScale(shine->getScale() * kShineScale);
    Node* jackpot = place("DreamlandClaimRewardAlert/jackpot.png", this, {kMid, kJackpotY});
    // However many lines it takes, and however high its marks reach: a text too tall for the room above the jackpot
    // takes the room that it needs from beneath it, so that it keeps clear of both the jackpot and the card's rim.
    LabelExt* info = place(makeLabel("DreamlandCollect.info", kDreamlandInfoStyle), this, {kMid, kCardFaceTop});
    const std::optional<Rect> ink = glyphsInkBox(*info);
    // Worked in points, as the boxes are. Say the text is 150 high, the clearance 20 and the gap
    // from the jackpot's top to the card's face 180: 150 + 2 * 20 = 190 is needed, so the jackpot
    // goes down by 10. Without ink, the two clearances alone are asked for.
    const float needed = (ink ? ink->size.height : 0) + 2 * units(kRimClearance);
    const float shortBy = needed - (units(kCardFaceTop) - jackpot->getBoundingBox().top());
    if (shortBy > 0) {
        // Both move by the same amount, so the glow stays centred on the jackpot.
        for (Node* lowered : {jackpot, shine}) lowered->setPositionY(lowered->getPosition().y - shortBy);
    }
    // Reads the jackpot's top afresh, so it has to follow the lowering above.
    centreInkBetween(*info, jackpot->getBoundingBox().top(), units(kCardFaceTop));
    place(makeLabel("Common.Reward", kRewardsTitleStyle), this, {kMid, 620});

    NodeList rewards;
    for (const Reward* reward : DataManager::currentUser()->getDreamlandData()->getRewards()) {
        auto* node = RewardNode::createWithType(reward->getType(), reward->getCount(), true);
        node->setScale(kRewardScale);
        rewards.emplace_back(node);
    }
    place(GridNode::createWithNodes(units(kRewardSpacing), std::move(rewards)), this, {kMid, 470});

    place(makePositiveButton("Common.Claim", [this](MenuItem*) { claimMenuItemAction(); }), menu_,
          {kMid + kButtonPairOffset, kButtonY});
    place(makeNegativeButton("GoogleFeedback.cancel", [this](MenuItem*) { closeMenuItemAction(); }), menu_,
          {kMid - kButtonPairOffset, kButtonY});
    return true;
}

void DreamlandClaimRewardAlert::claimMenuItemAction() {
    // An unset callback is skipped, since calling an empty std::function throws. It runs before
    // the dialog starts to go.
    if (claimCallback) claimCallback();
    dismiss(true);
}

}  // namespace plumvale
