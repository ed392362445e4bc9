#include "ui/widgets/BadgeLettering.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/animation/AnimationPlayer.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "ui/layout/Fitting.h"
#include "ui/layout/NodeInk.h"
#include "ui/layout/PictureFaces.h"

namespace plumvale {
namespace {

/// How far a span must move to lie within another, where it is no longer than that.
float shiftInto(float low, float high, float roomLow, float roomHigh) {
    if (low < roomLow) return roomLow - low;
    if (high > roomHigh) return roomHigh - high;
    return 0;
}

/// The least scale of the lettering, from 1, at which every text among these nodes reads.
float leastScaleOf(const Node& node) {
    float least = 0;
    for (const Node* part : node.ownChildren()) {
        if (!part->isVisible()) continue;
        const auto* text = dynamic_cast<const Label*>(part);
        least = std::max(
            least, text ? leastLegibleFactor(text->getFontSize() * text->getScale(), shownScaleOfParents(*text), 1)
                        : leastScaleOf(*part));
    }
    return least;
}

/// The face that the lettering keeps to, in its picture's points: the picture's own, or, of a badge without a picture
/// of its own, the face of the plate that the badge is set on, as a card's.
std::optional<Rect> faceOf(const Node& picture, Vec2 middle) {
    const bool draws = dynamic_cast<const Sprite*>(&picture) || dynamic_cast<const AnimationPlayer*>(&picture);
    return draws ? faceUnder(picture, middle) : faceBeneath(picture, middle);
}

}  // namespace

bool BadgeLettering::init(Node* picture, Vec2 growsFrom) {
    growsFrom_ = growsFrom;
    setCascadeOpacity(true);
    setContentSize(picture->getContentSize());
    picture->addChild(this);
    return true;
}

void BadgeLettering::onEnter() {
    // Its texts fit themselves again to their own limits at the size that they are shown at, unshrunk by the
    // lettering, which then fits them together.
    setScale(1);
    returnPicture();
    growPicture(1);
    Node::onEnter();
    keepOnFace();
}

void BadgeLettering::keepOnFace() {
    Node* picture = getParent();
    if (!picture) return;
    // From the texts' own sizes and places each time.
    returnPicture();
    growPicture(1);
    setScale(1);
    setPosition(Vec2{});
    const std::optional<Rect> ink = inkOf(*this);
    const std::optional<Rect> face = ink ? faceOf(*picture, ink->center()) : std::nullopt;
    if (!face || ink->size.width <= 0 || ink->size.height <= 0) return;
    const float fit = std::min({1.f, face->size.width / ink->size.width, face->size.height / ink->size.height});
    const float least = leastScaleOf(*this);
    // Shrunk about the middle of its ink, which then moves onto the face.
    const Vec2 middle = ink->center();
    const Size shrunk = ink->size * fit;
    const Vec2 low = middle - Vec2(shrunk.width, shrunk.height) / 2;
    const Vec2 onto(shiftInto(low.x, low.x + shrunk.width, face->left(), face->right()),
                    shiftInto(low.y, low.y + shrunk.height, face->bottom(), face->top()));
    setScale(fit);
    setPosition(middle * (1 - fit) + onto);
    growPicture(std::max(1.f, least / fit));
    keepPictureInRoom();
    if (fitted_) fitted_();
}

void BadgeLettering::keepWithin(const Node& room, float left, float right) {
    room_ = {&room, Rect(left, 0, right - left, 0), true};
    keepOnFace();
}

void BadgeLettering::keepWithin(const Node& room, const Rect& box) {
    room_ = {&room, box, false};
    keepOnFace();
}

void BadgeLettering::keepPictureInRoom() {
    Node* picture = getParent();
    const Node* parent = picture ? picture->getParent() : nullptr;
    if (!room_.holder || !parent) return;
    const Transform toRoom = room_.holder->toWorldTransform().inverse() * parent->toWorldTransform();
    const Rect box = toRoom.applyToRect(picture->getBoundingBox());
    const Rect& room = room_.box;
    const Vec2 shift(shiftInto(box.left(), box.right(), room.left(), room.right()),
                     room_.isAcrossOnly ? 0 : shiftInto(box.bottom(), box.top(), room.bottom(), room.top()));
    if (shift == Vec2()) return;
    const Vec2 by = toRoom.inverse().apply(toRoom.apply(picture->getPosition()) + shift) - picture->getPosition();
    picture->setPosition(picture->getPosition() + by);
    keptIn_ += by;
}

Transform BadgeLettering::pictureAtOwnSize() const {
    const Node* picture = getParent();
    if (!picture) return toWorldTransform();
    // It grew about a point of its own that stayed where it was, and then moved across.
    const float shrink = 1 / growth_;
    const Vec2 from = picture->getContentSize().at(growsFrom_);
    const Transform ungrown{{shrink, 0}, {0, shrink}, from * (1 - shrink)};
    const Transform movedBack{{1, 0}, {0, 1}, -keptIn_};
    const Node* parent = picture->getParent();
    const Transform parentToWorld = parent ? parent->toWorldTransform() : Transform{};
    return parentToWorld * movedBack * picture->toParentTransform() * ungrown;
}

void BadgeLettering::movePicture(Vec2 by) {
    Node* picture = getParent();
    if (!picture) return;
    picture->setPosition(picture->getPosition() + by);
    keptIn_ += by;
}

Rect BadgeLettering::pictureBoxIn(const Node& space) const {
    const Node* picture = getParent();
    if (!picture) return {};
    return (space.toWorldTransform().inverse() * picture->toWorldTransform())
        .applyToRect(Rect({}, picture->getContentSize()));
}

Rect BadgeLettering::ownPictureBoxIn(const Node& space) const {
    const Node* picture = getParent();
    if (!picture) return {};
    return (space.toWorldTransform().inverse() * pictureAtOwnSize()).applyToRect(Rect({}, picture->getContentSize()));
}

void BadgeLettering::returnPicture() {
    if (Node* picture = getParent()) picture->setPosition(picture->getPosition() - std::exchange(keptIn_, Vec2()));
}

void BadgeLettering::growPicture(float growth) {
    Node* picture = getParent();
    if (!picture || growth == growth_) return;
    // The point that it grows from stays where it is.
    const Vec2 scale(picture->getScaleX(), picture->getScaleY());
    const Vec2 grown = scale * (growth / growth_);
    const Size size = picture->getContentSize();
    const Vec2 fromAnchor((growsFrom_.x - picture->getAnchorPoint().x) * size.width,
                          (growsFrom_.y - picture->getAnchorPoint().y) * size.height);
    picture->setScale(grown);
    picture->setPosition(picture->getPosition() +
                         Vec2(fromAnchor.x * (scale.x - grown.x), fromAnchor.y * (scale.y - grown.y)));
    growth_ = growth;
}

}  // namespace plumvale
