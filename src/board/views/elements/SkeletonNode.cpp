/*
 * Puts one skeleton from either catalogue on an element and plays clips on it. `initWithSkeleton`
 * succeeds even without a skeleton, so the methods that play a clip or set a skin test `skeleton_`
 * first.
 */
#include "board/views/elements/SkeletonNode.h"

#include "ui/animation/UISpineLoader.h"
#include "ui/effects/GameAnimationManager.h"
#include "ui/layout/Place.h"

namespace plumvale {
namespace {

Skeleton* createSkeleton(SkeletonFile file) {
    if (const auto* id = std::get_if<UISpineFileID>(&file)) return UISpineLoader::sharedInstance()->getAnimation(*id);
    return GameAnimationManager::getInstance()->createSpineAnimationWithType(std::get<SpineAnimationType>(file));
}

}  // namespace

bool SkeletonNode::initWithSkeleton(ElementData* data, SkeletonFile file, Vec2 offset) {
    if (!ElementNode::initWithData(data)) return false;
    skeleton_ = place(createSkeleton(file), contentNode_, center() + units(offset));
    return true;
}

void SkeletonNode::play(std::string_view clip, bool loops) {
    if (skeleton_) skeleton_->setAnimation(clip, loops);
}

void SkeletonNode::queue(std::string_view clip, bool loops) {
    if (skeleton_) skeleton_->addAnimation(clip, loops);
}

void SkeletonNode::playThenLoop(std::string_view clip, std::string_view idle) {
    // `play` sets the current clip and `queue` appends to it, so the idle starts only after the
    // clip has run once.
    play(clip);
    queue(idle, true);
}

void SkeletonNode::wearColor(const std::array<const char*, kPieceColors.size()>& skins) {
    const ColorValue color = getElementData()->getColorValue();
    // Skins are indexed by distance from Red, so the array must follow the order of the colour
    // values. An element without a piece colour keeps the skin it has.
    if (skeleton_ && isPieceColor(color)) skeleton_->setSkin(skins[toInt(color) - toInt(ColorValue::Red)]);
}

}  // namespace plumvale
