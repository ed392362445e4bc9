/*
 * Lays out the town as a scrolling map and opens a building's upgrade dialog as a bubble on it.
 * initLayer measures the ground tiles first, since the scrolling area is derived from their size,
 * then adds the buildings, clouds, build buttons and decorations. A tap on a building or its
 * button reaches buildingAction, which goes on to showTownBuildingAlert. The dialog is placed by
 * where it will stand on screen once the map has scrolled, so the placing helpers share the same
 * clamped-scroll formula and the zoom the layer was created with.
 */
#include "town-ui/TownBuildingLayer.h"

#include "app/DataManager.h"
#include "app/config/DataConfig.h"
#include "core/text/Format.h"
#include "town-ui/TownBuildingAlert.h"
#include "town-ui/TownBuildingBuildItem.h"
#include "town-ui/TownBuildingNode.h"
#include "town-ui/TownBuildingRes.h"
#include "town/TownConfig.h"
#include "town/TownData.h"
#include "ui-lib/resolution/VTResolutionManager.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

constexpr int kTileRows = 5, kTileColumns = 4;
constexpr float kDeceleration = 0.92f;
// Factors of the zoom passed to initLayer, not absolute scales: a layer created at 0.8 pinches
// from 0.4 to 1.6.
constexpr float kMinZoom = 0.5f, kMaxZoom = 2;

// Layers of the map, added to a building's own z-order.
constexpr int kTilesZ = 10000, kBuildingZ = 20000, kCloudsZ = 30000, kBuildItemZ = 40000;

// Where the dialog stands over its building, and where the view then centres, in units.
constexpr float kAlertDrop = 20, kAlertViewDrop = 300;
constexpr float kAlertScrollSeconds = 0.3f;

std::string tileFile(int index) {
    return util::Format("TownLayer/Webp/Map/map_{0}.webp", index);
}

template <class Item>
Item* lookUp(const std::map<int, Retained<Item>>& items, int id) {
    const auto found = items.find(id);
    return found == items.end() ? nullptr : found->second.get();
}

}  // namespace

TownBuildingLayer* TownBuildingLayer::create(float zoomScale) {
    auto* layer = make<TownBuildingLayer>();
    return layer->initLayer(zoomScale) ? layer : nullptr;
}

bool TownBuildingLayer::initLayer(float zoomScale) {
    initialZoomScale_ = zoomScale;
    for (std::string& key : TownBuildingRes::getGroundSheets()) groundSheets_.emplace_back(std::move(key));
    auto* tiles = Node::create();
    const Size art = [&] {
        Vec2 at;
        float rowHeight = 0;
        Size size;
        // Tiles are numbered from 1, left to right and from the bottom row up. The first tile of a
        // row sets that row's height and the bottom row alone sets the width, so the tiles have to
        // form an even grid. With tiles of 500 by 400, tile 6 lands at (500, 400) and the art
        // measures 2000 by 2000.
        for (int index = 1; index <= kTileRows * kTileColumns; ++index) {
            SpriteExt* tile = place(tileFile(index), tiles, at, anchor::kBottomLeft);
            const Size tileSize = tile->getContentSize();
            if (index % kTileColumns == 1) rowHeight = tileSize.height;
            if (index <= kTileColumns) size.width += tileSize.width;
            at.x += tileSize.width;
            if (index % kTileColumns == 0) {
                at = {0, at.y + rowHeight};
                size.height += rowHeight;
            }
        }
        return size;
    }();
    const float scale = VTResolutionManager::getFitBackgroundNodeScale();
    tiles->setScale(scale);
    tiles->setContentSize(art * scale);

    const Vec2 margin = TownBuildingRes::mapMargin();
    // The margin comes off both sides: art 3000 points wide with a margin of 200 scrolls over
    // 2600. The bounce limits below equal the margin, so pulling the map past its edge shows more
    // art, not an empty border.
    if (!init(View::size(), Size(art.width * scale - 2 * margin.x, art.height * scale - 2 * margin.y))) return false;
    setDirection(Direction::Both);
    setDeceleration(kDeceleration);
    setBounce(Bounce::Light);
    setSwallowTouch(true);
    setMaxBounceDistanceX(margin.x);
    setMaxBounceDistanceY(margin.y);
    setIsZoomEnabled(true);
    setMinZoomScale(kMinZoom * zoomScale);
    setMaxZoomScale(kMaxZoom * zoomScale);
    setZoomScale(zoomScale);

    // Shifted by the margin so that the container's origin falls inside the art, where the
    // positions from TownBuildingRes count from.
    place(tiles, this, -margin, {anchor::kBottomLeft, kTilesZ});
    createBuildings();
    return true;
}

