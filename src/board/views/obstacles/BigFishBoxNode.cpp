/*
 * Shows a tank with one fish per unit of its record's capacity. Hits collect as cells in a list
 * until the list is cleared, and its size says how many fish are due. Fish leave from the back of
 * their own list, and each departure lowers the capacity too.
 */
#include "board/views/obstacles/BigFishBoxNode.h"

#include "engine/action/Actions.h"
#include "ui/animation/UISpineLoader.h"
#include "ui/layout/Place.h"

namespace plumvale {
namespace {

/// In the order in which they fill. The fish of a fuller tank share them.
constexpr Vec2 kFishSpots[] = {{170, 185}, {125, 130}, {215, 130}, {260, 185}, {80, 185},
                               {170, 75},  {215, 240}, {125, 240}, {80, 75},   {260, 75}};

UISpineAnimation* placeIdle(UISpineFileID file, Node* parent, Spot spot) {
    UISpineAnimation* animation = place(UISpineLoader::sharedInstance()->getAnimation(file), parent, spot);
    if (animation) animation->setAnimation("Idle", true);
    return animation;
}

}  // namespace

bool BigFishBoxNode::initWithData(ElementData* data) {
    if (!ElementNode::initWithData(data)) return false;
    box_ = placeIdle(UISpineFileID::BigFishBox, contentNode_, kCentered);
    for (int i = 0; i < data->getCapacity(); ++i) {
        // The spots wrap around: with ten of them, the eleventh fish (i = 10) takes 10 % 10 = 0,
        // the first spot again.
        UISpineAnimation* fish =
            placeIdle(UISpineFileID::Fish, contentNode_, units(kFishSpots[i % std::size(kFishSpots)]));
        if (!fish) break;
        fish->setScale(0.7f);
        fish_.emplace_back(fish);
    }
    return true;
}

void BigFishBoxNode::collectAt(int row, int col, float delay) {
    if (getCollectFishCount() >= getElementData()->getCapacity()) return;
    // This has to come before the add, since an empty list is what marks the first hit. Clearing
    // the cells lets the next hit set a delay again.
    if (hitCells_.empty()) setActioningDeleyTime(delay);
    addUniquePoint(hitCells_, {row, col});
}

UISpineAnimation* BigFishBoxNode::getCollectFishAnimation() const {
    return fish_.empty() ? nullptr : fish_.back().get();
}

void BigFishBoxNode::runFlyFishOutAction() {
    if (flyingOut_ || !box_) return;
    // Further calls are ignored for one second, so the clip isn't restarted halfway. The timer
    // runs on the box, which is why the flag is never set without one.
    flyingOut_ = true;
    box_->setAnimation("FlyFishOut", false);
    box_->addAnimation("Idle", true);
    box_->run(act::after(1, [this] { flyingOut_ = false; }));
}

void BigFishBoxNode::didFlyFishOut() {
    if (fish_.empty()) return;
    // This is the fish that getCollectFishAnimation() returns, so fetch it before this call;
    // afterwards that method gives the next one.
    fish_.pop_back();
    getElementData()->setCapacity(getElementData()->getCapacity() - 1);
}

Vec2 BigFishBoxNode::getFishOutPosition() const {
    return contentNode_->toWorld(center() + units(0, 118));
}

void BigFishBoxNode::runDismissAction() {
    if (box_) {
        box_->setTimeScale(1.5f);
        box_->setAnimation("Dismiss", false);
    }
    run(act::sequence(act::delay(1.5f), act::removeSelf()));
}

}  // namespace plumvale
