/*
 * Builds the crown rush's full-screen board from a title hung on the top edge and a scrolling list
 * of steps, and takes the claims made on it. createView makes the title first, because createList
 * measures its view from visibleTitleHeight_. The list then gets its panel, the progress bar, the
 * menu and the steps, in that order. The crown record is read from the current user wherever it is
 * needed and not kept here. A claim goes through claimMenuItemAction, which swaps the button for a
 * stamp and passes the rewards to collectRewardCallback.
 */
#include "liveops-ui/crownrush/VaridAridAlert.h"

#include <algorithm>

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "liveops-ui/crownrush/VaridAridInfoAlert.h"
#include "liveops/events/VaridAridData.h"
#include "ui-lib/scroll/VTScrollLayer.h"
#include "ui-lib/scroll/VTScrollMenu.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Widgets.h"
#include "ui/layout/GridNode.h"
#include "ui/layout/InkBox.h"
#include "ui/pictures/ProgressTimerExt.h"
#include "ui/rewards/RewardNode.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr char kCellBgFile[] = "Alert/VaridAridAlert/VaridAridCellBg.webp";
constexpr char kCapFile[] = "Alert/VaridAridAlert/VaridAridProgress_1.png";
constexpr char kBarFile[] = "Alert/VaridAridAlert/VaridAridProgress_2.png";

// In units.
constexpr float kTitleShows = 510;
constexpr float kListUnderTitle = 140;
constexpr float kTitleWidth = 880;
constexpr float kListHeight = 3260;
constexpr float kListBounce = 550;
/// Below the list's foot its picture runs on this far, under a phone's home bar: at rest the list stands on the bar's
/// top, with as much of the foot below it as the bar takes.
constexpr float kFoot = 200;
/// The list's rows start this far above the foot of its picture.
constexpr float kRowsBottom = kFoot + 70;
constexpr float kBarX = 185;
constexpr float kBarBottom = 140;
constexpr float kStepHeight = 385;
constexpr float kCrownY = 180;
constexpr float kRewardsX = 780;
constexpr float kRewardsY = 190;
constexpr float kClaimX = 1375;
constexpr int kListMenuZ = 30;
constexpr int kCrownZ = 10;
constexpr int kRewardsZ = 20;
constexpr int kStampZ = 10;
// Equal to what the last step asks for, as a step needs its own number times kVaridArid_Levels;
// the bar is full at this count.
constexpr int kCrownsForAll = kVaridArid_Levels * kVaridArid_Rewards;

constexpr float kStampStartScale = 2;
constexpr float kStampFadeSeconds = 0.2f;
constexpr float kStampShrinkSeconds = 0.3f;
constexpr float kStampTurn = 8;

constexpr LabelStyle kClaimStyle{.size = {80, {{Cjk | Vi, 75}, {Th, 90}}}, .fitWidth = 260};
constexpr Color kClaimOutline{19, 146, 0};
constexpr Color kLockedOutline{143, 138, 125};
constexpr LabelStyle kStampStyle{
    .size = {60, {{Ru, 52}, {Pt | Es | It | Fr | De, 48}, {Chinese, 75}, {Ja, 55}, {Ko, 65}}},
    .color = {212, 36, 166},
    // Within the stamp's stroke, as the word is turned with it.
    .fitWidth = 230,
    .letterSpacing = {0, {{Ja, -2}}},
    .lineSpacing = {-15, {{Ru, -12}, {Pt | Es | De | It | Fr, -8}, {Tr, -18}}}};
constexpr LabelStyle kCountStyle{.size = 65, .typeface = Typeface::Latin};

VaridAridData* crownRush() {
    return DataManager::currentUser()->getVaridAridData();
}

// Counted from the foot of the list's picture, so higher steps stand higher: step 0 is at 270 and
// step 2 at 270 + 770 = 1040.
float stepY(int step) {
    return kRowsBottom + kStepHeight * step;
}

/// A face of a Claim button: its plate with the word on it.
Node* claimFace(const std::string& plate, Color outline) {
    Node* face = SpriteExt::createWithSpriteFrameName(plate);
    // Lets the word take on the plate's opacity, so that the two fade as one.
    face->setCascadeOpacity(true);
    place(makeLabel("Common.Claim", kClaimStyle.outlined(outline, 4)), face,
          {kMid, kMid + perLanguage(5, {{Cjk | Vi, 3}, {Hi, 0}})});
    return face;
}

