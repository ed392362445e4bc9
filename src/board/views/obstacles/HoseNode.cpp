/*
 * Lays one sprite on each cell of the path and winds the hose in from its far end. The segments
 * stand in path order, the reel first.
 */
#include "board/views/obstacles/HoseNode.h"

#include "engine/action/Actions.h"
#include "ui/layout/Place.h"

namespace plumvale {
namespace {

constexpr int kSegmentZ = 10;
constexpr int kReelZ = 100;

}  // namespace

bool HoseNode::initWithData(ElementData* data) {
    if (!dynamic_cast<HoseData*>(data) || !ElementNode::initWithData(data)) return false;
    const TilePoints& cells = path().getAllTilePoints();
    for (int i = 0; i < std::ssize(cells); ++i) {
        // typeAt reads the shape of the segment before, so the segments must be made from the reel
        // outwards.
        HoseSprite* segment = HoseSprite::create(typeAt(i));
        segments_.emplace_back(place(segment, contentNode_, centerOf(cells[i]), i == 0 ? kReelZ : kSegmentZ));
    }
    return true;
}

void HoseNode::runBreakAction() {
    if (segments_.size() < 2) return;
    segments_.back()->updateHoseType(HoseType::None);
    segments_.back()->run(act::sequence(act::delay(1), act::removeSelf()));
    segments_.pop_back();
    getHoseData()->didBreakHose();
    // Runs forwards because each shape may depend on the one just updated before it. The reel at
    // index 0 keeps its shape.
    for (int i = 1; i < std::ssize(segments_); ++i) segments_[i]->updateHoseType(typeAt(i));
}

HoseType HoseNode::typeAt(int index) const {
    const HoseType previous = index > 0 ? segments_[index - 1]->getType() : HoseType::None;
    return getHoseType(wayAlong(index, index - 1), wayAlong(index, index + 1), previous);
}

}  // namespace plumvale
