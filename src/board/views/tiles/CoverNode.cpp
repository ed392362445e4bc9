/*
 * Turns a tile's cover record into the matching view and keeps its sprite in step with the layers
 * left. One table links a cover type to its class and its picture, and both `create` and the frame
 * name look it up through `kindOf`.
 */
#include "board/views/ViewParts.h"
#include "board/views/tiles/CoverKinds.h"
#include "core/text/Format.h"
#include "ui/pictures/ResourceManager.h"

namespace plumvale {
namespace {

// Gives all kinds the same signature, so that they fit the table's function pointer.
template <class Kind>
CoverNode* view(TileCover* cover) {
    return build<Kind>(cover);
}

struct CoverKind {
    CoverType type;
    CoverNode* (*create)(TileCover*);
    /// Filled with the layers that are left.
    const char* frame;
};

// A type without a row here gets no view and an empty frame name. Ice with two layers gives
// "Cover/Ice_2.png"; names without a placeholder ignore the value.
constexpr CoverKind kKinds[] = {
    {CoverType::Ice, view<IceNode>, "Cover/Ice_{0}.png"},
    {CoverType::Carpet, view<CarpetNode>, "Cover/Carpet.png"},
    {CoverType::Water, view<WaterNode>, "Cover/Water.png"},
    {CoverType::Grass, view<GrassNode>, "Cover/Grass_{0}.png"},
    {CoverType::Cloud, view<CloudNode>, "Cover/Cloud_{0}.png"},
};

const CoverKind* kindOf(const TileCover* cover) {
    // A cover that is no longer present has no kind, which is how the frame name becomes empty
    // after the last layer.
    if (!cover || !cover->isPresent()) return nullptr;
    const auto* kind = std::ranges::find(kKinds, cover->getCoverType(), &CoverKind::type);
    return kind == std::end(kKinds) ? nullptr : kind;
}

}  // namespace

CoverNode* CoverNode::create(TileCover* cover) {
    const CoverKind* kind = kindOf(cover);
    return kind ? kind->create(cover) : nullptr;
}

bool CoverNode::init(TileCover* cover) {
    if (!adopt(cover)) return false;
    ResourceManager::loadTextureForKey("Element/Cover");
    updateCoverNode();
    return true;
}

bool CoverNode::adopt(TileCover* cover) {
    if (!cover || !cover->isPresent()) return false;
    cover_ = cover;
    fitTiles();
    return true;
}

// Covers other than clouds ignore what happens beside them.
bool CoverNode::isNearByClearable(MatchingType neighborClearing) const {
    return getCoverType() == CoverType::Cloud &&
           (neighborClearing == MatchingType::Line || neighborClearing == MatchingType::Target);
}

std::string CoverNode::getIconSpriteFrameName() const {
    const CoverKind* kind = kindOf(cover_);
    return kind ? util::Format(kind->frame, getCoverValue()) : std::string();
}

void CoverNode::updateCoverNode() {
    showFrame(iconSprite_, getIconSpriteFrameName(), this);
}

}  // namespace plumvale
