/*
 * Builds the popup in which the player buys a star challenge once and then claims coins stage by
 * stage. The stages sit in a table between a back and a front picture, listed in cellItems_ with a
 * spacer at each end. Row taps go through clickCellAction, which either claims the stage or shows
 * a bubble while the challenge is not yet bought. A purchase comes back through
 * didPurchaseCompleted, and the view switches to its bought state when the result alert is
 * dismissed. Both paths rebuild the list with reloadTabelLayer, so row numbers hold until the next
 * rebuild.
 */
#include "liveops-ui/events/StarChallengeAlert.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "liveops-ui/events/StarChallengeCell.h"
#include "liveops/events/StarChallengeData.h"
#include "platform/purchases/IAPProduct.h"
#include "store/Purchase.h"
#include "store/results/PurchaseAlert.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Widgets.h"
#include "ui/buttons/StoreItems.h"
#include "ui/layout/InkBox.h"
#include "ui/tips/TipNode.h"
#include "ui/widgets/BadgeLettering.h"

namespace plumvale {
namespace {

using namespace lang;
using namespace StarChallengeConstant;

constexpr char kFront[] = "Alert/StarChallengeAlert/StarChallengeAlertBg1.webp";
constexpr char kBack[] = "Alert/StarChallengeAlert/StarChallengeAlertBg2.webp";

// In units.
constexpr float kWidth = 1620;
constexpr float kHeight = 2880;
constexpr float kBackBelowMiddle = 518;
constexpr float kTableAboveMiddle = 60;
constexpr Vec2 kBadgeSpot{400, 2050};
constexpr float kInfoY = 1660;
// Wider than kInfoWidth because the buy button is not shown once the challenge is bought.
constexpr float kBoughtInfoWidth = 1200;
/// The panel that the picture draws, centred across it.
constexpr float kPanelWidth = 1540;
constexpr Vec2 kBuySpot{1210, 1660};
constexpr float kBuyWidth = 500;
constexpr float kInfoBesideBuy = 15;
// Before the purchase the description stands from the panel's left rim, as far off the face's dark rule as keeps its
// outline apart from it, to the buy button, and from the chest to the table.
constexpr float kInfoLeft = (kWidth - kPanelWidth) / 2 + kPanelRimDepth + kRimClearance;
// The button is centred on kBuySpot, so its left edge is 1210 - 250 = 960, and the gap of 15 puts
// the text's right limit at 945.
constexpr float kInfoRight = kBuySpot.x - kBuyWidth / 2 - kInfoBesideBuy;
constexpr float kInfoWidth = kInfoRight - kInfoLeft;
constexpr float kInfoHeight = 220;
constexpr float kInfoX = (kInfoLeft + kInfoRight) / 2;
constexpr Vec2 kTipSize{880, 300};
constexpr float kTipLeftOfRow = 195;
constexpr float kTipAboveRow = 100;
// Upper limit, in units, for the bubble's y, however high the tapped row stands.
constexpr float kTipHighest = 1480;
/// How far the table may move under a finger before the bubble goes, in points.
constexpr float kDragBeforeTipGoes = 5;
constexpr float kBadgeTurn = -15;
// The table lies above the back picture and below the front one, so rows scroll behind the front
// art. The bubble goes over everything placed here.
constexpr int kTableZ = 1;
constexpr int kFrontZ = 2;
constexpr int kTipZ = 20;

constexpr float kClaimPause = 1.0f;
// Lets claimRewardAction find and stop its own pending pause without touching other actions on the
// alert.
constexpr int kClaimActionTag = 9999;

constexpr LabelStyle kChallengeTitleStyle{
    .size = 120, .color = {255, 233, 51}, .outline = {{178, 50, 0}, 6}, .fitWidth = 970};
constexpr LabelStyle kValueStyle{.size = 82, .color = {255, 233, 51}, .outline = {{108, 0, 26}, 6}, .fitWidth = 240};
constexpr LabelStyle kTotalStyle{.size = 80, .color = {255, 249, 196}, .outline = {{141, 0, 0}, 5}, .fitWidth = 1000};
constexpr Color kInfoInk{37, 18, 120};
constexpr float kInfoOutline = 5;
constexpr LabelStyle kChallengeInfoStyle{
    .size = 85, .color = {246, 235, 210}, .outline = {kInfoInk, kInfoOutline}, .lineSpacing = -15};
constexpr TimerOptions kTimerOptions{
    .fontSize = 75, .textColor = {186, 219, 255}, .outlineSize = -1, .perfectWidth = units(270)};

StarChallengeData* challenge() {
    return DataManager::currentUser()->getStarChallengeData();
}

}  // namespace

// The product is looked up through challenge() and not through challengeData_, so its initialiser
// does not depend on that member being set already.
StarChallengeAlert::StarChallengeAlert()
    : OfferAlert(
          {.perfectHeight = 3000, .closeFile = "StarChallengeAlert/button_close.png", .closePosition = {1505, 2460}}),
      product_(findProduct(challenge()->getProductID())),
      challengeData_(challenge()) {
    pictures_.add(kFront);
    pictures_.add(kBack);
}

// An empty group gives the alert its size. The two pictures are added separately in createView,
// since the table has to lie between them.
Node* StarChallengeAlert::createBackgroundNode() {
    return makeGroup(kWidth, kHeight);
}

bool StarChallengeAlert::createView() {
    if (!OfferAlert::createView()) return false;
    setAnimationType(Animation::Scale);
    place(pictures_.show(kBack), this, {kMid, kMid - kBackBelowMiddle});

    tableLayer_ = VTTableLayer::create(unitSize(kTableWidth, kTableHeight), this);
    // Remembers where the finger started, so that onTableDidScroll measures the whole drag and not
    // the last small step.
    tableLayer_->willBeginDraggingCallback = [this](VTScrollLayer* table) {
        dragBeganOffset_ = table->getContentOffset();
    };
    tableLayer_->didScrollCallback = [this](VTScrollLayer*) { onTableDidScroll(); };
    place(tableLayer_, this, {kMid, kMid + kTableAboveMiddle}, {anchor::kTop, kTableZ});
    // Fills the rows and jumps to the starting position without animation. It needs tableLayer_,
    // so it comes after the table is created.
    updateCellItems(true, false);
    place(pictures_.show(kFront), this, kCentered, kFrontZ);

    createTitle();
    createDiscount();
    createInfo();
    createTimer();
    return true;
}

void StarChallengeAlert::createTitle() {
    place(makeLabel("StarChallenge.title", kChallengeTitleStyle), this, {kMid, perLanguage(2570, {{Hi, 2560}})},
          kFrontZ);
}

void StarChallengeAlert::createDiscount() {
    auto* badge = place("StarChallengeAlert/discountBg.png", this, {kBadgeSpot.x, kBadgeSpot.y}, kFrontZ);
    badge->setCascadeOpacity(true);
    const int discount = challengeData_->getDiscount();
    // These languages say it as a share.
    const bool asShare = Cjk.isCurrent();
    // A discount of 5 reads "500%" in these languages and "x5" in the others.
    const std::string value = asShare ? std::to_string(discount * 100) + "%" : "x" + std::to_string(discount);
    auto* lettering = BadgeLettering::create(badge);
    auto* number = place(VTLabelSpriteFrame::create(value, "StarChallengeAlert/ValueNumber/"), lettering,
                         asShare ? Spot{kMid - 5, kMid + 45} : Spot{kMid - 10, kMid + 50});
    number->setRotation(kBadgeTurn);
    number->setPerfectWidth(units(290));
    auto* label = place(makeLabel("StarChallenge.value", kValueStyle), lettering,
                        {kMid + 15, kMid - perLanguage(65, {{Hi, 75}})});
    label->setRotation(kBadgeTurn);
    lettering->keepOnFace();
}

void StarChallengeAlert::createInfo() {
    place(makeLabel("StarChallenge.info1", kTotalStyle, challengeData_->getTotalCoins()), this,
          {kMid, perLanguage(2365, {{Hi, 2355}})}, kFrontZ);
    showInfo(challengeData_->isPurchased());
    // When the challenge is already bought no button is made, so later code checks buyMenuItem_
    // before using it.
    if (challengeData_->isPurchased()) return;
    buyMenuItem_ = CommonIAPItem::create([this] { buyMenuItemAction(); }, kBuyWidth);
    buyMenuItem_->setRepeatBonuceAction(true);
    place(buyMenuItem_, menu_, {kBuySpot.x, kBuySpot.y});
    sells(buyMenuItem_, product_);
    updateProductPrice();
}

// Called at creation and again after a purchase. The old label is removed first, so the two
// descriptions never overlap.
void StarChallengeAlert::showInfo(bool bought) {
    if (infoLabel_) infoLabel_->removeFromParent();
    const float width = bought ? kBoughtInfoWidth : kInfoWidth;
    infoLabel_ = place(makeLabel(bought ? "StarChallenge.info3" : "StarChallenge.info2",
                                 kChallengeInfoStyle.boxed(width, kInfoHeight)),
                       this, {bought ? kMid : Coordinate(kInfoX), perLanguage(kInfoY, {{Hi, 1650}})}, kFrontZ);
    // A long description is set smaller to fit its room; an outline as thick as the style's would fill its spaces.
    infoLabel_->setOutline(kInfoInk, units(kInfoOutline) * infoLabel_->fontShrink());
}

void StarChallengeAlert::createTimer() {
    timerLabel_ = place(makeCountdown([this] { return challengeData_->getRemainSeconds(); }, kTimerOptions), this,
                        {kMid + 40, 190}, kFrontZ);
}

// The table

int StarChallengeAlert::tableLayerNumberOfRows(VTTableLayer*) {
    // Counts the two spacers too: 30 stages give 32 rows.
    return static_cast<int>(cellItems_.size());
}

VTTableLayerCell* StarChallengeAlert::tableLayerCellForRow(VTTableLayer* table, int row) {
    const bool header = row == 0;
    // The first and last rows are spacers with an identifier each, so a header cell is not handed
    // out as a footer or as a stage.
    if (header || row == std::ssize(cellItems_) - 1) {
        const char* identifier = header ? kHeaderCellIdentifier : kFooterCellIdentifier;
        VTTableLayerCell* reused = table->dequeueReusableCellWithIdentifier(identifier);
        return reused ? reused : StarChallengeSpacerCell::create(identifier);
    }
    const int stage = cellItems_[row];
    // A reused cell keeps the callback from its creation. That works because the callback receives
    // row and stage as arguments and captures neither; reload gives the cell its new pair.
    if (auto* reused = dynamic_cast<StarChallengeCell*>(table->dequeueReusableCellWithIdentifier(kCellIdentifier))) {
        reused->reload(row, stage);
        return reused;
    }
    StarChallengeCell* cell = StarChallengeCell::create(kCellIdentifier, row, stage);
    cell->clickCallback = [this](int tapped, int tappedStage) { clickCellAction(tapped, tappedStage); };
    return cell;
}

float StarChallengeAlert::tableLayerHeightForRow(VTTableLayer*, int row) {
    // A row outside the list gets no height, which also covers an empty list before the checks
    // below.
    if (row < 0 || row >= std::ssize(cellItems_)) return 0;
    if (row == 0) return units(kHeaderCellHeight);
    if (row == std::ssize(cellItems_) - 1) return units(kFooterCellHeight);
    return units(kCellHeight);
}

// Rebuilds cellItems_ and the table. With five stages of which 1 and 2 are claimed, the list
// becomes 0, 3, 4, 5, 1, 2, 6, where 0 and 6 stand for the header and footer.
void StarChallengeAlert::reloadTabelLayer() {
    // Unclaimed stages first, then the claimed ones, each in order.
    cellItems_.clear();
    std::vector<int> claimed;
    for (int stage = 1; stage <= challengeData_->getMaxStage(); ++stage) {
        (challengeData_->isClaimedReward(stage) ? claimed : cellItems_).push_back(stage);
    }
    cellItems_.insert(cellItems_.end(), claimed.begin(), claimed.end());
    cellItems_.insert(cellItems_.begin(), 0);
    // One past the last stage, so the footer's value can't be mistaken for a stage when the list
    // is searched.
    cellItems_.push_back(challengeData_->getMaxStage() + 1);
    tableLayer_->reloadData();
}

// Picks the row to open on. In a bought challenge it is the lowest stage that is unclaimed or
// needs more stars than collected. Without such a stage, or before the purchase, a reload goes to
// the top and a call without reload leaves the position alone.
void StarChallengeAlert::updateCellItems(bool reload, bool animated) {
    if (reload) reloadTabelLayer();
    int target = -1;
    if (challengeData_->isPurchased()) {
        for (int stage = 1; stage <= challengeData_->getMaxStage() && target < 0; ++stage) {
            if (!challengeData_->isClaimedReward(stage) ||
                challengeData_->getStars(stage) > challengeData_->getCollectedStars()) {
                target = stage;
            }
        }
    }
    // Stage number and row differ once claimed stages have moved down, so the row is searched for.
    // With 1 and 2 of five claimed, the target 3 is in row 1.
    const auto found = std::ranges::find(cellItems_, target);
    if (target > 0 && found != cellItems_.end()) {
        const int row = static_cast<int>(found - cellItems_.begin());
        // The header stays in view above the first stage.
        tableLayer_->scrollRowToTop(row == 1 ? 0 : row, animated);
    } else if (reload) {
        tableLayer_->scrollRowToTop(0, animated);
    }
}

void StarChallengeAlert::onTableDidScroll() {
    if (!tipNode_) return;
    // Small finger movement during a tap leaves the bubble up; a drag of more than 5 points
    // dismisses it.
    if (tableLayer_->getContentOffset().distanceTo(dragBeganOffset_) > kDragBeforeTipGoes) hiddenTipNode();
}

// Taps

void StarChallengeAlert::clickCellAction(int row, int stage) {
    // The alert is disabled during the pause after a claim, and taps in that time are dropped.
    if (!isEnabled()) return;
    if (!challengeData_->canClaimReward(stage)) {
        hiddenTipNode();
        return;
    }
    playEffect(SoundEffect::ButtonClick);
    if (challengeData_->isPurchased()) return claimRewardAction(row, stage);
    // A bubble at another row is dismissed first, because showTipNode leaves an existing one where
    // it is. A second tap on the same row keeps its bubble.
    if (tipNode_ && tipRow_ != row) hiddenTipNode();
    showTipNode(row);
}

void StarChallengeAlert::showTipNode(int row) {
    if (!tipNode_) {
        tipNode_ =
            TipNode::createWithInfo(gameText("StarChallenge.info5"), {kTipSize.x, kTipSize.y}, DirectionType::Down);
        // Added before it is positioned, since the row's centre is converted into the space of the
        // bubble's parent.
        addChild(tipNode_, kTipZ);
        if (VTTableLayerCell* cell = tableLayer_->cellForRow(row)) {
            const Vec2 centre = tipNode_->getParent()->toLocal(cell->toWorld(cell->getContentSize().center()));
            // The y is capped: a row centred at 1450 units would give 1550, so the bubble goes to
            // 1480.
            tipNode_->showAction(
                {centre.x - units(kTipLeftOfRow), std::min(centre.y + units(kTipAboveRow), units(kTipHighest))});
        }
    }
    tipRow_ = row;
}

TipNode* StarChallengeAlert::hiddenTipNode() {
    // The member is cleared before the bubble is told to hide, so scrolls and taps from here on
    // treat it as gone. With no bubble this does nothing but reset tipRow_, and returns null.
    TipNode* tip = std::exchange(tipNode_, nullptr);
    if (tip) tip->hiddenAction();
    tipRow_ = -1;
    return tip;
}

void StarChallengeAlert::claimRewardAction(int row, int stage) {
    // Checked again here, right before the stage is marked and the coins are granted, so a stage
    // that can't be claimed pays nothing.
    if (!challengeData_->canClaimReward(stage)) return;
    challengeData_->claimReward(stage);
    Reward* coins = Reward::create(RewardType::Coins, challengeData_->getCoins(stage));
    // The stage and its coins are written in one save.
    DataManager::currentUser()->claimReward(coins, TACoinBonus::StarChallenge, true);
    DataManager::saveUserData();

    // The list is not reordered yet, so row still points at this stage. If the table has no cell
    // for it, the coins are already credited and just the sound and the coin callback are skipped.
    if (auto* cell = dynamic_cast<StarChallengeCell*>(tableLayer_->cellForRow(row))) {
        cell->reload(row, stage);
        playEffect(SoundEffect::Reward);
        if (collectRewardCallback) collectRewardCallback(cell->toWorld(cell->getCoinsPosition()), coins);
    }
    // Keeps the claimed row in place for a second before it moves down. Claiming 3 turns 0, 3, 4,
    // 5, 1, 2, 6 into 0, 4, 5, 1, 2, 3, 6. Taps stay blocked until then, so no second claim starts
    // in between.
    setEnabled(false);
    // Drops an earlier pause still running, which would otherwise reload and enable the alert
    // ahead of this one.
    stopActionByTag(kClaimActionTag);
    Action* pause = act::sequence(act::delay(kClaimPause), act::call([this] {
                                      reloadTabelLayer();
                                      setEnabled(true);
                                  }));
    pause->setTag(kClaimActionTag);
    run(pause);
}

// The purchase

void StarChallengeAlert::buyMenuItemAction() {
    if (!product_) return;
    playEffect(SoundEffect::ButtonClick);
    hiddenTipNode();
    startPurchase(product_, TAPayScene::StarChallenge);
}

bool StarChallengeAlert::isCanHandleProduct(IAPProductCfg* cfg) {
    return cfg && cfg->isStarChallenge();
}

// Does nothing when there is no button or no product, so it can be called in the bought state too.
void StarChallengeAlert::updateProductPrice() {
    if (buyMenuItem_ && product_) buyMenuItem_->updatePrice(priceOf(product_));
}

// Shows the result over this alert and leaves the view as it is. The button, description and rows
// change in purchaseAlertDidDismiss, after the player closes the result.
void StarChallengeAlert::didPurchaseCompleted() {
    IAPTransaction* bought = getPurchasedTransaction();
    if (!bought) return;
    PurchaseAlert* result = PurchaseAlert::createWithProductID(bought->getProductID(), true);
    result->didDismissCallback = [this](AlertBoard*) { purchaseAlertDidDismiss(); };
    result->showInNode(this, true);
}

void StarChallengeAlert::purchaseAlertDidDismiss() {
    // Closing the result is not taken as proof of a purchase: unless the challenge data says it is
    // bought, the button and description stay.
    if (!challengeData_->isPurchased()) return;
    if (buyMenuItem_) buyMenuItem_->setVisible(false);
    showInfo(true);
    // Has the table ask for its rows again now that the challenge is bought. Unlike
    // updateCellItems, it asks for no scroll to a stage.
    reloadTabelLayer();
}

}  // namespace plumvale