/// Where reward `index` of `count` flies from, in units along the row.
float rewardFlightX(int index, int count) {
    // Flights start around the row's middle, 780: three rewards leave from 503, 780 and 1057, two
    // from 626.5 and 933.5. With any other count they all leave from 780.
    if (count == 3) return kRewardsX + 277.f * (index - 1);
    if (count == 2) return kRewardsX + 307.f * (index - 0.5f);
    return kRewardsX;
}

}  // namespace

VaridAridAlert::VaridAridAlert() : AlertBoard({.closeFile = ""}) {
    // Both title pictures are listed, though createTitle shows just one of them, chosen by the
    // safe area.
    for (const char* picture : {"Alert/VaridAridAlert/VaridAridTitleBg_1.webp",
                                "Alert/VaridAridAlert/VaridAridTitleBg_2.webp", kCellBgFile}) {
        pictures_.add(picture);
    }
}

Node* VaridAridAlert::createBackgroundNode() {
    // A bare node of the screen's size, as the title and the list bring their own pictures.
    return Node::create(View::size());
}

bool VaridAridAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::None);
    // Has to come before the title and the list, which read the record without testing it for
    // null. Returning false is what makes create() give null.
    if (!crownRush()) return false;
    createTitle();
    createList();
    return true;
}

void VaridAridAlert::createTitle() {
    const float safeTop = inUnits(CommonUtil::getSafeTopEdge());
    // Grows with the safe area so that the 510 units under it stay in view. createList reads it
    // too.
    visibleTitleHeight_ = safeTop + kTitleShows;
    titleBg_ = NodeUtil::createBackgroundNode(units(safeTop) > 1 ? "Alert/VaridAridAlert/VaridAridTitleBg_2.webp"
                                                                 : "Alert/VaridAridAlert/VaridAridTitleBg_1.webp");
    // Only its lowest part shows, as much as the safe area leaves.
    const float hidden = std::max(0.f, inUnits(titleBg_->height()) - visibleTitleHeight_);
    // The picture is pushed up past the top edge by its hidden part: one 900 high, with a safe top
    // of 100, shows 610 and is raised by 290.
    place(titleBg_, this, {0, kTopEdge + hidden}, {anchor::kTopLeft, 1});

    // Between the crowns' badge and the close button.
    place(makeHelpTitle(gameText("VaridArid.title")), titleBg_, {kMid, perLanguage(320, {{Hi, 300}})})
        ->setPerfectWidth(units(kTitleWidth));
    // Given the title's size and origin, the menu lets its buttons be placed in the same
    // coordinates as the title's other children.
    topMenu_ = place(Menu::create(), titleBg_, {0, 0}, anchor::kBottomLeft);
    topMenu_->setContentSize(titleBg_->getContentSize());
    place(MenuItemSpriteExt::create("VaridAridAlert/button_close.png", [this] { closeMenuItemAction(); }), topMenu_,
          {1490, 320});
    place(MenuItemSpriteExt::create("VaridAridAlert/button_info.png", withClick([this] { infoMenuItemAction(); })),
          topMenu_, {85, 190});
    place(TimerPanel::create(this), titleBg_, {kMid + 20, 120});
    auto* badge = place("VaridAridAlert/countBg.png", titleBg_, {180, 420});
    place(makeText(std::to_string(crownRush()->getCrownCount()), kCountStyle), badge, {215, 60});
}

