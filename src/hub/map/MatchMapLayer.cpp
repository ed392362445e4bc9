/*
 * Lays out one section as a map that scrolls and zooms: the picture tiles, a stone for each level
 * that has one, the portals, the player's marker and, in the last section, clouds and a sign. The
 * art comes first, because its size and margin fix the scrolling area. The stones come next and
 * are recorded by level number; the marker, the sign, the centring and the unlock animation all
 * look them up there. Configured positions are measured on the art, so the margin is taken off to
 * place them in the scrolling area. Taps leave through the level and portal callbacks.
 */
#include "hub/map/MatchMapLayer.h"

#include "app/DataManager.h"
#include "app/GameConstants.h"
#include "app/config/DataConfig.h"
#include "app/user/UserData.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/TextureCache.h"
#include "hub/map/LevelMenuItem.h"
#include "hub/map/PortalMenuItem.h"
#include "hub/map/ProfileNode.h"
#include "level/Level.h"
#include "level/config/SectionCfg.h"
#include "ui-lib/resolution/VTResolutionManager.h"
#include "ui-lib/scroll/VTScrollMenu.h"
#include "ui/Kit.h"
#include "ui/pictures/LocalizationSprite.h"

namespace plumvale {
namespace {

/// The art of every section is shown this wide, whatever its pictures measure.
constexpr float kArtWidth = 4974;
constexpr float kDeceleration = 0.92f;
/// A level that its section's position file forgets still gets a stone, in points.
constexpr Vec2 kUnplacedLevel{400, 400};
/// Above a stone, in units; higher still over one with stars, which stand on its top.
constexpr float kProfileHeight = 215, kProfileStarsHeight = 60;
constexpr float kProfileWalkSeconds = 0.5f;
/// Beyond the furthest stone of a map without pictures, in units.
constexpr float kBareMapRoom = 400;

// The clouds take one value each, from 100 to 123, so that range must stay below the sign's 200.
enum ZOrder { kArtZ = 1, kLevelMenuZ = 2, kCloudZ = 100, kComingSoonZ = 200, kProfileZ = 300 };
/// Inside the level menu.
constexpr int kPortalZ = 0;

constexpr int kCloudRows = 3, kCloudsPerRow = 8;
constexpr float kCloudStep = 0.7f, kCloudRowShift = 0.3f, kCloudRowStep = 0.6f;
/// The last section reaches into the clouds; in points.
constexpr float kLastSectionRise = 200;
constexpr float kCloudsHeight = 200, kComingSoonDepth = 500;

/// How far the art reaches past the scrolling area, in points: the first section has a wider frame.
Vec2 marginOf(int sectionID) {
    // Without a margin the scrolling area is as large as the art, and the bounce distances are
    // zero.
    if (sectionID == 0) return {};
    return sectionID == 1 ? Vec2{88, 10} : Vec2{50, 10};
}

UserData* user() {
    return DataManager::currentUser();
}

}  // namespace

MatchMapLayer* MatchMapLayer::create(int sectionID, float zoomScale) {
    auto* layer = make<MatchMapLayer>(sectionID, zoomScale);
    return layer->initLayer() ? layer : nullptr;
}

// The section may be null after this; initLayer checks it, and create then returns null.
MatchMapLayer::MatchMapLayer(int sectionID, float zoomScale)
    : section_(DataConfig::shareInstance()->getSectionCfg(sectionID)), zoomScale_(zoomScale) {}

MatchMapLayer::~MatchMapLayer() = default;

bool MatchMapLayer::initLayer() {
    if (!section_) return false;
    const Size window = View::size();
    const Art art = layOutTiles();
    const int sectionID = section_->getSectionID();
    const bool isLast = sectionID == kMaxScctionID;
    // The margin is cut from both sides. Art of 1000 by 2000 points with a margin of 50 and 10
    // gives an area of 900 by 1980, or 900 by 2180 in the last section.
    const Size scrollSize{art.size.width - 2 * art.margin.x,
                          art.size.height - 2 * art.margin.y + (isLast ? kLastSectionRise : 0)};

    if (!init(window, scrollSize)) return false;
    setDirection(Direction::Both);
    setDeceleration(kDeceleration);
    setBounce(Bounce::Light);
    setSwallowTouch(true);
    // The art reaches past the area by just this margin on the left and right, so a pull to the
    // side uncovers art and no empty edge.
    setMaxBounceDistanceX(art.margin.x);
    setMaxBounceDistanceY(art.margin.y);
    setIsZoomEnabled(true);
    // The first term keeps the zoomed map at least as tall as the window. With a window 1000 high,
    // an area 2500 high and a scale of 1.2, the terms are 0.4, 0.6 and 0.5, so the limit is 0.6.
    // With an area only 1000 high it is 1.
    setMinZoomScale(std::max(window.height / scrollSize.height, std::max(zoomScale_ * 0.5f, 0.5f)));
    setMaxZoomScale(zoomScale_ * 1.5f);
    setZoomScale(zoomScale_);

    Node* frame = Node::create();
    frame->setContentSize(scrollSize);
    // Moves the art down and left, so that the area's origin falls inside the picture.
    art.holder->setPosition(-art.margin);
    frame->addChild(art.holder);
    addChild(frame, kArtZ);

    levelMenu_ = VTScrollMenu::create();
    // With its corner at the area's origin, the menu shares the area's coordinates. That is why a
    // stone's position can be used directly for the marker and for centring.
    levelMenu_->setAnchorPoint(anchor::kBottomLeft);
    levelMenu_->setPosition({});
    addChild(levelMenu_, kLevelMenuZ);

    // The stones must exist before the marker and the sign are added, since both ask for a stone
    // by its level number.
    addLevelButtons(art.margin);
    addProfileMarker();
    if (sectionID != 1) {
        previousPortal_ =
            addPortal(sectionID - 1, DataConfig::shareInstance()->getPrePortalPosition(sectionID) - art.margin);
    }
    if (!isLast) {
        nextPortal_ =
            addPortal(sectionID + 1, DataConfig::shareInstance()->getNextPortalPosition(sectionID) - art.margin);
    }
    if (isLast) addComingSoon();
    return true;
}

// The pictures are counted from 1. Section 3 with a map size of 2 gives
// "Map/Section_3/map_3_1.webp" and "Map/Section_3/map_3_2.webp". The screen that hosts the map
// uses this list to load the tiles ahead of the layout.
std::vector<std::string> MatchMapLayer::tileFiles(const SectionCfg& section) {
    const int id = section.getSectionID();
    std::vector<std::string> files;
    for (int index = 1; index <= section.getMapSize(); ++index)
        files.push_back(formatText("Map/Section_%d/map_%d_%d.webp", id, id, index));
    return files;
}

void MatchMapLayer::loadTile(const std::string& file) {
    // The landscape has no holes: without an alpha channel it takes less memory, and half again on a poor device.
    const ScopedPixelFormat opaque(VTResolutionManager::sharedInstance()->isPoorDevice() ? PixelFormat::Rgb565
                                                                                         : PixelFormat::Rgb888);
    ResourceManager::loadWebpTextureFile(file);
    TextureCache::load(file);
}

// Four tiles of 100 by 80 land at (0, 0), (100, 0), (0, 80) and (100, 80), for a size of 200 by
// 160. The width is the sum of the first two tiles, and the height grows with the left tile of
// each row, so a last row with a single tile still counts.
MatchMapLayer::Art MatchMapLayer::layOutTiles() const {
    Node* holder = Node::create();
    Size size;
    Vec2 cursor;
    int index = 0;
    // Two columns, filled left to right and bottom to top.
    for (const std::string& file : tileFiles(*section_)) {
        loadTile(file);
        SpriteExt* tile = SpriteExt::create(file);
        tile->setAnchorPoint(anchor::kBottomLeft);
        tile->setPosition(cursor);
        holder->addChild(tile);
        if (index < 2) size.width += tile->width();
        if (index % 2 == 0) size.height += tile->height();
        cursor.x += tile->width();
        if (index % 2 == 1) cursor = {0, size.height};
        ++index;
    }
    // A section without pictures still shows its stones, on a bare map just large enough for them.
    const float scale = size.width > 0 ? units(kArtWidth) / size.width : 1;
    // Runs after the scale is chosen, so a bare map keeps a scale of 1 and its size stays in
    // points.
    if (size.width <= 0) size = reachOfStones();
    holder->setContentSize(size * scale);
    holder->setScale(scale);
    return {holder, size * scale, marginOf(section_->getSectionID())};
}

// Starts from the window's size, so the result is never smaller than the window. Each stone and
// the next portal then push it outwards as needed.
Size MatchMapLayer::reachOfStones() const {
    DataConfig* config = DataConfig::shareInstance();
    Size reach = View::size();
    const auto include = [&reach](Vec2 point) {
        reach = {std::max(reach.width, point.x + units(kBareMapRoom)),
                 std::max(reach.height, point.y + units(kBareMapRoom))};
    };
    for (int id = section_->getStartLevelID(); id <= section_->getEndLevelID(); ++id)
        include(config->getLevelPosition(id));
    include(config->getNextPortalPosition(section_->getSectionID()));
    return reach;
}

void MatchMapLayer::addLevelButtons(Vec2 margin) {
    const int current = user()->getCurrentLevelID();
    for (int id = section_->getStartLevelID(); id <= section_->getEndLevelID(); ++id) {
        LevelMenuItem* button = LevelMenuItem::createWithLevel(user()->getLevelWithID(id));
        // A level without a stone is left out of levelButtons_ too, which is why lookups by level
        // number have to expect null.
        if (!button) continue;
        Vec2 position = DataConfig::shareInstance()->getLevelPosition(id);
        // A zero position stands for a level that has none. The margin comes off the fallback as
        // well, so with a margin of 50 and 10 the stone stands at 350, 390.
        if (position == Vec2()) position = kUnplacedLevel;
        button->setPosition(position - margin);
        button->setCallback([this](MenuItem* sender) { levelMenuItemAction(sender); });
        // With the player at level 12, stone 12 can be pressed and stone 13 cannot.
        button->setEnabled(id <= current);
        levelMenu_->addChild(button, button->getMenuItemZOrder());
        levelButtons_[id] = button;
    }
}

void MatchMapLayer::addProfileMarker() {
    // A level about to be unlocked is walked to from the one before it.
    const int pending = user()->getUnlockLevelID();
    // A pending level 13 puts the marker on 12, ready to walk; with nothing pending it stands on
    // the current level.
    const int current = pending > 0 ? pending - 1 : user()->getCurrentLevelID();
    LevelMenuItem* button = getLevelMenuItem(current);
    // The marker's stone may belong to another section. In that case profileNode_ stays null, and
    // unlockLevelAction tests for it.
    if (!button) return;
    button->showCurrentLevelEffect();
    profileNode_ = ProfileNode::create(0, 0);
    profileNode_->setAnchorPoint(anchor::kCenter);
    profileNode_->setPosition(getProfilePosition(current));
    addChild(profileNode_, kProfileZ);
    profileNode_->runAwaitAction();
}

PortalMenuItem* MatchMapLayer::addPortal(int sectionID, Vec2 position) {
    PortalMenuItem* portal = PortalMenuItem::create(sectionID);
    portal->setPosition(position);
    portal->setCallback([this](MenuItem* sender) { portalMenuItemAction(sender); });
    // Portals share the stones' menu, so they scroll with them and are switched on and off
    // together with them.
    levelMenu_->addChild(portal, kPortalZ);
    return portal;
}

void MatchMapLayer::addComingSoon() {
    const float fit = VTResolutionManager::getFitBackgroundNodeScale();
    const Size area = getScrollSize();
    for (int i = 0; i < kCloudRows * kCloudsPerRow; ++i) {
        SpriteExt* cloud = SpriteExt::create("Map/ComingSoon/cloud.webp");
        const int row = i / kCloudsPerRow;
        const float step = fit * cloud->width();
        // Clouds overlap, each 0.7 of a width after the last, and the middle row is shifted left
        // by 0.3. For a width of 100, the first row starts at 0, 70, 140 and the middle row at
        // -30, 40, 110.
        const float x =
            step * static_cast<float>(i % kCloudsPerRow) * kCloudStep - (row == 1 ? step * kCloudRowShift : 0);
        // The first row stands 200 units above the area's top, and each later row 0.6 of a cloud's
        // height lower.
        const float y =
            area.height + units(kCloudsHeight) - fit * static_cast<float>(row) * cloud->height() * kCloudRowStep;
        cloud->setPosition(x, y);
        cloud->setScale(fit);
        addChild(cloud, kCloudZ + i);
    }

    LocalizationSprite* sign = LocalizationSprite::create("Map/ComingSoon/ComingSoon.webp");
    // Without a picture for the sign, the clouds stay and only the sign is left out.
    if (!sign) return;
    float x = area.width * 0.5f;
    if (const LevelMenuItem* last = getLevelMenuItem(kMaxLevelID)) {
        // Half a window plus the bounce distance keeps the sign away from the sides. The inner max
        // keeps the clamp's bounds in order on a narrow map, as std::clamp requires: with an edge
        // of 550 and a width of 900 the upper bound would be 350, so 550 is used for both.
        const float edge = getMaxBounceDistanceX() + View::size().width / 2;
        x = std::clamp(last->getPosition().x, edge, std::max(edge, area.width - edge));
    }
    sign->setPosition(x, area.height - units(kComingSoonDepth));
    sign->setScale(fit);
    addChild(sign, kComingSoonZ);
}

void MatchMapLayer::setEnabled(bool enabled) {
    setTouchEnabled(enabled);
    // The menu is null until initLayer has made it, so a call before that changes only the map's
    // own touches.
    if (!levelMenu_) return;
    if (enabled) {
        levelMenu_->enableTouch();
    } else {
        levelMenu_->disableTouch();
    }
}

void MatchMapLayer::scrollLayerToCenter(int levelID) {
    if (const LevelMenuItem* button = getLevelMenuItem(levelID)) {
        // Keeps the present zoom. A level without a stone here leaves the map where it is.
        scrollAndZoomContainerPositionToCenter(button->getPosition(), getZoomScale(), 0);
    }
}

LevelMenuItem* MatchMapLayer::getLevelMenuItem(int levelID) const {
    const auto found = levelButtons_.find(levelID);
    return found == levelButtons_.end() ? nullptr : found->second.get();
}

// The marker stands 215 units above a stone without stars and 275 above one with stars. The zero
// result for a missing stone is no real place, so callers check for the stone first.
Vec2 MatchMapLayer::getProfilePosition(int levelID) const {
    const LevelMenuItem* button = getLevelMenuItem(levelID);
    if (!button) return {};
    const bool hasStars = button->getLevel()->getHighestStar() > 0;
    return button->getPosition() + units(0, kProfileHeight + (hasStars ? kProfileStarsHeight : 0));
}

void MatchMapLayer::unlockLevelAction(int levelID) {
    // For the first level of a section the previous stone is not on this map, and there is no
    // effect to hide.
    if (LevelMenuItem* previous = getLevelMenuItem(levelID - 1)) previous->hiddenCurrentLevelEffect();
    LevelMenuItem* button = getLevelMenuItem(levelID);
    if (!button) return;
    button->runUnlockAction();
    SoundManager::playEffect(SoundEffect::UnlockLevel);
    if (!profileNode_) return;
    // Ends the waiting animation before the walk, so that the two do not move the marker at once;
    // the last step of the sequence starts it again at the new stone.
    profileNode_->stopAllActions();
    profileNode_->run(act::sequence(act::sineIn(act::moveTo(kProfileWalkSeconds, getProfilePosition(levelID))),
                                    act::call([this] { profileNode_->runAwaitAction(); })));
}

void MatchMapLayer::levelMenuItemAction(MenuItem* sender) {
    SoundManager::playEffect(SoundEffect::ButtonClick);
    auto* button = dynamic_cast<LevelMenuItem*>(sender);
    // The level comes from the stone itself, so one handler serves every stone. The click sounds
    // even when no callback is set.
    if (button && levelCallback) levelCallback(button->getLevel());
}

void MatchMapLayer::portalMenuItemAction(MenuItem* sender) {
    SoundManager::playEffect(SoundEffect::ButtonClick);
    auto* portal = dynamic_cast<PortalMenuItem*>(sender);
    if (portal && portalCallback) portalCallback(portal->getSectionID());
}

}  // namespace plumvale
