/*
 * Shows the season's screen: a header with title, countdown and golden ticket button above a
 * scrolling list of a top row, a row for each level and a footer. init fails when the season's
 * data or configuration is missing; otherwise createView lays out background, header and list, in
 * that order, and leaves them disabled until enableLayer is called. The list asks this class for
 * its row count, heights and cells, which all come from rowKinds_. createView works out topLift_
 * before the layout, since fromTop and the panel heights use it.
 */
#include "liveops-ui/season/TreasureSeasonMainLayer.h"

#include <algorithm>

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "hub/buttons/MapItemTimerLabel.h"
#include "liveops-ui/season/TreasureSeasonCells.h"
#include "liveops-ui/season/TreasureSeasonHelpAlert.h"
#include "liveops/events/TreasureSeasonData.h"
#include "ui/Kit.h"
#include "ui/animation/UISpineLoader.h"
#include "ui/effects/PlayArmature.h"
#include "ui/pictures/Scale9SpriteExt.h"
#include "ui/text/CommonUtil.h"
#include "ui/time/Countdown.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr const char* kSheet = "Alert/TreasureSeason/TreasureSeasonLayer";
constexpr const char* kTitleBg = "Alert/TreasureSeason/treasureSeasonLayerTitleBg.webp";
constexpr const char* kUpperBg = "Alert/TreasureSeason/TreasureSeasonLayerBg_1.webp";
constexpr const char* kLowerBg = "Alert/TreasureSeason/TreasureSeasonLayerBg_2.webp";
constexpr const char* kPictures[] = {
    kUpperBg,
    kLowerBg,
    "Alert/TreasureSeason/TreasureSeasonLayerTopItem.webp",
    "Alert/TreasureSeason/TreasureSeasonLayerTopSliverCard.webp",
    "Alert/TreasureSeason/TreasureSeasonLayerTopGoldCard.webp",
    kTitleBg,
};

/// In points: below it the header moves up by `kShortWindowLift` units; on a taller screen by as much less as it is
/// taller.
constexpr float kShortWindowHeight = 854;
constexpr float kShortWindowLift = 200;
constexpr int kTopMenuZ = 10;
// The lower panel and the header share 4, so the number alone does not order them; createMainBg
// adds the panel before createMain adds the header.
enum LayerZ { kUpperBgZ = 1, kTitleBgZ = 2, kBattenZ = 3, kLowerBgZ = 4, kHeaderZ = 4, kTableZ = 5 };
constexpr float kTableTop = 1190;
constexpr float kTableBounce = 100;

constexpr LabelStyle kSeasonTitleStyle{.size = {105, {{Chinese | Ja | Ko, 95}, {Th, 115}}},
                                       .color = {255, 255, 235},
                                       .outline = {{205, 71, 5}, 4},
                                       .shadow = {{205, 71, 5}, 4, -4},
                                       .fitWidth = 800};
constexpr LabelStyle kActivateStyle = kGreenButtonStyle.sized({90, {{Chinese | Ja | Ko, 85}, {Th, 100}}}).fitted(300);
constexpr LabelStyle kActivatedStyle{.size = {90, {{Chinese | Ja | Ko, 85}, {Th, 100}}},
                                     .outline = {{203, 100, 0}, 4},
                                     .shadow = {{203, 100, 0}, 0, -4},
                                     .fitWidth = 300};

/// Beside the ticket that the button's face shows on its left, in the room between it and the round end on the right,
/// clear of both.
constexpr Spot kBuyTitleSpot{kMid + 75, 110};

Node* withTitle(const std::string& frame, Node* title, Spot spot) {
    SpriteExt* face = SpriteExt::createWithSpriteFrameName(frame);
    face->setCascadeOpacity(true);
    if (title) place(title, face, spot);
    return face;
}

}  // namespace

// The golden ticket's button

bool GoldCardMenuItem::init(MenuCallback callback) {
    // Each face carries a label of its own, as a node can have one parent only. The disabled face
    // is the one for a bought ticket, which is why it reads as activated and has a check mark.
    Node* normal = withTitle("TreasureSeasonLayer/button_buy_1.png",
                             makeLabel("TreasureSeason.activate", kActivateStyle), kBuyTitleSpot);
    Node* pressed = withTitle("TreasureSeasonLayer/button_buy_2.png",
                              makeLabel("TreasureSeason.activate", kActivateStyle), kBuyTitleSpot);
    Node* disabled = withTitle("TreasureSeasonLayer/button_buy_3.png",
                               makeLabel("TreasureSeason.activated", kActivatedStyle), {kMid + 55, 110});
    place("TreasureSeasonLayer/check.png", disabled, {80, 110})->setScale(0.7f);
    return initWithTitle(normal, pressed, disabled, nullptr, nullptr, nullptr, std::move(callback));
}