void TownBuildingLayer::createBuildings() {
    TownData* town = DataManager::currentTownData();
    for (int id : TownData::getBuildingIDs()) addBuilding(town->getBuildingData(id));
    createDecorations();
    if (TownBuildingData* current = town->getCurrentBuildingData()) {
        scrollAndZoomContainerPositionToCenter(TownBuildingRes::getBuildingPosition(current), getZoomScale(), 0);
    }
}

void TownBuildingLayer::addBuilding(TownBuildingData* building) {
    if (!building) return;
    const int id = building->getBuildingID();
    // The configured order is added to the base of a layer: order 35 puts the picture at 20035 and
    // the button at 40035, with the clouds at 30000 between them. This holds while the order stays
    // from 0 to 9999.
    const int z = TownBuildingRes::getBuildingZOrder(id, building->getBuildingLevel());
    createBuildingNode(building);
    if (building->isLocked()) {
        if (TownBuildingLockedNode* clouds = TownBuildingLockedNode::create(building)) {
            lockedNodes_[id] =
                place(clouds, this, TownBuildingRes::getBuildingPosition(building), {anchor::kBottomLeft, kCloudsZ});
        }
    }
    // A building at its top level leaves here without a button or an entry in buildItems_.
    if (building->isMaxLevel()) return;
    auto* button = TownBuildingBuildItem::create(building, [this](MenuItem* sender) { buildingAction(sender); });
    place(button, this, TownBuildingRes::getBuildingBuildPosition(building), {anchor::kBottom, z + kBuildItemZ});
    addMenuItem(button);
    buildItems_[id] = button;
}

void TownBuildingLayer::createDecorations() {
    const Vec2 margin = TownBuildingRes::mapMargin();
    for (const TownExResCfg* decoration : DataConfig::shareInstance()->getTownExResCfgs()) {
        const std::string file = util::Format("TownLayer/Webp/Map/Ex/{0}.webp", decoration->getExResID());
        // Decorations share the z band of the buildings, so their configured order decides whether
        // one stands in front of a building or behind it.
        place(NodeUtil::createBackgroundNode(file, true), this, units(decoration->getPosition()) - margin,
              decoration->getZOrder() + kBuildingZ);
    }
}

TownBuildingNode* TownBuildingLayer::createBuildingNode(TownBuildingData* building) {
    TownBuildingNode* node = TownBuildingNode::create(building, [this](MenuItem* sender) { buildingAction(sender); });
    if (!node) return nullptr;
    const int z = TownBuildingRes::getBuildingZOrder(building->getBuildingID(), building->getBuildingLevel());
    place(node, this, TownBuildingRes::getBuildingPosition(building), z + kBuildingZ);
    addMenuItem(node);
    buildingNodes_[building->getBuildingID()] = node;
    return node;
}

TownBuildingNode* TownBuildingLayer::getBuildingNode(int buildingID) const {
    return lookUp(buildingNodes_, buildingID);
}

TownBuildingBuildItem* TownBuildingLayer::getBuildingBuildItem(int buildingID) const {
    return lookUp(buildItems_, buildingID);
}

TownBuildingLockedNode* TownBuildingLayer::getLockedNode(int buildingID) const {
    return lookUp(lockedNodes_, buildingID);
}

void TownBuildingLayer::showBuildingBuildItems() {
    for (const auto& [id, button] : buildItems_) button->showAction();
}

