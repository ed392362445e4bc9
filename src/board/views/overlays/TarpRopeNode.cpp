/*
 * Shows one sprite per roped edge of a cell and wears the ropes' records down. A hit changes the
 * record at once, while the picture follows after the record's own delay through `updateNode`. The
 * records are shared with the tarp, and `isClear` releases them when no rope holds and no hit is
 * pending.
 */
#include "board/views/overlays/TarpRopeNode.h"

#include "board/views/ViewParts.h"
#include "board/views/tiles/Track.h"
#include "core/text/Format.h"

namespace plumvale {
namespace {

// Null is accepted because a delayed `updateNode` may run after `isClear` has emptied the list.
std::string frameOf(const TarpRopeData* rope) {
    return rope && rope->getValue() > 0 ? util::Format("Tarp/rope_{0}.png", rope->getValue()) : std::string();
}

}  // namespace

bool TarpRopeNode::init(const Ropes& ropes) {
    if (ropes.empty()) return false;
    ropes_ = ropes;
    // Copied, so that the row and column stay readable after the records are released. The ropes
    // passed in must all belong to one cell.
    cell_ = ropes.back()->getTilePoint();
    setCascadeOpacity(true);
    for (const TarpRopeData* rope : ropes) {
        Retained<Sprite>& sprite = sprites_[rope->getDirection()];
        showFrame(sprite, frameOf(rope), this);
        // The picture is of a rope on the top edge.
        if (sprite) sprite->setRotation(headingOf(rope->getDirection()) - headingOf(TileDirection::Up));
    }
    return true;
}

TarpRopeData* TarpRopeNode::getTarpRopeData(TileDirection edge) const {
    // Takes the first match, so an edge can have no more than one rope.
    const auto rope = std::ranges::find(ropes_, edge, &TarpRopeData::getDirection);
    return rope == ropes_.end() ? nullptr : rope->get();
}

float TarpRopeNode::runBreakAction(TileDirection edge) {
    TarpRopeData* rope = getTarpRopeData(edge);
    if (!rope) return 0;
    if (isClearAll()) {
        rope->clearAll();
    } else {
        rope->reduceValue();
    }
    nowOrAfter(*this, rope->getActioningDeleyTime(), [this, edge] { updateNode(edge); });
    return rope->getActioningDeleyTime() + kElementBaseActionTime;
}

void TarpRopeNode::updateNode(TileDirection edge) {
    if (Retained<Sprite>& sprite = sprites_[edge]) showFrame(sprite, frameOf(getTarpRopeData(edge)), this);
}

bool TarpRopeNode::isClear() {
    // A rope at value 0 still holds while its status is not `None`, which keeps the node alive
    // until the hit is over.
    const auto holds = [](const TarpRopeData* rope) {
        return rope->getValue() > 0 || rope->getStatus() != MatchStatus::None;
    };
    if (std::ranges::any_of(ropes_, holds)) return false;
    ropes_.clear();
    return true;
}

}  // namespace plumvale