// Making it

Scene* TreasureSeasonMainLayer::scene() {
    // A season without its configuration has nothing to show, and an empty scene would have no way back.
    TreasureSeasonMainLayer* layer = create();
    return layer ? builtSceneWith(layer) : nullptr;
}

TreasureSeasonMainLayer* TreasureSeasonMainLayer::create() {
    return build<TreasureSeasonMainLayer>();
}

bool TreasureSeasonMainLayer::init() {
    seasonData_ = DataManager::currentUser()->getTreasureSeasonData();
    if (!seasonData_) return false;
    seasonCfg_ = seasonData_->getTreasureSeasonCfg();
    if (!seasonCfg_) return false;
    setContentSize(View::size());
    return true;
}

TreasureSeasonMainLayer::~TreasureSeasonMainLayer() {
    unload();
}

void TreasureSeasonMainLayer::load() {
    holdSheet(kSheet);
}

void TreasureSeasonMainLayer::unload() {
    for (const char* picture : kPictures) ResourceManager::removeTextureForKey(picture);
    LayerBoard::unload();
}

// Turns a distance below the top edge into a height above the bottom, in design units. With a
// screen of 2400 units and topLift_ at 200, fromTop(860) is 1740. The result is right only once
// createView has set topLift_.
float TreasureSeasonMainLayer::fromTop(float distance) const {
    return inUnits(getContentSize().height) - distance + topLift_;
}

bool TreasureSeasonMainLayer::createView() {
    if (getLayerCreated()) return true;
    LayerBoard::createView();
    // At 854 points or less the lift is the full 200 units. On a screen taller by 120 units it is
    // 80, and from 200 units taller it is 0, never negative.
    topLift_ = std::clamp(kShortWindowLift - inUnits(View::size().height - kShortWindowHeight), 0.f, kShortWindowLift);

    topMenu_ = Menu::create();
    topMenu_->setContentSize(getContentSize());
    place(topMenu_, this, {0, 0}, {anchor::kBottomLeft, kTopMenuZ});

    place(NodeUtil::createBackgroundNode(kTitleBg, true), this, {0, kTopEdge + topLift_},
          {anchor::kTopLeft, kTitleBgZ});
    // The close and help buttons hang from the safe top edge and leave topLift_ out, so the
    // header's lift does not carry them.
    const float closeY = inUnits(getContentSize().height) - 110 - inUnits(CommonUtil::getSafeTopEdge());
    place(MenuItemSpriteExt::create("TreasureSeasonLayer/button_close_1.png", "TreasureSeasonLayer/button_close_2.png",
                                    [this](MenuItem*) { closeMenuItemAction(); }),
          topMenu_, {1490, closeY});
    place(MenuItemSpriteExt::create("TreasureSeasonLayer/button_help_1.png", "TreasureSeasonLayer/button_help_2.png",
                                    [this](MenuItem*) { helpMenuItemAction(); }),
          topMenu_, {130, closeY});

    createMainBg();
    createMain();

    enableTouch();
    // Touches are not swallowed, so one that hides the tip in onTouchBegan can also scroll the
    // list.
    setSwallowTouch(false);
    // This has to follow createMain: setPartsEnabled does nothing while table_ is null, so an
    // earlier call would leave the menu enabled.
    disableLayer();
    return true;
}

void TreasureSeasonMainLayer::createMainBg() {
    const float height = inUnits(getContentSize().height);
    // Both panels stretch from their middles, so that they reach the bottom of any screen.
    Node* upper = NodeUtil::createBackgroundNode(kUpperBg, unitSize(1472, height - 860 + topLift_), true);
    // The panel is as tall as its top edge is high, so it ends at 0. With a height of 2400 and no
    // lift both are 1540; the lower panel does the same with 1690.
    place(upper, this, {kMid, fromTop(860)}, {anchor::kTop, kUpperBgZ});
    Armature* shine = playArmature(GameAnimationType::GoldenTicket, "Effect_GoldenTicket", true);
    place(shine, upper, {kMid + 340, kMid - 600});

    Scale9SpriteExt* batten =
        Scale9SpriteExt::createWithSpriteFrameName("TreasureSeasonLayer/batten.png", {units(30, 80), unitSize(4, 18)});
    batten->setPreferredSize(unitSize(64, height - 1000 + topLift_));
    place(batten, this, {kMid, 0}, {anchor::kBottom, kBattenZ});

    Node* lower = NodeUtil::createBackgroundNode(kLowerBg, unitSize(1620, height - 710 + topLift_), true);
    place(lower, this, {kMid, fromTop(710)}, {anchor::kTop, kLowerBgZ});
}