void TownBuildingLayer::hiddenBuildingBuildItems() {
    for (const auto& [id, button] : buildItems_) button->hiddenAction();
}

void TownBuildingLayer::updateBuildingBuildItems() {
    for (const auto& [id, button] : buildItems_) button->updateItem();
}

bool TownBuildingLayer::isItemHit(const MenuItem& item, const Touch& touch) const {
    return isTownItemHit(item, touch.location());
}

// The upgrade dialog

void TownBuildingLayer::buildingAction(MenuItem* sender) {
    SoundManager::playEffect(SoundEffect::ButtonClick);
    // Buildings and build buttons share this callback, so the sender's type tells where the data
    // comes from; any other sender only plays the click.
    if (auto* node = dynamic_cast<TownBuildingNode*>(sender)) return showTownBuildingAlert(node->getBuildingData());
    if (auto* button = dynamic_cast<TownBuildingBuildItem*>(sender)) showTownBuildingAlert(button->getBuildingData());
}

// The order of the steps matters: placeBubble sets the position that keepWithinWidth then
// corrects, and fitOnScreen measures the result. All three work from the view the map will scroll
// to, so they need not wait for the scroll to end.
void TownBuildingLayer::showTownBuildingAlert(TownBuildingData* building) {
    if (!building) return;
    TownBuildingAlert* alert = TownBuildingAlert::create(building);
    if (!alert) return;
    alert->helpCallback = helpCallback;
    alert->upgradeCallback = [this](TownBuildingData* upgraded, bool major) { didUpgradeBuilding(upgraded, major); };
    alert->rewardCallback = collectRewardCallback;
    alert->didDismissCallback = [this](AlertBoard* closed) {
        const auto* dialog = dynamic_cast<TownBuildingAlert*>(closed);
        if (!dialog || dialog->isMajorUpgrade()) return;
        if (buildingAlertClosedCallback) buildingAlertClosedCallback();
        showBuildingBuildItems();
    };
    alert->showInNode(this, AlertBoard::Animation::Scale);
    // The dialog is a bubble over its building, which scrolls and zooms with the map.
    const Vec2 view = placeBubble(alert, building);
    keepWithinWidth(alert, view);

    hiddenBuildingBuildItems();
    if (buildingAlertShownCallback) buildingAlertShownCallback();
    // The zoom returns to the initial one even if the map had been pinched, because the placement
    // above was computed for that zoom.
    scrollAndZoomContainerPositionToCenter(view, initialZoomScale_, kAlertScrollSeconds);
    fitOnScreen(alert, view);
}

Vec2 TownBuildingLayer::placeBubble(TownBuildingAlert* alert, TownBuildingData* building) const {
    const float height = alert->height();
    const Vec2 over = TownBuildingRes::getBuildingBuildPosition(building) - units(0, kAlertDrop);
    // The first guess centres the view 300 units below the middle of the dialog: for a dialog 800
    // units high, 100 units above its point. viewWithin then moves it only where the dialog would
    // pass the ceiling or the floor.
    const Vec2 overView = viewWithin({over.y, over.y + height}, over + Vec2(0, height / 2 - units(kAlertViewDrop)));
    alert->setAnchorPoint(anchor::kBottom);
    alert->setPosition(over);
    const TownBuildingNode* node = getBuildingNode(building->getBuildingID());
    const float overRoom = roomOnScreen(spanOnScreen({over.y, over.y + height}, overView));
    if (!node || overRoom >= 0) return overView;
    // Near the top of the town the map stops scrolling before a dialog over its building is below the top bar: it
    // hangs below the building instead, its point at the building's foot, with the building in view above it.
    const Rect standing = node->getBoundingBox();
    const Vec2 under(over.x, standing.bottom() - TownBuildingAlert::pointHeight());
    const Span underSpan{under.y - height, standing.top()};
    const Vec2 underView = viewWithin(underSpan, under - Vec2(0, height / 2));
    // Hanging below has to leave strictly more room: -40 against -120 moves the dialog, while
    // equal values keep it above, where it already stands.
    if (roomOnScreen(spanOnScreen(underSpan, underView)) <= overRoom) return overView;
    alert->pointUp();
    alert->setAnchorPoint(anchor::kTop);
    alert->setPosition(under);
    return underView;
}

