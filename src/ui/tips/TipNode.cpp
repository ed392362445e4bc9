/*
 * Builds a bubble from its options and keeps the tip of its arrow on the point that it explains.
 * Creation fixes the body's size, lays out background and arrow by direction, and then adds the
 * text or the rewards. After that, each new position slides the anchor along the arrow's side
 * until the body fits the screen. Showing and hiding scale about that anchor, so the bubble grows
 * out of the arrow's tip and shrinks back into it.
 */
#include "ui/tips/TipNode.h"

#include "ui/Kit.h"
#include "ui/pictures/Scale9SpriteExt.h"
#include "ui/rewards/RewardRow.h"

namespace plumvale {
namespace {

/// Around the content, on both sides together, in units.
constexpr float kPadding = 80;
constexpr float kScreenMargin = units(50);
constexpr LabelStyle kTextStyle = kInfoStyle.inFace(Typeface::Balanced).lineSpaced(inUnits(-2));
constexpr LabelStyle kHeadingStyle{.typeface = Typeface::Balanced, .color = kInfoLabelColor4B, .lineSpacing = -10};

/// The anchor at which a body of that extent, hung on `point`, stays between `low` and `high`.
float anchorWithin(float point, float extent, float low, float high) {
    // A body without extent has nothing to slide, and would divide by zero below.
    if (extent <= 0) return 0.5f;
    // For point 100, extent 400 and low 50, a centred body would start at -100; the anchor (100 -
    // 50) / 400 = 0.125 puts its edge on 50. Tested first, the low edge wins when the body is too
    // long for both.
    if (point - extent / 2 < low) return (point - low) / extent;
    // For point 900, extent 400 and high 1000, the anchor is 1 - 100 / 400 = 0.75, and the far
    // edge lands on 1000.
    if (point + extent / 2 > high) return 1 - (high - point) / extent;
    return 0.5f;
}

}  // namespace

TipNode* TipNode::create(TipOptions options) {
    auto* tip = make<TipNode>(std::move(options));
    return tip->initNode() ? tip : nullptr;
}

TipNode* TipNode::createWithInfo(const std::string& text, Size size, DirectionType direction) {
    return create({.direction = direction, .size = size, .info = text, .fontSize = 70});
}

TipNode* TipNode::createWithRewards(const RewardList& rewards, TipOptions options) {
    auto* tip = make<TipNode>(std::move(options));
    return tip->initNode(rewards) ? tip : nullptr;
}

TipNode* TipNode::createWithRewards(const RewardList& rewards, const std::string& title, DirectionType direction,
                                    int minWidth) {
    return createWithRewards(rewards, TipOptions{.direction = direction,
                                                 .info = title,
                                                 .fontSize = 60,
                                                 .minWidth = minWidth,
                                                 .horizontalEdgeSize = 34,
                                                 .verticalEdgeSize = 34,
                                                 .bgFrameName = "Common/RewardPreviewBg.png",
                                                 .arrowFrameName = "Common/RewardPreviewArrow.png"});
}

// Building

bool TipNode::initNode() {
    setCascadeOpacity(true);
    tipBg_ = Scale9SpriteExt::createStretched(options_.bgFrameName, units(options_.size));
    if (options_.capInsets != Rect()) tipBg_->setCapInsets(options_.capInsets);
    tipBg_->setCascadeOpacity(true);
    tipArrow_ = SpriteExt::create(options_.arrowFrameName);
    layOutBodyAndArrow();

    // The rewards overload has already made its heading by now, and the text must not be made
    // twice.
    if (!infoLabel_ && hasInfo()) {
        const Size room = options_.size - Size(kPadding, kPadding);
        infoLabel_ =
            place(makeText(options_.info, kTextStyle.sized(options_.fontSize).boxed(room.width, room.height)), tipBg_);
    }
    return true;
}

bool TipNode::initNode(const RewardList& rewards) {
    constexpr float kCell = 230;
    // Amounts hang below their icons.
    constexpr float kLift = 15;
    // Six rewards make two even rows of three and more than six go four to a row; below six no row
    // length is given.
    const int perRow = rewards.size() < 6 ? 0 : rewards.size() == 6 ? 3 : 4;
    RewardRow* row = makeRewardRow(rewards, {.step = kCell, .scale = 0.8f, .perRow = perRow});
    const Size content{std::max<float>(inUnits(row->width()), options_.minWidth), inUnits(row->height())};

    float headingHeight = 0;
    if (hasInfo()) {
        // Made before the body, because its height helps to decide the body's size; it is placed
        // once the background exists.
        infoLabel_ = makeText(options_.info, kHeadingStyle.sized(options_.fontSize).boxed(content.width, 160));
        headingHeight = inUnits(infoLabel_->height()) + 20;
    }
    // A row 230 high under a heading of 60 gives 230 + 80 + (60 + 20) = 390 units.
    options_.size = content + Size(kPadding, kPadding + headingHeight);
    // Needs the final size, and creates the background that heading and row are placed on.
    initNode();

    place(infoLabel_, tipBg_, {kMid, kTopEdge - kPadding / 2}, anchor::kTop);
    place(row, tipBg_, {kMid, kPadding / 2 + kLift}, anchor::kBottom);
    return true;
}

void TipNode::layOutBodyAndArrow() {
    struct Side {
        Vec2 anchor;
        float arrowTurn;
    };
    // The anchor lies on the arrow's side, and the turn brings the picture, drawn pointing down,
    // round to it. Any other direction is treated as Down.
    const Side side = options_.direction == DirectionType::Up      ? Side{anchor::kTop, 180}
                      : options_.direction == DirectionType::Left  ? Side{anchor::kLeft, 90}
                      : options_.direction == DirectionType::Right ? Side{anchor::kRight, -90}
                                                                   : Side{anchor::kBottom, 0};
    const float edge = getEdgeSize();
    // The node covers body and arrow together, so the arrow's length is added along its own axis.
    setContentSize(units(options_.size) + (isHorizontal(options_.direction) ? Size(edge, 0) : Size(0, edge)));
    setAnchorPoint(side.anchor);

    // For Down, (0.5, 0) gives (0.5, 1): the body hangs from the top edge and leaves the arrow its
    // room below.
    const Vec2 farSide = Vec2(1, 1) - side.anchor;
    place(tipBg_, this, getContentSize().at(farSide), farSide);
    // Held by its point, the arrow can be turned to any side.
    place(tipArrow_, this, getContentSize().at(side.anchor), anchor::kBottom)->setRotation(side.arrowTurn);
}

// Measures

float TipNode::getWidth() const {
    return units(options_.size.width);
}

float TipNode::getHeight() const {
    return units(options_.size.height);
}

float TipNode::getEdgeSize() const {
    if (isHorizontal(options_.direction)) return units(options_.horizontalEdgeSize);
    return isVertical(options_.direction) ? units(options_.verticalEdgeSize) : 0;
}

// Showing

void TipNode::setPosition(Vec2 position) {
    Node::setPosition(position);
    // Until initNode has made the arrow there is nothing to keep on screen.
    if (tipArrow_) keepOnScreen();
}

void TipNode::keepOnScreen() {
    const auto inParent = [this](Vec2 worldPoint) {
        // The screen's bounds are world points and the position is the parent's, so a tip must
        // have its parent before it is positioned for this to compare like with like.
        return getParent() ? getParent()->toLocal(worldPoint) : worldPoint;
    };
    const Vec2 low = inParent({kScreenMargin, CommonUtil::getSafeBottomEdge() + kScreenMargin});
    const Vec2 high = inParent(
        {View::size().width - kScreenMargin, View::size().height - CommonUtil::getSafeTopEdge() - kScreenMargin});
    // Measured at the scale it will grow to, as the current one may be 0 or still changing.
    const Size shown = getContentSize() * fitScale_;

    Vec2 pivot = getAnchorPoint();
    // Only the axis along the arrow's side may slide; the other would part the arrow from its
    // point.
    if (isVertical(options_.direction)) pivot.x = anchorWithin(getPosition().x, shown.width, low.x, high.x);
    if (isHorizontal(options_.direction)) pivot.y = anchorWithin(getPosition().y, shown.height, low.y, high.y);
    setAnchorPoint(pivot);
    tipArrow_->setPosition(getContentSize().at(pivot));
}

void TipNode::showAction(Vec2 point) {
    isHiding_ = false;
    setPosition(point);
    setScale(0);
    setOpacity(0);
    // Also drops an unfinished hiddenAction, whose last step would remove the node.
    stopAllActions();
    run(act::group(act::backOut(act::scaleTo(0.3f, fitScale_)), act::sineOut(act::fadeIn(0.2f))));
}

void TipNode::hiddenAction() {
    // Marks and tests in one step, so a second call does not restart the exit.
    if (std::exchange(isHiding_, true)) return;
    stopAllActions();
    run(act::sequence(act::sineOut(act::group(act::scaleTo(0.25f, 0), act::fadeOut(0.15f))), act::removeSelf()));
}

}  // namespace plumvale