void TreasureSeasonMainLayer::createMain() {
    // High enough that the tails of its letters keep off the timer's plate under it.
    place(makeLabel("TreasureSeason.title", kSeasonTitleStyle), this, {kMid, fromTop(797)}, kHeaderZ);

    SpriteExt* timerBg = place("TreasureSeasonLayer/timerBg.png", this, {kMid, fromTop(920)}, kHeaderZ);
    if (UISpineAnimation* clock = place(loopSpine(UISpineFileID::Clock), timerBg, {10, kMid})) clock->setScale(0.5f);
    timerLabel_ = place(MapItemTimerLabel::create(), timerBg, {175, kMid});
    timerLabel_->setPerfectWidth(units(220));
    runCountdown(
        this, [this] { return getRemainSeconds(); }, [this](int seconds) { updateTime(seconds); });

    goldCardItem_ = GoldCardMenuItem::create([this](MenuItem*) { activateMenuItemAction(); });
    place(goldCardItem_, topMenu_, {kMid + 380, fromTop(1055)});
    updateGoldCardMenuItem();

    createProgress();
    createScroll();
}

// Reads the purchase afresh, so calling it again brings the button up to date. Once the ticket is
// bought, the button shows its disabled face and stops bouncing.
void TreasureSeasonMainLayer::updateGoldCardMenuItem() {
    const bool bought = seasonData_->isBuyGoldenTicket();
    goldCardItem_->setEnabled(!bought);
    goldCardItem_->setRepeatBonuceAction(!bought);
}

void TreasureSeasonMainLayer::createScroll() {
    // kTableTop serves for the height and for the place, so the list's lower edge lies on the
    // screen's bottom.
    const float height = inUnits(getContentSize().height) - kTableTop + topLift_;
    table_ = VTTableLayer::create({getContentSize().width, units(height)}, this);
    table_->setDirection(VTScrollLayer::Direction::Vertical);
    table_->setMaxBounceDistanceY(units(kTableBounce));
    table_->setSwallowTouch(false);
    table_->setCascadeOpacity(true);
    place(table_, this, {kMid, fromTop(kTableTop)}, {anchor::kTop, kTableZ});

    // There is a reward row for each level from 0 to kTreasureSeasonMaxLevelID, hence the + 1. The
    // top row comes first, so row r stands for level r - 1: row 1 is level 0. The kinds must be in
    // place before reloadData, because the row methods read them.
    rowKinds_.assign(1, RowKind::Top);
    rowKinds_.insert(rowKinds_.end(), kTreasureSeasonMaxLevelID + 1, RowKind::Reward);
    rowKinds_.push_back(RowKind::Footer);
    table_->reloadData();
}

// The table

int TreasureSeasonMainLayer::tableLayerNumberOfRows(VTTableLayer*) {
    return static_cast<int>(rowKinds_.size());
}

float TreasureSeasonMainLayer::tableLayerHeightForRow(VTTableLayer*, int row) {
    switch (rowKinds_[row]) {
        case RowKind::Top: return units(kTopTableCellHeight);
        case RowKind::Reward: return units(kRewardTableCellHeight);
        // The list's window runs down under a phone's home bar: its last row grows by the bar, so that at rest at
        // the list's end the rewards stand above the bar.
        case RowKind::Footer: return units(kFooterTableCellHeight) + CommonUtil::getSafeBottomEdge();
    }
    return 0;
}

// Cells are reused by identifier, one identifier for each kind of row. Top and footer cells come
// back as they are; a reward cell is reloaded, since it may have shown another level.
VTTableLayerCell* TreasureSeasonMainLayer::tableLayerCellForRow(VTTableLayer* table, int row) {
    constexpr const char* kTopIdentifier = "TopIdentifier";
    constexpr const char* kRewardIdentifier = "RewardIdentifier";
    constexpr const char* kFootIdentifier = "FootIdentifier";
    switch (rowKinds_[row]) {
        case RowKind::Top:
            if (VTTableLayerCell* reused = table->dequeueReusableCellWithIdentifier(kTopIdentifier)) return reused;
            return TreasureSeasonTopCell::create(
                kTopIdentifier, [this] { helpMenuItemAction(); }, [this] { activateMenuItemAction(); });
        case RowKind::Reward: {
            auto* cell =
                static_cast<TreasureSeasonRewardCell*>(table->dequeueReusableCellWithIdentifier(kRewardIdentifier));
            if (cell) {
                cell->reload(row - 1);
            } else {
                cell = TreasureSeasonRewardCell::createWithLevelID(row - 1, kRewardIdentifier);
                cell->setClickRewardMenuItemCallBack(
                    [this](TreasureSeasonRewardCellMenuItem* card) { onDidRewardMenuItem(card); });
            }
            // Set on new and reused cells alike: setPartsEnabled reaches the visible cells alone,
            // so a row that scrolls in later takes its state here.
            cell->setEnabled(isLayerEnabled());
            return cell;
        }
        case RowKind::Footer:
            if (VTTableLayerCell* reused = table->dequeueReusableCellWithIdentifier(kFootIdentifier)) return reused;
            return TreasureSeasonFooterCell::create(kFootIdentifier);
    }
    return nullptr;
}

