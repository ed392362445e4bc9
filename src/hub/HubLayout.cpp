#include <algorithm>
#include <utility>

#include "app/DataManager.h"
#include "app/records/AppInfo.h"
#include "hub/HubEntry.h"
#include "hub/MainLayerBoard.h"
#include "hub/buttons/MainMenuItem.h"
#include "hub/buttons/NavigationButtons.h"
#include "hub/buttons/StarChestMenuItem.h"
#include "hub/map/MapTouchLayer.h"
#include "hub/map/PlayMenuItem.h"
#include "hub/top/MainTopCommonPanel.h"
#include "platform/ads/AdBanner.h"
#include "ui/Kit.h"
#include "ui/layout/Fitting.h"
#include "ui/widgets/UIPanel.h"

namespace plumvale {
namespace {

constexpr int kPanelZOrder = 20;
constexpr float kPanelSlideSeconds = 0.3f;
/// In units: the top of a column, and the step from one button to the next.
constexpr double kColumnTopMargin = 20;
constexpr double kColumnStep = 310;
/// In units: the closest step, where a column has less room than its buttons ask for, at which a button's picture
/// still keeps clear of the countdown's pill above it.
constexpr double kTightestColumnStep = 265;
/// In units: the closest step at which a button's badge, on its top right corner, keeps clear of the lowest glyphs of
/// the caption or countdown above it, as a Vietnamese descender or a Chinese countdown's last character, in every
/// language. Closer, the badges come down onto their buttons by as much.
constexpr double kBadgeClearStep = 290;
/// From the bottom panel's right edge, and from the play button to the merge game's.
constexpr float kPlayButtonInset = 180;
constexpr float kMergeButtonStep = 320;
/// In points of the screen: what a button's caption or countdown, and the pill under it, keep from the screen's sides.
constexpr float kTextMarginOnScreen = 4;

int columnLimit() {
    const bool hasBanner = AdBanner::isBannerEnabled() && !DataManager::sharedAppInfo()->isAdRemoved();
    return hasBanner ? 7 : 8;
}

int countVisible(const std::vector<Retained<MainMenuItem>>& items) {
    return static_cast<int>(std::ranges::count_if(items, [](const auto& item) { return item->isVisible(); }));
}

/// How many buttons the column has room for.
int buttonsWithRoom(const UIPanel& column) {
    return static_cast<int>(inUnits(column.getContentSize().height) / kTightestColumnStep);
}

/// In units: from a column's top to the middle of its first button, and from one button to the next.
struct ColumnSteps {
    double top;
    double step;
};

/// Where that many buttons stand in the column: one short of room gives up its top margin first, and then closes up
/// its buttons.
ColumnSteps stepsFor(int buttons, const UIPanel& column) {
    const double height = inUnits(column.getContentSize().height);
    const double step = buttons == 0 ? kColumnStep : std::clamp(height / buttons, kTightestColumnStep, kColumnStep);
    const double margin = std::clamp(height - step * buttons, 0.0, kColumnTopMargin);
    return {margin + step / 2, step};
}

/// The least scale of a hub's columns: the edge panels' on a phone's screen of 16:9 with nothing over its edges.
float leastReadableScale(float perfectHeight) {
    return std::min(kPhoneHeight / perfectHeight, 1.f) / phonePointsPerPoint();
}

/// The screen's width, less the margin that the buttons' texts keep, in the points of a side column where it rests:
/// from its left edge on the left, up to its right edge on the right.
std::pair<float, float> textRoomIn(const UIPanel& column) {
    const float scale = column.getScaleX();
    const float screen = View::size().width / scale;
    const float left = column.getDirection() == DirectionType::Left ? 0 : column.width() - screen;
    const float margin = kTextMarginOnScreen / scale;
    return {left + margin, left + screen - margin};
}

}  // namespace

MainLayerBoard::MainLayerBoard(LayerType layerType, LayerType fromLayerType)
    : layerType_(layerType), fromLayerType_(fromLayerType) {
    listenToPurchases();
    listenToMissions();
}

MainLayerBoard::~MainLayerBoard() = default;

float MainLayerBoard::getPerfectLayerHeight() const {
    return units(3250);
}
float MainLayerBoard::getTopUIPanelHeight() const {
    return units(300);
}
float MainLayerBoard::getBottomUIPanelHeight() const {
    return units(350);
}
float MainLayerBoard::getLeftUIPanelWidth() const {
    return units(320);
}
float MainLayerBoard::getRightUIPanelWidht() const {
    return units(320);
}

bool MainLayerBoard::createView() {
    if (getLayerCreated()) return false;
    LayerBoard::createView();
    createPanels();
    createTopUIItems();
    createBottomUIItems();
    createLeftUIItems();
    createRightUIItems();
    addEntryButtons();
    alignMenuItems();
    return true;
}

void MainLayerBoard::createPanels() {
    const Size window = View::size();
    const float top = CommonUtil::getSafeTopEdge();
    const float usableHeight = window.height - top - CommonUtil::getSafeBottomEdge();
    if (usableHeight < getPerfectLayerHeight()) fitScale_ = usableHeight / getPerfectLayerHeight();
    readableScale_ = std::max(fitScale_, leastReadableScale(getPerfectLayerHeight()));

    // The top bar's counters and badges read at the columns' scale; the bottom panel's buttons read at any.
    const float topHeight = getTopUIPanelHeight() * readableScale_;
    const float bottomScale = getBottomUIPanelScale();
    const float sideHeight = usableHeight - topHeight - getBottomUIPanelHeight() * bottomScale;
    const float sideTop = window.height - top - topHeight;

    topUIPanel_ = UIPanel::create(DirectionType::Up, window.width, getTopUIPanelHeight(), readableScale_);
    place(topUIPanel_, this, Vec2(window.width / 2, window.height - top), {anchor::kTop, kPanelZOrder});
    bottomUIPanel_ = UIPanel::create(DirectionType::Down, window.width, getBottomUIPanelHeight(), bottomScale);
    place(bottomUIPanel_, this, Vec2(window.width / 2, bottomUIPanel_->getBottomUIPanelPositionY()),
          {anchor::kBottom, kPanelZOrder});
    left_.panel = UIPanel::create(DirectionType::Left, getLeftUIPanelWidth(), sideHeight, readableScale_);
    place(left_.panel, this, Vec2(0, sideTop), {anchor::kTopLeft, kPanelZOrder});
    right_.panel = UIPanel::create(DirectionType::Right, getRightUIPanelWidht(), sideHeight, readableScale_);
    place(right_.panel, this, Vec2(window.width, sideTop), {anchor::kTopRight, kPanelZOrder});
}

// The columns

void MainLayerBoard::addEntryButtons() {
    entries_ = HubEntry::createFor(*this);
    buttonsDay_ = HubDay::now();
    const std::span<const HubButtonSlot> shown = buttonSlots();
    for (const auto& entry : entries_) {
        // The slot is asked first: a feature that has no place here builds nothing.
        if (std::ranges::find(shown, entry->getSlot()) == shown.end()) continue;
        if (MainMenuItem* item = entry->createMenuItem()) addMenuItem(item, entry->getSlot());
    }
}

DirectionType MainLayerBoard::columnFor(HubButtonSlot slot) const {
    return traitsOf(slot).column;
}

int MainLayerBoard::rankOf(HubButtonSlot slot) const {
    // In the order in which the hub names its slots; one that it does not name comes after them.
    const std::span<const HubButtonSlot> shown = buttonSlots();
    const auto found = std::ranges::find(shown, slot);
    return found == shown.end() ? static_cast<int>(shown.size()) + static_cast<int>(slot) : found - shown.begin();
}

void MainLayerBoard::addMenuItem(MainMenuItem* item, HubButtonSlot slot) {
    if (!item) return;
    Column& column = columnOf(columnFor(slot));
    const auto at = std::ranges::upper_bound(column.slots, rankOf(slot), {},
                                             [this](HubButtonSlot standing) { return rankOf(standing); }) -
                    column.slots.begin();
    column.slots.insert(column.slots.begin() + at, slot);
    column.items.insert(column.items.begin() + at, Retained<MainMenuItem>(item));
    column.panel->addMenuItem(item);
}

void MainLayerBoard::replaceMenuItem(MainMenuItem* old, MainMenuItem* fresh, HubButtonSlot slot) {
    Column& column = columnOf(columnFor(slot));
    const auto found = std::ranges::find_if(column.items, [old](const auto& item) { return item.get() == old; });
    if (old && found != column.items.end()) {
        const auto at = found - column.items.begin();
        column.slots.erase(column.slots.begin() + at);
        column.items.erase(found);
        old->removeFromParent();
    }
    addMenuItem(fresh, slot);
}

MainMenuItem* MainLayerBoard::getMenuItem(HubButtonSlot slot) const {
    const Column& column = columnOf(columnFor(slot));
    const auto found = std::ranges::find(column.slots, slot);
    return found == column.slots.end() ? nullptr : column.items[found - column.slots.begin()].get();
}

void MainLayerBoard::hideMenuItem(MainMenuItem* item) {
    if (!item || !item->isVisible()) return;
    item->setVisible(false);
    alignMenuItems();
}

void MainLayerBoard::chestStarActionDone() {
    if (auto* chest = dynamic_cast<StarChestMenuItem*>(getMenuItem(HubButtonSlot::StarChest))) {
        chest->runNewStarAction();
    }
}

void MainLayerBoard::settleChestStars() {
    if (auto* chest = dynamic_cast<StarChestMenuItem*>(getMenuItem(HubButtonSlot::StarChest))) chest->settleNewStars();
}

void MainLayerBoard::alignMenuItems() {
    for (Column* column : {&left_, &right_}) {
        const int limit = std::min(columnLimit(), buttonsWithRoom(*column->panel));
        int visible = countVisible(column->items);
        for (const GiveWay turn : {GiveWay::First, GiveWay::Second}) {
            for (std::size_t i = 0; i < column->items.size() && visible > limit; ++i) {
                MainMenuItem* item = column->items[i];
                if (traitsOf(column->slots[i]).giveWay != turn || !item->isVisible()) continue;
                item->setVisible(false);
                --visible;
            }
        }
    }
    for (const DirectionType direction : {DirectionType::Left, DirectionType::Right}) {
        const Column& column = columnOf(direction);
        const auto [left, right] = textRoomIn(*column.panel);
        const double badgeDrop =
            std::max(kBadgeClearStep - stepsFor(countVisible(column.items), *column.panel).step, 0.0);
        int slot = 0;
        for (const auto& item : column.items) {
            if (!item->isVisible()) continue;
            item->setPosition(getMenuItemPosition(slot++, direction));
            item->keepTextsWithin(left, right);
            item->setReminderOffset({0, -units(badgeDrop) / item->getOriginalScale()});
        }
    }
}

Vec2 MainLayerBoard::getMenuItemPosition(int index, DirectionType direction) const {
    const Column& column = columnOf(direction == DirectionType::Left ? direction : DirectionType::Right);
    const Size size = column.panel->getContentSize();
    const ColumnSteps steps = stepsFor(countVisible(column.items), *column.panel);
    const double y = size.height - units(steps.top + steps.step * index);
    return {size.width * 0.5f, static_cast<float>(y)};
}

MainLayerBoard::Column& MainLayerBoard::columnOf(DirectionType direction) {
    return direction == DirectionType::Left ? left_ : right_;
}

const MainLayerBoard::Column& MainLayerBoard::columnOf(DirectionType direction) const {
    return direction == DirectionType::Left ? left_ : right_;
}

const std::vector<Retained<MainMenuItem>>& MainLayerBoard::getMenuItems(DirectionType column) const {
    return columnOf(column).items;
}

// Enabling and the panels

std::vector<UIPanel*> MainLayerBoard::panels() const {
    if (!topUIPanel_) return {};
    return {topUIPanel_, bottomUIPanel_, left_.panel, right_.panel};
}

void MainLayerBoard::enableLayer() {
    LayerBoard::enableLayer();
    for (UIPanel* panel : panels()) panel->setEnabled(true);
    if (topCommonPanel_) topCommonPanel_->setEnabled(true);
    if (balloonMenu_) balloonMenu_->setEnabled(true);
    if (scrollingMap_) scrollingMap_->setEnabled(true);
}

void MainLayerBoard::disableLayer() {
    LayerBoard::disableLayer();
    for (UIPanel* panel : panels()) panel->setEnabled(false);
    if (topCommonPanel_) topCommonPanel_->setEnabled(false);
    if (balloonMenu_) balloonMenu_->setEnabled(false);
    if (scrollingMap_) scrollingMap_->setEnabled(false);
}

void MainLayerBoard::setUILayerEnabled(bool enabled) {
    if (!isLayerEnabled()) return;
    for (UIPanel* panel : panels()) panel->setEnabled(enabled);
    if (topCommonPanel_) topCommonPanel_->setEnabled(enabled);
    // A finger that lands on the balloon is the balloon's alone, so it never reaches the map and disables it.
    if (balloonMenu_) balloonMenu_->setEnabled(enabled);
}

bool MainLayerBoard::isPanelHeld(const UIPanel& panel) const {
    const bool edge = isVertical(panel.getDirection());
    return std::ranges::any_of(panelHolds_,
                               [edge](const PanelHold& hold) { return edge ? hold.topAndBottom : hold.sides; });
}

void MainLayerBoard::showUILayer(const Node& holder) {
    // A holder that has left the screen without letting go, as a dialog taken away with no dismissal, holds nothing.
    std::erase_if(panelHolds_, [&holder](const PanelHold& hold) {
        const Node* held = hold.holder.get();
        return !held || held == &holder || !held->getParent();
    });
    if (isLayerEnabled()) {
        for (UIPanel* panel : panels()) panel->setEnabled(false);
    }
    // Taps wait until the panels are back in place.
    run(act::after(kPanelSlideSeconds, [this] { setUILayerEnabled(true); }));
    for (UIPanel* panel : panels()) {
        if (!isPanelHeld(*panel)) panel->showAction();
    }
}

void MainLayerBoard::hiddenUILayer(const Node& holder, bool topAndBottom, bool sides) {
    const auto held = std::ranges::find(panelHolds_, &holder, [](const PanelHold& hold) { return hold.holder.get(); });
    if (held == panelHolds_.end()) {
        panelHolds_.push_back({.holder = &holder, .topAndBottom = topAndBottom, .sides = sides});
    } else {
        held->topAndBottom = held->topAndBottom || topAndBottom;
        held->sides = held->sides || sides;
    }
    if (isLayerEnabled()) {
        for (UIPanel* panel : panels()) panel->setEnabled(false);
    }
    for (UIPanel* panel : panels()) {
        if (isVertical(panel->getDirection()) ? topAndBottom : sides) panel->hiddenAction();
    }
}

MainTopCommonPanel* MainLayerBoard::createTopCommonPanel(MainTopCommonPanel::Layout layout) {
    topCommonPanel_ = place(MainTopCommonPanel::create(readableScale_, layout), topUIPanel_);
    topCommonPanel_->setLifePanelCallback([this] { lifeStoreAction(); });
    topCommonPanel_->setCoinPanelCallback([this] { coinStoreAction(); });
    topCommonPanel_->setEnergyPanelCallback([this] { energyStoreAction(); });
    topCommonPanel_->setSettingsCallback([this] { settingsAction(); });
    return topCommonPanel_;
}

// The bottom panel

void MainLayerBoard::addPlayMenuItem(Level* level, std::function<void()> action) {
    playMenuItem_ = PlayMenuItem::createWithLevel(level);
    playMenuItem_->setCallback([action = std::move(action)](MenuItem*) { action(); });
    playMenuItem_->setPosition(bottomUIPanel_->width() - units(kPlayButtonInset), bottomUIPanel_->height() / 2);
    playMenuItem_->setRepeatBonuceAction(true);
    bottomUIPanel_->addMenuItem(playMenuItem_);
}

void MainLayerBoard::addMergeMenuItem(std::function<void()> action) {
    const float besidePlay = playMenuItem_ ? units(kMergeButtonStep) : 0;
    mergeMenuItem_ = MergeMenuItem::create();
    mergeMenuItem_->setCallback(std::move(action));
    mergeMenuItem_->setPosition(bottomUIPanel_->width() - units(kPlayButtonInset) - besidePlay,
                                bottomUIPanel_->height() / 2);
    mergeMenuItem_->setRepeatBonuceAction(true);
    bottomUIPanel_->addMenuItem(mergeMenuItem_);
}

void MainLayerBoard::playMenuItemAction() {
    playEffect(SoundEffect::ButtonClick);
    onShowGameStartAlert();
}

Vec2 MainLayerBoard::getCollectBoosterPosition() const {
    return getBottomButtonRestingPosition(playMenuItem_);
}

Vec2 MainLayerBoard::getCollectMergeItemPosition() const {
    return getBottomButtonRestingPosition(mergeMenuItem_);
}

Vec2 MainLayerBoard::getBottomButtonRestingPosition(const Node* button) const {
    if (!button) return {};
    return {
        button->toWorld(button->getContentSize().center()).x,
        bottomUIPanel_->getBottomUIPanelPositionY() + bottomUIPanel_->height() * 0.5f * bottomUIPanel_->getFitScale()};
}

}  // namespace plumvale