Vec2 TownBuildingLayer::viewWithin(Span span, Vec2 view) const {
    // The map moves the dialog down from the top bar, or up from the foot of the screen, as far as it can scroll.
    const float zoom = std::min(initialZoomScale_, getMaxZoomScale());
    const Span shown = spanOnScreen(span, view);
    // Raising the view lowers the dialog on screen, and dividing by the zoom turns screen points
    // into map points: 100 points too high at zoom 0.5 raises the view by 200. The top is tested
    // first, so a stretch that passes both limits is fitted to the ceiling.
    if (shown.top > ceiling()) return view + Vec2(0, (shown.top - ceiling()) / zoom);
    if (shown.bottom < floor()) return view - Vec2(0, (floor() - shown.bottom) / zoom);
    return view;
}

TownBuildingLayer::Span TownBuildingLayer::spanOnScreen(Span span, Vec2 view) const {
    const float zoom = std::min(initialZoomScale_, getMaxZoomScale());
    const float lowest = getContentSize().height - getScrollSize().height * zoom;
    // The clamp stops the offset where the map's edges stop scrolling. With a screen of 1000, a
    // map of 2000 and zoom 1, a view at 1800 asks for -1300 and gets -1000, so 1900 on the map
    // shows at 900. The inner min gives 0 for a map shorter than the screen, as std::clamp needs a
    // lower bound no greater than the upper.
    const float offset = std::clamp(getContentSize().height / 2 - view.y * zoom, std::min(lowest, 0.f), 0.f);
    return {offset + span.bottom * zoom, offset + span.top * zoom};
}

void TownBuildingLayer::keepWithinWidth(AlertBoard* alert, Vec2 view) const {
    // Beside the town's edge the map stops scrolling before the dialog is in the middle: it moves in off the edge, and
    // its point moves with it, a little beside the building.
    const float zoom = std::min(initialZoomScale_, getMaxZoomScale());
    const float width = getContentSize().width;
    const float offset =
        std::clamp(width / 2 - view.x * zoom, std::min(width - getScrollSize().width * zoom, 0.f), 0.f);
    const Rect box = alert->getBoundingBox();
    const float left = offset + box.left() * zoom, right = offset + box.right() * zoom;
    // One edge at most is corrected, the left one first. At zoom 0.5, a left edge 30 points off
    // the screen moves the dialog 60 map points to the right.
    const float inwards = left < 0 ? -left : std::min(width - right, 0.f);
    alert->setPositionX(alert->getPosition().x + inwards / zoom);
}

float TownBuildingLayer::ceiling() const {
    return alertCeiling > 0 ? alertCeiling : getContentSize().height;
}

float TownBuildingLayer::floor() {
    return VTResolutionManager::getSafeBottomEdge();
}

float TownBuildingLayer::roomOnScreen(Span shown) const {
    // With a ceiling of 1100 and a floor of 40, a stretch from 100 to 1150 leaves the smaller of
    // -50 and 60, which is -50.
    return std::min(ceiling() - shown.top, shown.bottom - floor());
}

void TownBuildingLayer::fitOnScreen(AlertBoard* alert, Vec2 view) const {
    // On a screen too short for the dialog, where it would still reach past the top bar or the foot of the screen.
    const Rect box = alert->getBoundingBox();
    const Span shown = spanOnScreen({box.bottom(), box.top()}, view);
    const float room = roomOnScreen(shown), needed = shown.top - shown.bottom;
    // Room is negative here, so a dialog 1000 points high with a room of -100 gets the scale 0.9.
    // The second test keeps the scale above 0.
    if (room < 0 && needed + room > 0) alert->setScale((needed + room) / needed);
}

}  // namespace plumvale