// Finds the level among the rows now on screen, so null means that the level is scrolled away or
// does not exist. The cast passes over the top and footer cells.
TreasureSeasonRewardCell* TreasureSeasonMainLayer::getVisibleRewardCell(int level) const {
    for (const auto& [row, cell] : table_->getVisibleCells()) {
        auto* reward = dynamic_cast<TreasureSeasonRewardCell*>(cell.get());
        if (reward && reward->getLevelID() == level) return reward;
    }
    return nullptr;
}

void TreasureSeasonMainLayer::setScrollContentOffserWithLevel(int level, bool animated) {
    // The start value shows the list's top. With a window of 1000, a scroll size of 5000, a top
    // row of 300 and reward rows of 200, level 3 gives -4000 + 300 + 600 = -3100, which puts its
    // row at the window's top, past levels 0 to 2.
    float y = table_->getContentSize().height - table_->getScrollSize().height;
    if (level > 0) y += units(kTopTableCellHeight + kRewardTableCellHeight * level);
    // 0 is the list's end, so the last levels stop there instead of running past it. Level 0 keeps
    // the top row in view.
    table_->setContentOffset({0, std::min(y, 0.f)}, animated);
    table_->reloadData();
}

// While it is open

void TreasureSeasonMainLayer::onEnterTransitionFinished() {
    LayerBoard::onEnterTransitionFinished();
    // The list stands at the current level before checkLevelUp runs, and the jump is not animated,
    // so it is not still scrolling by then.
    setScrollContentOffserWithLevel(seasonData_->getLevelID(), false);
    checkLevelUp();
}

int TreasureSeasonMainLayer::getRemainSeconds() const {
    return seasonData_ ? seasonData_->getRemainSeconds() : 0;
}

void TreasureSeasonMainLayer::updateTime(int seconds) {
    timerLabel_->updateTimerLabel(seconds);
}

void TreasureSeasonMainLayer::closeMenuItemAction() {
    playEffect(SoundEffect::ButtonClick);
    // Off before the scene goes, so that a second tap or the back key during the change cannot pop
    // another scene.
    disableLayer();
    popScene();
}

void TreasureSeasonMainLayer::helpMenuItemAction() {
    playEffect(SoundEffect::ButtonClick);
    showOnScreen(TreasureSeasonHelpAlert::create());
}

void TreasureSeasonMainLayer::showOnScreen(AlertBoard* alert) {
    if (alert) alert->showInNode(this, true);
}

void TreasureSeasonMainLayer::onKeyBackClicked() {
    // With an alert up, the back key does not close the screen beneath it.
    if (hasAlert()) return;
    disableLayer();
    popScene();
}

bool TreasureSeasonMainLayer::onTouchBegan(Touch&) {
    hideTip();
    return true;
}

void TreasureSeasonMainLayer::enableLayer() {
    LayerBoard::enableLayer();
    enableKeyboard();
    setPartsEnabled(true);
}

void TreasureSeasonMainLayer::disableLayer() {
    LayerBoard::disableLayer();
    disableKeyboard();
    setPartsEnabled(false);
}

void TreasureSeasonMainLayer::setPartsEnabled(bool enabled) {
    // Before createScroll there is no list to switch; from then on topMenu_ exists too, as
    // createView makes it first.
    if (!table_) return;
    topMenu_->setEnabled(enabled);
    if (enabled) {
        table_->enableTouch();
    } else {
        table_->disableTouch();
    }
    for (const auto& [row, cell] : table_->getVisibleCells()) {
        if (auto* reward = dynamic_cast<TreasureSeasonRewardCell*>(cell.get())) reward->setEnabled(enabled);
    }
}

}  // namespace plumvale
