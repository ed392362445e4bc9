/*
 * Draws the markers of a tile: the generator of an entrance, portals with their sparks, and the
 * arrows of an exit. The `add` methods of `TileMarker` put one feature each on the node, and the
 * `init` methods call them after `initMarker` has taken the cell and gravity. `TileFeatureNode`
 * gathers whatever one tile has on a single node, while the other classes show one feature each.
 */
#include "board/views/markers/TileMarkers.h"

#include "engine/action/Actions.h"
#include "level/config/TileDataCfg.h"
#include "level/tiles/TileGenerator.h"
#include "ui-lib/resolution/VTResolutionManager.h"
#include "ui/effects/GameAnimationManager.h"
#include "ui/effects/GameParticleManager.h"
#include "ui/layout/Place.h"
#include "ui/pictures/SpriteExt.h"

namespace plumvale {
namespace {

struct PortalLook {
    /// The edge of the cell that it is on, as an anchor.
    Vec2 edge;
    GameAnimationType armature;
    const char* movement;
    GameParticleType sparks;

    // From the centre towards the edge, doubled so that half a cell becomes a length of 1: for the
    // top, (0.5, 1) - (0.5, 0.5) gives (0, 1).
    Vec2 outwards() const { return (edge - anchor::kCenter) * 2; }
};

PortalLook lookOf(PortalType type) {
    if (type == PortalType::Exit) {
        return {anchor::kTop, GameAnimationType::PortalExit, "Effect_PortalExit", GameParticleType::PortalExit};
    }
    return {anchor::kBottom, GameAnimationType::PortalEnter, "Effect_PortalEnter", GameParticleType::PortalEnter};
}

// Null and hidden generators both give an empty list, for which no machine is made. `auto` lets
// the two generator classes share this.
GeneratorTypes shownTypes(const auto* generator) {
    return generator && generator->isVisible() ? generator->getGeneratorTypes() : GeneratorTypes();
}

}  // namespace

void TileMarker::runGeneratorSpawnAction() {
    if (generator_) generator_->runSpawnAction();
}

void TileMarker::addGenerator(const GeneratorTypes& types) {
    generator_ = place(TileGeneratorNode::create(types), this, {kMid, kTopEdge}, anchor::kBottom);
}

void TileMarker::addPortal(PortalType type) {
    constexpr float kOverhang = 12;
    const PortalLook look = lookOf(type);
    Armature* portal = GameAnimationManager::getInstance()->createArmatureWithType(look.armature, false);
    if (!portal) return;
    // Anchored by the same edge that it sits on, the portal sticks out of the cell by `kOverhang`.
    place(portal, this, getContentSize().at(look.edge) + look.outwards() * kOverhang, look.edge);
    portal->play(look.movement, true);
}

// Two arrows take turns in a lane. One moves from 0.75 to 0.25 of its height and fades out while
// the other comes from 1.25 to 0.75 and fades in. They swap roles after 0.75 s, so a loop lasts
// 1.5 s. The jump back to 1.25 follows the fade, when the arrow cannot be seen.
void TileMarker::addExitArrows() {
    constexpr float kLegTime = 0.75f;
    constexpr float kBelowEdge = 10;
    Node* lane = place(makeGroup(inUnits(width()), 100), this, Vec2(width() / 2, -kBelowEdge));
    const auto at = [lane](float share) { return lane->getContentSize().at({0.5f, share}); };
    const auto comeIn = [&] { return act::group(act::moveTo(kLegTime, at(0.75f)), act::fadeTo(kLegTime, 200)); };
    const auto goOut = [&] {
        return act::sequence(act::group(act::moveTo(kLegTime, at(0.25f)), act::fadeOut(kLegTime)),
                             act::place(at(1.25f)));
    };

    place("Item/tileExit.png", lane, at(0.75f))->run(act::forever(act::sequence(goOut(), comeIn())));
    Node* second = place("Item/tileExit.png", lane, at(1.25f));
    // Its loop begins with the fade in, which starts from the present opacity.
    second->setOpacity(0);
    second->run(act::forever(act::sequence(comeIn(), goOut())));
}

bool TileEnterNode::init(int row, int col, GravityType gravity, const GeneratorTypes& types) {
    if (types.empty()) return false;
    initMarker(row, col, gravity);
    addGenerator(types);
    return true;
}

bool TileExitNode::init(int row, int col, GravityType gravity) {
    initMarker(row, col, gravity);
    addExitArrows();
    return true;
}

bool PortalNode::init(int row, int col, GravityType gravity, PortalType type) {
    type_ = type;
    initMarker(row, col, gravity);
    addPortal(type);
    return true;
}

bool PortalParticle::init(int row, int col, GravityType gravity, PortalType type) {
    type_ = type;
    initMarker(row, col, gravity);
    // A poor device gets the marker without sparks, which still counts as success. `sparks_` then
    // stays null, and `dismissParticle` allows for that.
    if (VTResolutionManager::sharedInstance()->isPoorDevice()) return true;

    const PortalLook look = lookOf(type);
    sparks_ = place(GameParticleManager::getInstance()->createParticleWithType(look.sparks), this,
                    center() + look.outwards() * units(55));
    if (sparks_) sparks_->setParticlePositions(ParticlePositions::Attached);
    return true;
}

void PortalParticle::dismissParticle() {
    if (sparks_) sparks_->stopEmitting();
}

TileFeatureNode* TileFeatureNode::create(const TileDataCfg* tile, const TileGenerator* generator) {
    return build<TileFeatureNode>(tile, shownTypes(generator));
}

TileFeatureNode* TileFeatureNode::create(const TileDataCfg* tile, const TileGeneratorCfg* generator) {
    return build<TileFeatureNode>(tile, shownTypes(generator));
}

bool TileFeatureNode::init(const TileDataCfg* tile, const GeneratorTypes& types) {
    if (!tile) return false;
    initMarker(tile->getRow(), tile->getCol(), tile->getGravityType());
    addGenerator(types);
    // Pieces enter the tile where they exit from a portal, and the other way round.
    if (tile->getEnterPortalData()) addPortal(PortalType::Exit);
    if (tile->getExitPortalData()) addPortal(PortalType::Enter);
    if (tile->getTileType() == TileType::Exit) addExitArrows();
    // A tile with no generator, portal or exit has nothing to show and fails here. Counting
    // children also covers a portal whose armature could not be made.
    return !ownChildren().empty();
}

}  // namespace plumvale
