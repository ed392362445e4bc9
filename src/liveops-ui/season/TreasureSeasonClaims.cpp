// What a tap on a card of the season screen does: claims it, previews it in a bubble, or offers the golden ticket,
// whose purchase unlocks the golden cards and pays the bonus of the starting row.

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "liveops-ui/season/TreasureSeasonActivateAlert.h"
#include "liveops-ui/season/TreasureSeasonCells.h"
#include "liveops-ui/season/TreasureSeasonHelpAlert.h"
#include "liveops-ui/season/TreasureSeasonMainLayer.h"
#include "liveops/events/TreasureSeasonData.h"
#include "platform/purchases/IAPProductCfg.h"
#include "platform/purchases/IAPTransaction.h"
#include "store/results/PurchaseAlert.h"
#include "ui/Kit.h"
#include "ui/animation/UISpineLoader.h"
#include "ui/layout/GridNode.h"
#include "ui/pictures/Scale9SpriteExt.h"
#include "ui/rewards/ClaimRewardsLayer.h"

namespace plumvale {
namespace {

using namespace lang;

// Together with the level this identifies the open bubble, so the free and golden cards of one
// level count as different.
enum TipKind { kFreeSeveral = 1, kGoldenSeveral = 2, kFreeOne = 3, kGoldenOne = 4 };
constexpr int kTipZ = 11;
constexpr int kTipAppearTag = 200;
constexpr float kEdgeMargin = 50;
constexpr float kAboveCard = 150;
constexpr float kHighestTip = 1145;
constexpr float kArrowY = 8;
constexpr float kPreviewScale = 0.85f;
constexpr float kPreviewSpacing = 30;
constexpr float kTextToGrid = 18;

constexpr LabelStyle kTipStyle{
    .size = {55, {{Chinese | Ja | Tr, 51}, {Ko, 47}, {Th, 62}}}, .color = {203, 99, 77}, .lineSpacing = -10};

TreasureSeasonData* season() {
    return DataManager::currentUser()->getTreasureSeasonData();
}

int tipKindOf(bool golden, std::size_t rewards) {
    // An empty list counts as a single reward and gets the bubble with text alone.
    if (rewards >= 2) return golden ? kGoldenSeveral : kFreeSeveral;
    return golden ? kGoldenOne : kFreeOne;
}

std::string tipTextOf(bool golden) {
    return gameText(golden && !season()->isBuyGoldenTicket() ? "TreasureSeason.tip_1" : "TreasureSeason.tip_2");
}

}  // namespace

// Decides what a tap means, in this order: a claimed card does nothing, a claimable one is
// claimed, a reached golden one opens the ticket's offer, and the rest toggle a bubble. The order
// matters, because the offer is right only once checkClaimReward has refused.
void TreasureSeasonMainLayer::onDidRewardMenuItem(TreasureSeasonRewardCellMenuItem* card) {
    if (!card) return;
    const int level = card->getLevelID();
    const bool golden = card->getIsPro();
    const Vec2 centre = toLocal(card->getItemWorldPosition());
    const RewardList rewards = seasonData_->getRewards(level, golden);
    if (seasonData_->isClaimReward(level, golden)) return;

    if (seasonData_->checkClaimReward(level, golden)) {
        // The golden starting row skips the box animation however many rewards it holds; elsewhere
        // two or more rewards open from a box.
        if ((golden && level == 0) || rewards.size() <= 1) {
            ClaimRewardsLayer* claim = ClaimRewardsLayer::create(rewards);
            if (!claim) return;
            // Nothing is credited until the claim layer calls back. Level and track are captured
            // by value because the card may have been reloaded for another row by then.
            claim->claimCallback = [this, level, golden] { claimStep(level, golden); };
            return showOnScreen(claim);
        }
        return showClaimRewardAction(level, golden, centre);
    }
    // A reached golden card waits for the ticket.
    if (golden && level <= seasonData_->getLevelID()) return activateMenuItemAction();

    const int kind = tipKindOf(golden, rewards.size());
    if (level == tipLevelID_ && kind == tipKind_) {
        // A second tap on the same card closes its bubble, but not while it is still opening.
        // While it shrinks away, tipNode_ is already null and further taps on that card are
        // ignored.
        if (tipNode_ && !tipNode_->getActionByTag(kTipAppearTag)) hideTip();
        return;
    }
    // Comes before the new level and kind are stored, since hideTip remembers the old ones for its
    // delayed reset.
    hideTip();
    tipLevelID_ = level;
    tipKind_ = kind;
    if (kind == kFreeOne || kind == kGoldenOne) return showTip(golden, centre);
    showRewardPreview(rewards, golden, centre);
}

void TreasureSeasonMainLayer::showClaimRewardAction(int level, bool golden, Vec2 position) {
    hideTip();
    UISpineAnimation* box = UISpineLoader::sharedInstance()->getAnimation(UISpineFileID::BoxReward);
    if (box) {
        // Skin 2 is for the free track, 1 for golden levels below the last and 3 for the last. If
        // the animation does not load, the claim layer is still created, with a null box.
        const int skin = !golden ? 2 : level < kTreasureSeasonMaxLevelID ? 1 : 3;
        box->setSkin("Box_" + std::to_string(skin));
        box->setPosition(toWorld(position));
    }
    ClaimRewardsLayer* claim = ClaimRewardsLayer::create(seasonData_->getRewards(level, golden), box);
    if (!claim) return;
    claim->claimCallback = [this, level, golden] { claimStep(level, golden); };
    showOnScreen(claim);
}

void TreasureSeasonMainLayer::claimStep(int level, bool golden) {
    // Credited and saved in one step with the mark of the claim.
    DataManager::currentUser()->getTreasureSeasonData()->claimReward(level, golden);
    // A row scrolled out of view has no cell, so only the animation is skipped. The claim is
    // recorded first because showCollect reads it back to show the tick.
    if (TreasureSeasonRewardCell* cell = getVisibleRewardCell(level)) cell->showCollect(golden);
}

// The bubble

void TreasureSeasonMainLayer::showBubble(Node* content, Size bubbleSize, Vec2 contentOffset, Vec2 position) {
    if (tipNode_) tipNode_->removeFromParent();
    tipNode_ = makeGroup();
    tipNode_->setAnchorPoint(anchor::kBottom);
    addChild(tipNode_, kTipZ);

    Scale9SpriteExt* bubble = Scale9SpriteExt::createStretched("TreasureSeasonLayer/previewBg.png", bubbleSize);
    tipNode_->setContentSize(bubbleSize);
    place(bubble, tipNode_, {kMid, 0}, anchor::kBottom);
    place(content, bubble)->setPosition(bubble->center() + contentOffset);

    const float width = bubbleSize.width;
    const float screen = getContentSize().width;
    // Moves the anchor instead of the bubble, so that the bubble keeps its margin while still
    // pointing at the card. With a margin of 50, a card at x 200 and a bubble 600 wide, the left
    // edge would be at -100; the anchor becomes (-100 - 50) / 600 + 0.5 = 0.25, and the edge lands
    // on 200 - 150 = 50.
    float anchorX = 0.5f;
    if (position.x - width / 2 <= units(kEdgeMargin)) {
        anchorX = (position.x - width / 2 - units(kEdgeMargin)) / width + 0.5f;
    } else if (position.x + width / 2 >= screen - units(kEdgeMargin)) {
        anchorX = (position.x + width / 2 - (screen - units(kEdgeMargin))) / width + 0.5f;
    }
    tipNode_->setAnchorPoint({anchorX, 0});
    // The arrow stands at the anchor, which lies at the card's x, and the bubble also grows out of
    // that point.
    place("TreasureSeasonLayer/previewArrow.png", tipNode_, {inUnits(width * anchorX), kArrowY});
    const float highest = units(fromTop(kHighestTip)) - bubbleSize.height;
    // The bubble stands above the card, but is lowered when its top edge would pass the highest
    // allowed line.
    tipNode_->setPosition({position.x, std::min(position.y + units(kAboveCard), highest)});

    tipNode_->setScale(0);
    tipNode_->setCascadeOpacity(true);
    tipNode_->setOpacity(0);
    Action* appear = act::group(act::backOut(act::scaleTo(0.3f, 1)), act::sineOut(act::fadeIn(0.2f)));
    // onDidRewardMenuItem looks for this tag to tell whether the bubble is still opening.
    appear->setTag(kTipAppearTag);
    tipNode_->run(appear);
}

void TreasureSeasonMainLayer::showTip(bool golden, Vec2 position) {
    LabelExt* text = makeText(tipTextOf(golden), kTipStyle.wrapped(900));
    // The label may be scaled, so its size is multiplied by its scale before the room around it is
    // added.
    const Size size = text->getContentSize() * text->getScale() + unitSize(100, 100);
    showBubble(text, size, units(0, 5), position);
}

void TreasureSeasonMainLayer::showRewardPreview(const RewardList& rewards, bool golden, Vec2 position) {
    NodeList icons;
    for (const Retained<Reward>& reward : rewards) {
        icons.push_back(RewardNode::createWithType(reward->getType(), reward->getCount(), true));
    }
    GridNode* grid = GridNode::createWithNodes(units(kPreviewSpacing), icons);
    grid->setScale(kPreviewScale);
    const Size gridSize = grid->getContentSize() * kPreviewScale;
    LabelExt* text = makeText(
        tipTextOf(golden),
        kTipStyle.sized({55, {{Chinese | Ja | Ko, 51}, {Th, 62}}}).wrapped(std::max(1000.f, inUnits(gridSize.width))));
    const Size textSize = text->getContentSize() * text->getScale();
    // The text is at the top and the icons below it; the height is the sum of both, the gap of 18
    // and 70 units of room at the bottom.
    Node* content = Node::create(
        {std::max(textSize.width, gridSize.width), gridSize.height + units(kTextToGrid) + textSize.height + units(70)});
    content->setCascadeOpacity(true);
    place(text, content, {kMid, kTopEdge}, anchor::kTop);
    grid->setAnchorPoint(anchor::kTop);
    grid->setPosition({content->width() / 2, content->height() - textSize.height - units(kTextToGrid)});
    content->addChild(grid);
    showBubble(content, content->getContentSize() + unitSize(100, 60), {}, position);
}

void TreasureSeasonMainLayer::hideTip() {
    if (!tipNode_) return;
    // tipNode_ is cleared at once, so a new bubble can be built while the old one shrinks and then
    // removes itself.
    Node* leaving = std::exchange(tipNode_, nullptr);
    const int level = tipLevelID_;
    const int kind = tipKind_;
    leaving->stopAllActions();
    leaving->run(act::sequence(act::sineOut(act::group(act::scaleTo(0.25f, 0), act::fadeOut(0.15f))),
                               act::call([this, level, kind] {
                                   // If another card has been tapped meanwhile, the stored level
                                   // and kind are those of the new bubble and must stay.
                                   if (tipLevelID_ == level && tipKind_ == kind) tipLevelID_ = -1;
                               }),
                               act::removeSelf()));
}

// The golden ticket

void TreasureSeasonMainLayer::activateMenuItemAction() {
    playEffect(SoundEffect::ButtonClick);
    // Owners of the ticket get the help instead of the offer. If no offer can be made, the tap
    // just closes the bubble.
    if (seasonData_->isBuyGoldenTicket()) {
        showOnScreen(TreasureSeasonHelpAlert::create());
    } else if (TreasureSeasonActivateAlert* offer = TreasureSeasonActivateAlert::create()) {
        offer->purchaseCompletedCallback = [this](IAPTransaction*) { onGoldenTicketPurchased(); };
        showOnScreen(offer);
    }
    hideTip();
}

void TreasureSeasonMainLayer::thankForPurchase(IAPTransaction* transaction) {
    if (IAPProductCfg::isGoldenTicket(transaction->getProductID())) onGoldenTicketPurchased();
}

void TreasureSeasonMainLayer::onGoldenTicketPurchased() {
    if (seasonData_->isBuyGoldenTicket()) updateGoldCardMenuItem();
    table_->reloadData();
    PurchaseAlert* result = PurchaseAlert::createWithProductID(IAPProductID::GoldenTicket, true);
    // Without a result alert its dismissal would not come, so the bonus step is called directly.
    if (!result) return onPurchaseAlertDismiss();
    result->didDismissCallback = [this](AlertBoard*) { onPurchaseAlertDismiss(); };
    showOnScreen(result);
}

void TreasureSeasonMainLayer::onPurchaseAlertDismiss() {
    TreasureSeasonData* data = season();
    // Stops here when the starting row's bonus cannot be claimed, so a repeated call does not
    // offer it twice.
    if (!data->checkClaimReward(0, true)) return;
    ClaimRewardsLayer* bonus = ClaimRewardsLayer::create(seasonCfg_->getProRewards(0));
    if (!bonus) return;
    // Disabled only once the claim layer exists, because enableLayer is called from its callback;
    // an earlier return would leave the screen disabled.
    disableLayer();
    bonus->claimCallback = [this] {
        season()->claimReward(0, true);
        if (TreasureSeasonRewardCell* cell = getVisibleRewardCell(0)) cell->showCollect(true);
        enableLayer();
    };
    showOnScreen(bonus);
}

}  // namespace plumvale