void VaridAridAlert::createList() {
    // The list reaches 140 units up behind the title's lower edge. Without a safe area its view is
    // 510 - 140 = 370 units shorter than the screen.
    const Size view{width(), height() - units(visibleTitleHeight_ - kListUnderTitle)};
    // Capped at kFoot, because the picture has no more than that to show below the rows' area.
    const float underHomeBar = std::min(inUnits(CommonUtil::getSafeBottomEdge()), kFoot);
    listLayer_ = VTScrollLayer::create(view, {width(), units(kListHeight + underHomeBar)});
    listLayer_->setDirection(VTScrollLayer::Direction::Vertical);
    listLayer_->setMaxBounceDistanceY(units(kListBounce));
    place(listLayer_, this, {kMid, 0}, anchor::kBottom);

    listPanel_ = NodeUtil::createBackgroundNode(kCellBgFile, true);
    listPanel_->setCascadeOpacity(true);
    listLayer_->addChild(listPanel_);
    listPanel_->setAnchorPoint(anchor::kBottom);
    // With a home bar of 90 the panel starts at -110, so 90 of the foot's 200 units show and the
    // list's own foot rests on the bar. The content is made taller by the same 90.
    listPanel_->setPosition({width() / 2, units(underHomeBar - kFoot)});

    createProgress();
    listMenu_ = VTScrollMenu::create();
    listMenu_->setContentSize(listPanel_->getContentSize());
    place(listMenu_, listPanel_, {0, 0}, {anchor::kBottomLeft, kListMenuZ});
    // The end is inclusive: step 0 comes before the kVaridArid_Rewards steps that ask for crowns.
    // createStep puts its button in listMenu_, so the menu has to exist by now.
    for (int step = 0; step <= kVaridArid_Rewards; ++step) createStep(step);
}

float VaridAridAlert::getProgressPercentage() const {
    // Multiplying by a float first keeps the fraction that integer division would drop. Crowns
    // beyond the last step are held at 100, so the bar's cap can't climb past its end.
    return std::min(100.f, crownRush()->getCrownCount() * 100.f / kCrownsForAll);
}

void VaridAridAlert::createProgress() {
    auto* bottomCap =
        place(SpriteExt::create(kCapFile), listPanel_, {kBarX, kRowsBottom + kBarBottom}, anchor::kBottom);
    // One cap picture serves both ends of the bar; here it is turned upside down for the foot.
    bottomCap->setFlippedY(true);
    auto* body = ProgressTimerExt::create(SpriteExt::create(kBarFile));
    // Fills from the foot upwards, with the width left whole.
    body->setBar({0, 0}, {0, 1});
    body->setPercentage(getProgressPercentage());
    progressBody_ =
        place(body, listPanel_, {kBarX, kRowsBottom + kBarBottom + inUnits(bottomCap->height())}, anchor::kBottom);
    // The body is anchored at its foot, so its position plus the filled share of its height is
    // where the fill ends: at 50 percent the upper cap sits halfway up.
    const float capY = inUnits(body->getPosition().y + body->height() * getProgressPercentage() / 100);
    place(SpriteExt::create(kCapFile), listPanel_, {kBarX, capY}, anchor::kBottom);
}

void VaridAridAlert::createStep(int step) {
    VaridAridData* record = crownRush();
    const float y = stepY(step);
    auto* crown = place("VaridAridAlert/icon_crown.png", listPanel_, {kBarX, y + kCrownY}, kCrownZ);
    place(VTLabelSpriteFrame::create(std::to_string(step * kVaridArid_Levels), "VaridAridAlert/CrownNumber/"), crown,
          {kMid, 42});

    const RewardList rewards = record->getVaridAridReward(step);
    NodeList nodes;
    for (const Reward* reward : rewards) {
        // A reward for which no node can be made is left out of the row, and the spacing below
        // goes by the nodes that remain.
        if (RewardNode* node = RewardNode::createWithType(reward->getType(), reward->getCount(), true)) {
            nodes.push_back(node);
        }
    }
    place(GridNode::createWithNodes(units(nodes.size() > 2 ? 40 : 70), nodes), listPanel_, {kRewardsX, y + kRewardsY},
          kRewardsZ);

    // A step claimed earlier gets its stamp without the animation and no button at all, which is
    // why getClaimMenuItem may find nothing under its tag.
    if (record->isClaimedReward(step)) return showCollectedLabel(step, false);
    auto* claim = MenuItemSpriteExt::create(claimFace("VaridAridAlert/buttonBg_1.png", kClaimOutline), nullptr,
                                            claimFace("VaridAridAlert/buttonBg_2.png", kLockedOutline),
                                            [this](MenuItem* sender) { claimMenuItemAction(sender); });
    // The tag is how claimMenuItemAction and getClaimMenuItem tell the steps apart.
    claim->setTag(step);
    place(claim, listMenu_, {kClaimX, y + kCrownY});
    // Step 0 needs no crowns and is open from the start; step 3 needs three times
    // kVaridArid_Levels. It is worked out once, while the list is being built.
    const bool reached = record->getCrownCount() >= step * kVaridArid_Levels;
    claim->setEnabled(reached);
    claim->setRepeatBonuceAction(reached);
}

