#include "game/guide/GuideLayer.h"

#include "engine/graphics/ClipNodes.h"
#include "engine/graphics/ColorLayer.h"
#include "engine/graphics/ShapeNode.h"
#include "game/guide/GuidePointers.h"
#include "game/guide/MaskOutline.h"
#include "ui-lib/resolution/VTResolutionManager.h"
#include "ui/Kit.h"
#include "ui/layout/GridNode.h"
#include "ui/layout/InkBox.h"
#include "ui/layout/PlateFit.h"
#include "ui/layout/Reparent.h"
#include "ui/pictures/DashLine.h"
#include "ui/pictures/Scale9SpriteExt.h"

namespace plumvale {
namespace {

enum ZOrder { kShadowZOrder = 1, kMenuZOrder, kBubbleZOrder, kHandZOrder, kArrowZOrder };

constexpr int kShadowOpacity = 165;
constexpr float kShadowFadeSeconds = 0.5f;
constexpr float kBubbleFadeSeconds = 0.4f;
/// From what the arrow points at to its middle.
constexpr Vec2 kArrowOffset = units(0, 180);
bool isEmpty(const Rect& box) {
    return box.size.width <= 0 || box.size.height <= 0;
}

constexpr LabelStyle kSkipStyle{.size = {65, {{lang::Cjk | lang::Vi, 60}, {lang::Th, 80}}}, .fitWidth = 360};
constexpr std::string_view kSkipPlate = "GuideNode/skipBg.png";
/// Beside the row and over and under its words' ink on its plate's face, in units.
constexpr Size kSkipMargin{20, 6};

}  // namespace

bool GuideLayer::init(int levelID) {
    guideData_ = GuideData::createWithID(levelID);
    if (!guideData_ || !getGuideStep()) return false;

    createShadow();
    menu_ = place(Menu::create(), this, {0, 0}, {anchor::kBottomLeft, kMenuZOrder});
    createSkipMenuItem();

    bubble_ = place(make<GuideInfoNode>(), this, Vec2(center().x, getGuideStep()->getGuidePositionY()), kBubbleZOrder);
    bubble_->setOpacity(0);
    bubble_->run(
        act::sequence(act::sineIn(act::fadeIn(kBubbleFadeSeconds)), act::after(0.1f, [this] { showCurrentStep(); })));
    enableTouch();
    return true;
}

void GuideLayer::createShadow() {
    holes_ = ShapeNode::create();
    StencilClip* clip = StencilClip::create(holes_);
    clip->setInverted(true);
    addChild(clip, kShadowZOrder);
    shadow_ = ColorLayer::create(color::kBlack.withAlpha(0));
    clip->addChild(shadow_);
    shadow_->run(act::fadeTo(kShadowFadeSeconds, kShadowOpacity));
}

void GuideLayer::createSkipMenuItem() {
    LabelExt* label = makeLabel("Guide.Skip", kSkipStyle);
    Node* row = GridNode::createWithNodes(units(15), {label, SpriteExt::create("GuideNode/skipIcon.png")});
    // On a plate of its own, since where the board leaves it no room under the top bar, as on a tablet, it stands over
    // the bar's scalloped edge. Its face holds the row's width and the words' ink, a Thai tone mark included.
    auto* plate = Scale9SpriteExt::createStretched(kSkipPlate, {});
    const float inkHeight = glyphsInkBox(*label).value_or(label->getBoundingBox()).size.height;
    plate->setPreferredSize(
        plateSizeFor(*plate, plate->getContentSize(), Size(row->width(), inkHeight) + units(kSkipMargin * 2)));
    place(row, plate);
    // The words' ink, rather than their line, stands in the middle, level with the icon.
    centreInkBetween(*label, row->height() / 2, row->height() / 2);
    skipRow_ = plate;
    skipMenuItem_ = MenuItemSpriteExt::create(skipRow_, withClick([this] { endGuide(); }), row->getContentSize() * 2);
    skipPosition_ =
        Vec2(width() - units(50) - skipRow_->width() / 2, height() - units(500) - CommonUtil::getSafeTopEdge());
    place(skipMenuItem_, menu_, skipPosition_);
    skipMenuItem_->setVisible(false);
}

// ---- From step to step

void GuideLayer::showCurrentStep() {
    const GuideStepCfg& step = *getGuideStep();
    cleanMask();
    setStepVisible(true);
    // Where the step before moved the text aside, this one starts from the middle again.
    bubble_->setPosition(center().x, step.getGuidePositionY());
    bubble_->updateContent(step.getGuideContentKey(), true);
    cutHoles(step);
    showPointers(step);
    liftNodes(step);
    keepBubbleClear(step);

    if (!step.getTouchTilePoints().empty()) {
        waiting_ = Waiting::ForSwap;
    } else {
        waiting_ = step.getBoosterType() == BoosterType::None ? Waiting::ForTap : Waiting::ForBooster;
    }
}

void GuideLayer::showNextStep() {
    if (!guideData_->nextStep()) return endGuide();
    showCurrentStep();
}

void GuideLayer::showNextStepAtRest(Arrow arrow) {
    if (!guideData_->nextStep()) return endGuide();
    // After a swap it still points where the move was made, until the next step shows; a booster takes it away.
    Node* kept = std::exchange(arrow_, nullptr);
    cleanMask();
    if (arrow == Arrow::KeepsBobbing) {
        arrow_ = kept;
    } else {
        removeChild(kept);
    }
    setStepVisible(false);
    waiting_ = Waiting::ForRepair;
}

void GuideLayer::setStepVisible(bool visible) {
    for (Node* node : {skipMenuItem_, shadow_, static_cast<Node*>(bubble_)}) node->setVisible(visible);
}

void GuideLayer::endGuide() {
    waiting_ = Waiting::Nothing;
    disableTouch();
    cleanMask();
    menu_->setEnabled(false);
    skipMenuItem_->setVisible(false);
    shadow_->run(act::fadeOut(kShadowFadeSeconds));
    bubble_->stopAllActions();
    bubble_->run(act::sineOut(act::fadeOut(kBubbleFadeSeconds)));
    endGuideCallback();
}

bool GuideLayer::canTouchAt(TilePoint cell) const {
    return waiting_ == Waiting::ForSwap && std::ranges::count(getGuideStep()->getTouchTilePoints(), cell) > 0;
}

bool GuideLayer::onTouchBegan(Touch&) {
    if (waiting_ != Waiting::ForTap) return false;
    if (bubble_->isUpdatingContent()) {
        bubble_->stopUpdatingContent();
    } else {
        showNextStep();
    }
    return true;
}

void GuideLayer::didExchangeElementNodes() {
    if (waiting_ == Waiting::ForSwap) showNextStepAtRest(Arrow::KeepsBobbing);
}

void GuideLayer::didClickBoosterMenuItem(BoosterType type) {
    if (waiting_ == Waiting::ForBooster && getGuideStep()->getBoosterType() == type) showNextStep();
}

void GuideLayer::didRepairElementNodes() {
    if (waiting_ == Waiting::ForRepair) showCurrentStep();
}

// ---- What a step shows

TilePoints GuideLayer::litCells(const GuideStepCfg& step) const {
    TilePoints cells = step.getMaskTilePoints();
    // A special that the step before made may have fallen since, or gone in the cascade.
    if (step.isMaskSpecials()) std::ranges::copy(specialTilePointsCallback(), std::back_inserter(cells));
    return cells;
}

void GuideLayer::cutHoles(const GuideStepCfg& step) {
    for (const TilePoint cell : litCells(step)) holes_->addRect(cellBox(cell));
    for (const Rect& rect : step.getMaskRects()) holes_->addRect({units(rect.origin), units(rect.size)});
    if (step.isHiddenMaskLines()) return;
    addMaskLineAt(step.getMaskLinePoints().empty() ? step.getMaskTilePoints() : step.getMaskLinePoints());
}

void GuideLayer::addMaskLineAt(const TilePoints& tiles) {
    if (tiles.size() < 2 || VTResolutionManager::sharedInstance()->isPoorDevice()) return;
    DashLine* line = DashLine::create(units(10), units(20), units(10), -80);
    const Vec2 toTopLeft = Vec2(-0.5f, 0.5f) * tileSizeCallback();
    for (const TilePoint corner : calculateMaskLineArea(tiles)) line->addPath(positionOf(corner) + toTopLeft);
    addChild(outline_ = line, kShadowZOrder);
    line->startAnimation();
}

void GuideLayer::showPointers(const GuideStepCfg& step) {
    if (const TilePoints& touches = step.getTouchTilePoints(); touches.size() >= 2) {
        addChild(hand_ = makeGuideHand(positionOf(touches[0]), positionOf(touches[1])), kHandZOrder);
    }
    if (const std::optional<TilePoint> cell = step.getArrowTilePoint())
        showArrowSpriteAt(positionOf(*cell) + kArrowOffset);
    if (step.getArrowPosition() != Vec2()) showArrowSpriteAt(units(step.getArrowPosition()));
}

void GuideLayer::showArrowSpriteAt(Vec2 point) {
    removeChild(arrow_);
    addChild(arrow_ = makeGuideArrow(point), kArrowZOrder);
}

Rect GuideLayer::cellBox(TilePoint cell) const {
    const Size tile(tileSizeCallback(), tileSizeCallback());
    return {positionOf(cell) - tile.center(), tile};
}

void GuideLayer::keepBubbleClear(const GuideStepCfg& step) {
    // Where it can stand nowhere clear, the text becomes smaller, down to what can still be read, and leaves the middle
    // for a side where a column that the step shows runs the board's height. It keeps off the board's cells too where
    // it can, since its words speak of more of them than the step lights, such as the way under the drinks; only on
    // a board that leaves it no room does it cover those that the step leaves dark.
    const std::vector<float> scales = bubbleScales();
    enum class Side { Middle, Left, Right };
    enum class Cells { KeptClear, MayCover };
    skipMenuItem_->setPosition(skipPosition_);
    const std::vector<Rect> inSight = keptInSight(step);
    const std::vector<Rect> bars = barsCallback();
    const Rect skip = skipRow_->getWorldBox();
    const Rect board = boardBoxCallback();
    const BubbleRoom room{
        .floor = CommonUtil::getSafeBottomEdge(), .ceiling = height() - CommonUtil::getSafeTopEdge(), .gap = units(20)};
    const Vec2 preferred = bubble_->getPosition();
    const auto placeAt = [&](float scale, Side side) {
        bubble_->setScale(scale);
        const float half = bubble_->getBoundingBox().size.width / 2;
        const float x = side == Side::Middle ? preferred.x
                        : side == Side::Left ? room.gap + half
                                             : width() - room.gap - half;
        bubble_->setPosition(x, preferred.y);
        const BubbleHeight placed =
            clearHeightFor(bubble_->getBoundingBox(), {inSight, bars, {&skip, 1}, {&board, 1}}, room);
        bubble_->setPositionY(placed.middle);
        return placed.isClear;
    };
    const std::vector<Rect> cells = boardCellsCallback();
    const auto isOffTheCells = [&] {
        const Rect text = bubble_->getWorldBox();
        return std::ranges::none_of(cells, [&](const Rect& cell) { return !isEmpty(text.intersection(cell)); });
    };
    const auto isPlaced = [&](Cells cellsAre) {
        for (const float scale : scales) {
            for (const Side side : {Side::Middle, Side::Right, Side::Left}) {
                if (placeAt(scale, side) && (cellsAre == Cells::MayCover || isOffTheCells())) return true;
            }
        }
        return false;
    };
    if (!isPlaced(Cells::KeptClear) && !isPlaced(Cells::MayCover)) placeAt(scales.back(), Side::Middle);
    keepSkipMenuItemClear(inSight, room);
}

std::vector<float> GuideLayer::bubbleScales() const {
    // The least of these reads on a phone's whole height; where a notch and a home bar take some of it, a text of some
    // languages would be set under what reads there.
    constexpr float kScales[] = {1, 0.92f, 0.84f, 0.76f, 0.68f, 0.6f};
    const float least = std::max(kScales[std::size(kScales) - 1], bubble_->leastReadableScale());
    std::vector<float> scales;
    for (const float scale : kScales) {
        if (scale > least) scales.push_back(scale);
    }
    scales.push_back(least);
    return scales;
}

std::vector<Rect> GuideLayer::keptInSight(const GuideStepCfg& step) const {
    std::vector<Rect> inSight;
    for (const TilePoints& cells : {litCells(step), step.getTouchTilePoints()}) {
        for (const TilePoint cell : cells) inSight.push_back(cellBox(cell));
    }
    for (const Rect& rect : step.getMaskRects()) inSight.push_back({units(rect.origin), units(rect.size)});
    // With the arrows that run out of them, half a cell beyond.
    for (const TilePoint exit : exitTilePointsCallback()) {
        const Rect cell = cellBox(exit);
        const float reach = cell.size.height / 2;
        inSight.push_back({cell.origin - Vec2(reach, reach), cell.size + Size(2 * reach, 2 * reach)});
    }
    if (arrow_) {
        // The arrow points down at something just below its tip.
        constexpr float kTargetDepth = units(150);
        Rect pointedAt = guideArrowReach(*arrow_);
        pointedAt.origin.y -= kTargetDepth;
        pointedAt.size.height += kTargetDepth;
        inSight.push_back(pointedAt);
    }
    for (const LiftedNode& lifted : liftedNodes_) inSight.push_back(lifted.node->getWorldBox());
    return inSight;
}

void GuideLayer::keepSkipMenuItemClear(const std::vector<Rect>& inSight, const BubbleRoom& room) {
    // Off the text, the board and the boosters, which would take the touches meant for them, and rather off the goals
    // and moves than on them; it moves the least from its corner.
    std::vector<Rect> clearOf = inSight;
    clearOf.push_back(bubble_->getWorldBox());
    clearOf.push_back(boosterBarCallback());
    std::ranges::copy(boardCellsCallback(), std::back_inserter(clearOf));
    const std::vector<Rect> bars = barsCallback();
    const Rect skip = skipRow_->getWorldBox();
    const BubbleHeight placed = clearHeightFor(skip, {.inSight = clearOf, .bars = bars}, room);
    skipMenuItem_->setPositionY(skipPosition_.y + placed.middle - skip.center().y);
}

void GuideLayer::liftNodes(const GuideStepCfg& step) {
    if (step.isMaskGoals()) lift(maskGoalsBgCallback(), this);
    if (step.isMaskMoves()) lift(maskMovesBgCallback(), this);
    if (step.isMaskAnimal()) lift(maskAnimalNodeCallback(), this);
    if (Node* button = maskBoosterMenuItemCallback(step.getBoosterType())) {
        lift(button, menu_);
        showArrowSpriteAt(button->getPosition() + kArrowOffset);
    }
}

void GuideLayer::lift(Node* node, Node* onto) {
    if (!node) return;
    if (auto* button = dynamic_cast<MenuItemSpriteExt*>(node)) button->resetScale();
    liftedNodes_.push_back({node, node->getParent(), node->getPosition(), node->getScale(), node->getZOrder()});
    node->setScale(NodeUtil::getRealScale(node));
    reparent(node, onto, kShadowZOrder);
}

void GuideLayer::cleanMask() {
    holes_->clear();
    for (Node** mark : {&outline_, &hand_, &arrow_}) removeChild(std::exchange(*mark, nullptr));
    for (const LiftedNode& lifted : std::exchange(liftedNodes_, {})) {
        // The player may have taken a booster's button in hand since.
        if (lifted.node->getParent() != this && lifted.node->getParent() != menu_) continue;
        lifted.parent->addChild(lifted.node, lifted.zOrder);
        lifted.node->setPosition(lifted.position);
        lifted.node->setScale(lifted.scale);
    }
}

}  // namespace plumvale
