/*
 * Builds the rows of the season table and draws the state of their cards. A row makes its free and
 * golden card for one level and passes reloads, taps and animations on to them. The cards keep no
 * copy of rewards or claims: they ask the user's season data again whenever they redraw, so the
 * data must change before a card is told to update. Rows are reused for other levels through
 * reload, which has to undo whatever an earlier animation left behind. Taps leave through
 * clickCallback, and the cards themselves claim nothing.
 */
#include "liveops-ui/season/TreasureSeasonCells.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "liveops/events/TreasureSeasonData.h"
#include "ui-lib/resolution/VTResolutionManager.h"
#include "ui-lib/scroll/VTScrollMenu.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"
#include "ui/effects/PlayArmature.h"
#include "ui/layout/GridNode.h"
#include "ui/layout/InkBox.h"
#include "ui/layout/NodeInk.h"
#include "ui/rewards/RewardNode.h"
#include "ui/rewards/TimeUnit.h"

namespace plumvale {
namespace {

constexpr int kMenuZ = 100;
constexpr float kCardOffset = 365;
constexpr float kCollectButtonLift = 135;
constexpr float kTimedRewardLift = 20;
constexpr float kRewardScale = 0.9f;
constexpr float kCountSpacing = 8;
constexpr int kMinutesPerHour = 60;
// How long the still lock line stays hidden while its "Show" animation plays in its place.
constexpr float kLockShownAgainSeconds = 1.33f;

// Layers within a card. The mask lies over the reward and the gold lock, so a claimed card dims
// both, while the tick and the Claim button stay above it.
enum CardZ { kRewardZ = 1, kGoldLockZ = 3, kMaskZ = 4, kCheckZ = 5, kCollectZ = 6 };
// kCardZ orders the cards inside the menu, which itself sits at kMenuZ in the row. The other three
// order the row's own children, which therefore lie under the menu.
enum RowZ { kCardZ = 1, kBadgeZ = 2, kSplitLineZ = 3, kLockLineZ = 4 };

/// The room of the header cards' face, 520 wide, within their rounded rim: a line of it.
constexpr float kHeaderFaceWidth = 440;
constexpr LabelStyle kFreeHeaderStyle{.size = 60,
                                      .color = {0, 109, 193},
                                      .outline = {{255, 255, 255, 76}, 2},
                                      .shadow = {{255, 255, 255, 76}, -4, -4},
                                      .fitWidth = kHeaderFaceWidth};
constexpr LabelStyle kGoldenHeaderStyle{.size = 58,
                                        .color = {210, 80, 2},
                                        .outline = {{255, 255, 189}, 3},
                                        .shadow = {{255, 255, 189}, 3, -3},
                                        .fitWidth = kHeaderFaceWidth};
constexpr LabelStyle kClaimStyle = kGreenButtonStyle.sized(50).fitted(220);
/// How deep the rim at the top of the Claim pill reaches in, in units.
constexpr float kClaimRimDepth = 14;
/// How much of the Claim pill its round ends take beside the word, in units.
constexpr float kClaimEndRoom = 20;

TreasureSeasonData* season() {
    return DataManager::currentUser()->getTreasureSeasonData();
}

Node* makeHeader(const std::string& picture, std::string_view key, const LabelStyle& style,
                 std::function<void()> tapped) {
    Node* face = NodeUtil::createBackgroundNode(picture, true);
    place(makeLabel(key, style), face);
    return MenuItemSpriteExt::create(face, [tapped = std::move(tapped)](MenuItem*) { tapped(); });
}

/// Five or three extra moves look like a box of several on a golden card.
bool looksLikeSeveral(const RewardList& rewards) {
    // An empty list falls through to false, and rewards[0] is read only when there is exactly one.
    if (rewards.size() >= 2) return true;
    return rewards.size() == 1 &&
           (rewards[0]->getType() == RewardType::FiveMoves || rewards[0]->getType() == RewardType::ThreeMoves);
}

}  // namespace

// Rows

bool TreasureSeasonTableCell::init(std::string identifier) {
    // The menu starts without a size. The rows that derive from this set their own size first and
    // then copy it to the menu, before they place buttons relative to its middle.
    if (!VTTableLayerCell::init(std::move(identifier))) return false;
    menu_ = VTScrollMenu::create();
    menu_->setCascadeOpacity(true);
    place(menu_, this, {0, 0}, {anchor::kBottomLeft, kMenuZ});
    return true;
}

bool TreasureSeasonTopCell::init(std::string identifier, std::function<void()> freeTapped,
                                 std::function<void()> goldenTapped) {
    if (!TreasureSeasonTableCell::init(std::move(identifier))) return false;
    setContentSize({View::size().width, units(kTopTableCellHeight)});
    menu_->setContentSize(getContentSize());
    place(NodeUtil::createBackgroundNode("Alert/TreasureSeason/TreasureSeasonLayerTopItem.webp", true), this,
          {kMid, -42}, anchor::kBottom);
    place(makeHeader("Alert/TreasureSeason/TreasureSeasonLayerTopSliverCard.webp", "Common.Free", kFreeHeaderStyle,
                     std::move(freeTapped)),
          menu_, {kMid - 356, 240});
    place(makeHeader("Alert/TreasureSeason/TreasureSeasonLayerTopGoldCard.webp", "GoldenTicket.title",
                     kGoldenHeaderStyle, std::move(goldenTapped)),
          menu_, {kMid + 372, 240});
    return true;
}

bool TreasureSeasonRewardCell::init(int level, std::string identifier) {
    // Level 0 is a real row, the starting one; only negative levels are refused, as -1 stands for
    // a row not yet given a level.
    if (level < 0 || !TreasureSeasonTableCell::init(std::move(identifier))) return false;
    levelID_ = level;
    initView();
    return true;
}

void TreasureSeasonRewardCell::initView() {
    // The sizes come first because the cards, badge and lines are placed by the middle of their
    // parent.
    setContentSize({View::size().width, units(kRewardTableCellHeight)});
    menu_->setContentSize(getContentSize());
    createItem();
    createLevel();
    createSplitLine();
    createLockSplitLine();
}

void TreasureSeasonRewardCell::createItem() {
    freeCard_ = place(TreasureSeasonRewardCellMenuItem::createWithLevelID(levelID_, false), menu_,
                      {kMid - kCardOffset, kMid}, kCardZ);
    goldenCard_ = place(TreasureSeasonRewardCellMenuItem::createWithLevelID(levelID_, true), menu_,
                        {kMid + kCardOffset, kMid}, kCardZ);
}

void TreasureSeasonRewardCell::createSplitLine() {
    place("TreasureSeasonLayer/splitLine_1.png", this, {kMid, 0}, kSplitLineZ);
}

void TreasureSeasonRewardCell::createLevel() {
    // The starting row shows the picture named "s" instead of a number; level 12 shows "12". A
    // reused row keeps its badge and only changes the text.
    const std::string text = levelID_ < 1 ? "s" : std::to_string(levelID_);
    if (levelLabel_) return levelLabel_->setString(text);
    SpriteExt* badge = place("TreasureSeasonLayer/levelBg.png", this, kCentered, kBadgeZ);
    levelLabel_ = place(VTLabelSpriteFrame::create(text, "TreasureSeasonLayer/Number/"), badge);
}

void TreasureSeasonRewardCell::createLockSplitLine() {
    if (!lockLine_) lockLine_ = place("TreasureSeasonLayer/splitLine_2.png", this, {kMid, 0}, kLockLineZ);
    // A row reloaded during showLock still has a delayed show pending, which would bring the line
    // up under the wrong level.
    lockLine_->stopAllActions();
    // With the season at level 12 only row 12 shows the line, between what is reached and what is
    // not. The last level has nothing below it to lock, so it goes without.
    lockLine_->setVisible(levelID_ != kTreasureSeasonMaxLevelID && levelID_ == season()->getLevelID());
}

// A negative level is ignored and the row keeps what it showed. The split line and the badge's
// picture are the same for each level and are not rebuilt.
void TreasureSeasonRewardCell::reload(int level) {
    if (level < 0) return;
    levelID_ = level;
    freeCard_->reload(level);
    goldenCard_->reload(level);
    createLevel();
    createLockSplitLine();
}

void TreasureSeasonRewardCell::setEnabled(bool on) {
    freeCard_->setEnabled(on);
    goldenCard_->setEnabled(on);
}

void TreasureSeasonRewardCell::setClickRewardMenuItemCallBack(
    const std::function<void(TreasureSeasonRewardCellMenuItem*)>& callback) {
    // Both cards get a copy of the same callback; the receiver tells them apart by getIsPro on the
    // card it is handed.
    freeCard_->clickCallback = callback;
    goldenCard_->clickCallback = callback;
}

// Leaves the lock line as it is: that follows reload, showUnlock and showLock.
void TreasureSeasonRewardCell::updateState() {
    freeCard_->updateState();
    goldenCard_->updateState();
}

void TreasureSeasonRewardCell::showClaimButton() {
    freeCard_->showClaimButtonAction();
    goldenCard_->showClaimButtonAction();
}

void TreasureSeasonRewardCell::showCollect(bool golden) {
    getCard(golden)->showCollectAction();
}

void TreasureSeasonRewardCell::showUnlock() {
    if (levelID_ == kTreasureSeasonMaxLevelID) return;
    // The animation takes the place of the still line, which stays hidden afterwards until a
    // reload or showLock brings it back.
    lockLine_->setVisible(false);
    place(playArmatureOnce(GameAnimationType::SeasonRewardLock, "Dismiss"), this, {kMid, 0}, kLockLineZ);
}

void TreasureSeasonRewardCell::showLock() {
    if (levelID_ == kTreasureSeasonMaxLevelID) return;
    place(playArmatureOnce(GameAnimationType::SeasonRewardLock, "Show"), this, {kMid, 0}, kLockLineZ);
    lockLine_->setVisible(false);
    lockLine_->run(act::sequence(act::delay(kLockShownAgainSeconds), act::show()));
}

Vec2 TreasureSeasonRewardCell::getSplitLinePosition() const {
    return lockLine_ ? NodeUtil::convertToWorldSpace(lockLine_) : Vec2{};
}

bool TreasureSeasonRewardCell::isLockLineShown() const {
    return lockLine_ && lockLine_->isVisible();
}

bool TreasureSeasonFooterCell::init(std::string identifier) {
    if (!VTTableLayerCell::init(std::move(identifier))) return false;
    setContentSize({View::size().width, units(kFooterTableCellHeight)});
    return true;
}

// Cards

bool TreasureSeasonRewardCellMenuItem::init(int level, bool golden) {
    // The level and track must be set before createCardBg, which picks the frame by them, and that
    // must run before initWithImage, which needs card_. updateState comes last because it touches
    // the mask, the tick and the button.
    levelID_ = level;
    golden_ = golden;
    createCardBg();
    if (!initWithImage(card_, [this](MenuItem*) { rewardMenuItemAction(); })) return false;
    setCascadeOpacity(true);
    createReward();
    if (golden_) createGoldLock();
    createMask();
    createCheck();
    createCollectButton();
    updateState();
    return true;
}

void TreasureSeasonRewardCellMenuItem::createCardBg() {
    const RewardList rewards = getRewards();
    if (!golden_) {
        // Free cards share one frame. A golden card has its own frame at level 0, and above that
        // one of two: a level with three rewards gets card_gold_2, one with a single ordinary
        // reward card_gold.
        cardFrame_ = "TreasureSeasonLayer/card_silver.png";
    } else if (levelID_ == 0) {
        cardFrame_ = "TreasureSeasonLayer/card_gold_3.png";
    } else {
        cardFrame_ =
            looksLikeSeveral(rewards) ? "TreasureSeasonLayer/card_gold_2.png" : "TreasureSeasonLayer/card_gold.png";
    }
    if (!card_) {
        card_ = SpriteExt::createWithSpriteFrameName(cardFrame_);
        card_->setCascadeOpacity(true);
        return;
    }
    // On a reload the sprite stays, with its children, and only its frame changes; the menu item
    // then takes over the size of the new picture.
    card_->setSpriteFrame(cardFrame_);
    setContentSize(card_->getContentSize());
}

void TreasureSeasonRewardCellMenuItem::createReward() {
    // The pointer is cleared together with the removal, since the early returns below may leave
    // the card without a new reward.
    if (reward_) std::exchange(reward_, nullptr)->removeFromParent();
    if (golden_ && levelID_ == 0) return;
    const RewardList rewards = getRewards();
    if (rewards.size() >= 2) {
        // Several rewards are shown as a closed box: the first for the free track, the second for
        // golden levels below the last, the third for the last golden level.
        const std::string box = !golden_                               ? "TreasureSeasonLayer/treasureBox_1.png"
                                : levelID_ < kTreasureSeasonMaxLevelID ? "TreasureSeasonLayer/treasureBox_2.png"
                                                                       : "TreasureSeasonLayer/treasureBox_3.png";
        reward_ = place(box, card_, kCentered, kRewardZ);
        return;
    }
    if (rewards.empty()) return;
    const Reward* only = rewards[0];
    RewardNode* icon = RewardNode::createWithType(only->getType(), only->getCount(), false);
    icon->setScale(kRewardScale);
    // A timed reward sits 20 units higher to make room for its duration underneath; other counts
    // go to the right within the icon.
    reward_ = place(icon, card_, {kMid, kMid + (isTimedReward(only->getType()) ? kTimedRewardLift : 0)}, kRewardZ);
    Node* count = createRewardCount(only->getType(), only->getCount());
    if (isTimedReward(only->getType())) {
        // The count is a child of the icon and inherits its scale, so a duration ends up at 0.9 ×
        // 0.9 = 0.81.
        place(count, icon, {kMid, -10})->setScale(kRewardScale);
    } else {
        place(count, icon, {240, 35}, anchor::kRight);
    }
}

// Builds the count from digit pictures in the track's colour. A plain count of 3 reads "x3". A
// timed count is in minutes and leaves out a part that is zero: 90 gives 1 h 30 m, 120 gives 2 h
// and 45 gives 45 m.
Node* TreasureSeasonRewardCellMenuItem::createRewardCount(RewardType type, int count) const {
    const std::string prefix =
        golden_ ? "TreasureSeasonLayer/RewardNumber_yellow/" : "TreasureSeasonLayer/RewardNumber_blue/";
    NodeList pieces;
    if (!isTimedReward(type)) {
        pieces.push_back(VTLabelSpriteFrame::create("x" + std::to_string(count), prefix));
    } else {
        if (count >= kMinutesPerHour) {
            pieces.push_back(VTLabelSpriteFrame::create(std::to_string(count / kMinutesPerHour), prefix));
            pieces.push_back(makeTimeUnit(prefix + "h"));
        }
        if (count % kMinutesPerHour > 0) {
            pieces.push_back(VTLabelSpriteFrame::create(std::to_string(count % kMinutesPerHour), prefix));
            pieces.push_back(makeTimeUnit(prefix + "m"));
        }
    }
    GridNode* grid = GridNode::createWithNodes(units(kCountSpacing), pieces);
    grid->setVAlignment(GridNode::VAlignment::Bottom);
    return grid;
}

void TreasureSeasonRewardCellMenuItem::createGoldLock() {
    // In the top corner, where it leaves the reward's count in sight.
    goldLock_ = place("TreasureSeasonLayer/lock.png", card_, {kRightEdge - 38, kTopEdge - 40}, kGoldLockZ);
}

void TreasureSeasonRewardCellMenuItem::createMask() {
    const char* frame =
        golden_ && levelID_ == 0 ? "TreasureSeasonLayer/card_mask_3.png" : "TreasureSeasonLayer/card_mask.png";
    // A reload swaps the frame of the existing mask, because a reused row may turn into the
    // starting one or stop being it.
    if (mask_) return mask_->setSpriteFrame(frame);
    mask_ = place(frame, card_, kCentered, kMaskZ);
}

void TreasureSeasonRewardCellMenuItem::createCheck() {
    check_ = place("TreasureSeasonLayer/check.png", card_, {330, 50}, kCheckZ);
}

// The button's resting place, 135 units above the card's middle. createCollectButton and reload
// share it, as showCollectAction moves the button away.
Vec2 TreasureSeasonRewardCellMenuItem::collectButtonHome() const {
    const Size size = card_->getContentSize();
    return {size.width / 2, size.height / 2 + units(kCollectButtonLift)};
}

void TreasureSeasonRewardCellMenuItem::createCollectButton() {
    collectButton_ = makeGroup();
    collectButton_->setAnchorPoint(anchor::kBottom);
    collectButton_->setPosition(collectButtonHome());
    card_->addChild(collectButton_, kCollectZ);
    // Both faces lie on top of each other under the word, and selected and unselected show one at
    // a time.
    collectFaceNormal_ = place("TreasureSeasonLayer/button_claim_1.png", collectButton_);
    collectFacePressed_ = place("TreasureSeasonLayer/button_claim_2.png", collectButton_);
    collectFacePressed_->setVisible(false);
    // A vowel sign above the word, as Hindi's, keeps under the rim at the pill's top.
    LabelExt* claim = place(makeLabel("Common.Claim", kClaimStyle), collectButton_, {kMid, kMid + 15});
    keepInkUnder(*claim, collectFaceNormal_->getBoundingBox().top() - units(kClaimRimDepth));
    // A word that the smallest size that reads leaves wide, as French "Récupérer", widens the pill until its round
    // ends keep clear of the first and last letters.
    const std::optional<Rect> ink = inkOf(*claim);
    // With ink 230 wide and 20 for each end, 270 is needed; a pill 250 wide is then stretched by
    // 1.08. Without ink the need is 0 and the pill keeps its width. The word is no child of the
    // faces, so it is not stretched with them.
    const float needed = ink ? ink->size.width + 2 * units(kClaimEndRoom) : 0;
    const float width = collectFaceNormal_->getBoundingBox().size.width;
    if (needed <= width) return;
    for (Node* face : {collectFaceNormal_, collectFacePressed_}) face->setScaleX(needed / width);
}

void TreasureSeasonRewardCellMenuItem::selected() {
    MenuItemSpriteExt::selected();
    collectFaceNormal_->setVisible(false);
    collectFacePressed_->setVisible(true);
}

void TreasureSeasonRewardCellMenuItem::unselected() {
    MenuItemSpriteExt::unselected();
    collectFaceNormal_->setVisible(true);
    collectFacePressed_->setVisible(false);
}

void TreasureSeasonRewardCellMenuItem::rewardMenuItemAction() {
    // Read at the time of the tap, so the callback may be set after init; until then a tap does
    // nothing.
    if (clickCallback) clickCallback(this);
}

// Turns the card to another level of the same track, which is why the gold lock is not remade. The
// tick and the button may be caught in mid-animation, shrunk, faded or moved, so both are stopped
// and reset before updateState decides what shows.
void TreasureSeasonRewardCellMenuItem::reload(int level) {
    if (level < 0) return;
    levelID_ = level;
    createCardBg();
    createReward();
    createMask();
    check_->stopAllActions();
    check_->setScale(1);
    collectButton_->stopAllActions();
    collectButton_->setScale(1);
    collectButton_->setOpacity(kOpaque);
    collectButton_->setPosition(collectButtonHome());
    updateState();
}

void TreasureSeasonRewardCellMenuItem::updateState() {
    TreasureSeasonData* data = season();
    const bool hasRewards = !getRewards().empty();
    const bool claimed = data->isClaimReward(levelID_, golden_);
    const bool reached = levelID_ <= data->getLevelID();
    const bool ticket = data->isBuyGoldenTicket();
    setVisible(hasRewards);
    if (goldLock_) goldLock_->setVisible(hasRewards && !ticket);
    // The golden card of the starting row comes with the ticket; the others show Claim once reached, also without
    // the ticket, whose offer their tap then opens.
    const bool collectable = golden_ && levelID_ == 0 ? ticket : reached;
    collectButton_->setVisible(hasRewards && !claimed && collectable);
    mask_->setVisible(hasRewards && claimed);
    check_->setVisible(hasRewards && claimed);
}

void TreasureSeasonRewardCellMenuItem::showClaimButtonAction() {
    // The state is refreshed first, so a card with nothing to claim is left without the animation.
    // The button then grows from nothing to 1.3 and settles at 1 within half a second.
    updateState();
    if (!collectButton_->isVisible()) return;
    collectButton_->stopAllActions();
    collectButton_->setScale(0);
    collectButton_->run(act::sequence(act::scaleTo(0.4f, 1.3f), act::scaleTo(0.1f, 1)));
}

void TreasureSeasonRewardCellMenuItem::showCollectAction() {
    // Must be read before updateState, which hides the button of a card just claimed. The button
    // is then shown again for its flight.
    const bool hadButton = collectButton_->isVisible();
    updateState();
    collectButton_->setVisible(true);
    collectButton_->stopAllActions();
    // The button rises 25 units, then drops 200 while fading, and ends hidden, transparent and 175
    // units below its home until reload puts it back.
    collectButton_->run(act::sequence(act::sineOut(act::moveBy(0.2f, units(0, 25))),
                                      act::group(act::fadeOut(0.3f), act::sineIn(act::moveBy(0.3f, units(0, -200)))),
                                      act::hide()));
    // The tick shows only if the data already marks the reward as claimed, so the claim has to be
    // recorded before this call.
    if (!check_->isVisible()) return;
    check_->stopAllActions();
    check_->setScale(0);
    // The tick waits 0.5 s, the length of the button's flight (0.2 + 0.3), or just 0.1 s when no
    // button was showing.
    check_->run(act::sequence(act::delay(hadButton ? 0.5f : 0.1f), act::sineIn(act::scaleTo(0.2f, 1.4f)),
                              act::sineOut(act::scaleTo(0.1f, 1))));
}

Vec2 TreasureSeasonRewardCellMenuItem::getItemWorldPosition() const {
    return card_ ? NodeUtil::convertToWorldSpace(card_) : Vec2{};
}

RewardList TreasureSeasonRewardCellMenuItem::getRewards() const {
    return season()->getRewards(levelID_, golden_);
}

bool TreasureSeasonRewardCellMenuItem::isCollectButtonShown() const {
    // Both flags count, since hiding the card leaves the button's own flag unchanged.
    return isVisible() && collectButton_->isVisible();
}

bool TreasureSeasonRewardCellMenuItem::isGoldLockShown() const {
    return goldLock_ && goldLock_->isVisible();
}

bool TreasureSeasonRewardCellMenuItem::isChecked() const {
    return check_->isVisible();
}

}  // namespace plumvale