MenuItemSpriteExt* VaridAridAlert::getClaimMenuItem(int step) const {
    auto* claim = dynamic_cast<MenuItemSpriteExt*>(listMenu_->getChildByTag(step));
    // A button claimed while the board is open is hidden, not removed, so an invisible one counts
    // as claimed.
    return claim && claim->isVisible() ? claim : nullptr;
}

void VaridAridAlert::showCollectedLabel(int step, bool animated) {
    auto* stamp = place("VaridAridAlert/collectedBg.png", listPanel_, {kClaimX, stepY(step) + kCrownY}, kStampZ);
    // The word has to fade in together with the stamp below.
    stamp->setCascadeOpacity(true);
    LabelExt* word = place(makeLabel("Common.Claimed", kStampStyle), stamp, {kMid, kMid});
    word->setRotation(kStampTurn);
    // The marks above a line, as Hindi's, keep off the stroke as much as the tails below it.
    centreInkBetween(*word, 0, stamp->height());
    if (!animated) return;
    stamp->setScale(kStampStartScale);
    stamp->setOpacity(0);
    // Both run at once, and the whole lasts 0.3 seconds, the longer of the two: the stamp is
    // opaque before it has finished shrinking from double size.
    stamp->run(act::sineIn(act::group(act::fadeIn(kStampFadeSeconds), act::scaleTo(kStampShrinkSeconds, 1))));
}

void VaridAridAlert::claimMenuItemAction(MenuItem* sender) {
    playEffect(SoundEffect::ButtonClick);
    VaridAridData* record = crownRush();
    if (!sender || !record) return;
    const int step = sender->getTag();
    record->claimedReward(step);
    // The record is asked again after the claim. If it did not take the step, the button stays as
    // it is and no reward flies.
    if (!record->isClaimedReward(step)) return;

    sender->setVisible(false);
    showCollectedLabel(step, true);
    const RewardList rewards = record->getVaridAridReward(step);
    for (int index = 0; index < std::ssize(rewards); ++index) {
        // Turned from the panel's space into the world's, so the flight starts at the row wherever
        // the list has been scrolled to.
        const Vec2 from =
            listPanel_->toWorld(units(rewardFlightX(index, static_cast<int>(rewards.size())), stepY(step) + kRewardsY));
        if (collectRewardCallback) collectRewardCallback(from, rewards[index]);
    }
}

void VaridAridAlert::infoMenuItemAction() {
    if (VaridAridInfoAlert* info = VaridAridInfoAlert::create()) info->showInNode(this, true);
}

int VaridAridAlert::getRemainSeconds() {
    // The timer panel may ask when there is no crown rush, and is then told that no time is left.
    VaridAridData* record = crownRush();
    return record ? record->getRemainSeconds() : 0;
}

// Showing and going

void VaridAridAlert::setTouchesEnabled(bool enabled) {
    // The menus and the scrolling are switched separately, and all three have to agree. It needs
    // the nodes that createTitle and createList make.
    topMenu_->setEnabled(enabled);
    listMenu_->setEnabled(enabled);
    if (enabled) {
        listLayer_->enableTouch();
    } else {
        listLayer_->disableTouch();
    }
}

void VaridAridAlert::runShowAlertAction(Animation) {
    // There is no entrance to play, so the given animation is ignored and showActionDone follows
    // at once, turning touches on again.
    setTouchesEnabled(false);
    showActionDone();
}

void VaridAridAlert::showActionDone() {
    setTouchesEnabled(true);
    AlertBoard::showActionDone();
}

void VaridAridAlert::runDismissAlertAction(Animation, bool) {
    // Must come before the removals: the menus are children of the title and the list and leave
    // the board with them.
    setTouchesEnabled(false);
    titleBg_->removeFromParent();
    listLayer_->removeFromParent();
    hiddenShadowLayer();
    // On the next frame, outside the tap that closed it.
    run(act::after(0, [this] { dismissActionDone(); }));
}

}  // namespace plumvale
