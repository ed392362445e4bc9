/*
 * Lays out a platter of peaches and gives them up as its cells are hit. Hits are gathered in
 * hitCells_ by collectPearlAt, then getCollectPearls turns them into peaches and clears them.
 * pearlCount_ is the number left and also marks where the next peach is taken.
 */
#include "board/views/obstacles/PeachPlatterNode.h"

#include "board/views/ViewParts.h"
#include "engine/action/Actions.h"
#include "ui/pictures/ResourceManager.h"
#include "ui/pictures/SpriteExt.h"

namespace plumvale {
namespace {

struct PeachSeat {
    Vec2 position;
    float rotation;
};

/// Back to front, which is also the order in which they leave.
constexpr PeachSeat kSeats[] = {{{85, 270}, 0},    {{260, 270}, 7},   {{170, 247}, -20},   {{85, 196}, -7.5f},
                                {{256, 196}, -12}, {{170, 150}, -12}, {{245, 100}, -7.6f}, {{85, 100}, 7.5f}};

}  // namespace

bool PeachPlatterNode::initWithData(ElementData* data) {
    if (!ElementNode::initWithData(data)) return false;
    ResourceManager::loadTextureForKey("Element/PeachPlatter");
    place("PeachPlatter/platter_1.png", this);
    for (const PeachSeat& seat : kSeats) {
        // Inserting at the front reverses the seats: the first seat ends at index 7 and the last
        // at index 0. Counting down from 8 therefore empties the platter from the back.
        peaches_.insert(peaches_.begin(),
                        placeTurned("PeachPlatter/peach.png", this, units(seat.position), seat.rotation));
    }
    leaves_ = {place("PeachPlatter/platter_3.png", this), place("PeachPlatter/platter_4.png", this)};
    pearlCount_ = static_cast<int>(peaches_.size());
    return true;
}

void PeachPlatterNode::collectPearlAt(int row, int col, float delay) {
    // Later hits of the same batch leave the delay alone, and a cell that is hit again is not
    // counted twice.
    if (hitCells_.empty()) setActioningDeleyTime(delay);
    addUniquePoint(hitCells_, {row, col});
}

PeachPlatterNode::Peaches PeachPlatterNode::getCollectPearls() {
    Peaches taken;
    for (int hit = 0; hit < getCollectCount(); ++hit) {
        const int index = --pearlCount_;
        if (index < 0 || index >= std::ssize(peaches_)) continue;
        if (peaches_[index]) taken.push_back(std::move(peaches_[index]));
        // The last two peaches, at index 1 and then 0, each take the leaf of the same index with
        // them.
        if (index < std::ssize(leaves_)) discard(leaves_[index]);
    }
    // Only after the loop, which counts by these cells. Once they are gone, the next hit sets a
    // new delay.
    hitCells_.clear();
    return taken;
}

float PeachPlatterNode::runCollectPearlAction() {
    float delay = getActioningDeleyTime();
    for (Sprite* peach : getCollectPearls()) {
        // The peaches go one after another: with an actioning delay of 0.2, two of them start to
        // fade at 0.3 and 0.4.
        delay += 0.1f;
        peach->run(act::sequence(act::delay(delay), act::fadeOut(kElementBaseActionTime), act::removeSelf()));
    }
    return delay + kElementBaseActionTime;
}

}  // namespace plumvale
