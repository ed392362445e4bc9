/*
 * Draws a tray along a path of cells with a queue of bottles on it, and lights the tray in the
 * colour that is wanted next. The record holds the colours and knows which is current, while the
 * sprites are queued in path order, so the front sprite stands for the record's current colour.
 * Tray and bottles have to exist before the lights are set. A hit drops the front sprite, moves
 * the record on, reveals the next bottle and fades the lights over to its colour.
 */
#include "board/views/obstacles/SodaNode.h"

#include "board/views/ViewParts.h"
#include "core/text/Format.h"
#include "engine/action/Actions.h"
#include "ui/pictures/ResourceManager.h"
#include "ui/pictures/SpriteExt.h"

namespace plumvale {
namespace {

constexpr float kLightFadeTime = 0.2f;
constexpr float kBottleLift = 20;
constexpr int kFirstBottleZ = 100;

struct TrayPiece {
    TileDirection neighbors;
    int shape;
    bool flipped = false;
};

// A flipped entry reuses the picture of its mirror image, so Left is shape 1 turned round. A
// combination that the table lacks, such as three sides at once, falls back to shape 0.
TrayPiece trayPiece(TileDirection neighbors) {
    using enum TileDirection;
    static constexpr TrayPiece kPieces[] = {
        {None, 0},
        {Right, 1},
        {Left, 1, true},
        {Left | Right, 2},
        {Down, 3},
        {Up | Down, 4},
        {Up, 5},
        {Left | Up, 6},
        {Right | Up, 6, true},
        {Left | Down, 7},
        {Right | Down, 7, true},
    };
    const TrayPiece* piece = std::ranges::find(kPieces, neighbors, &TrayPiece::neighbors);
    return piece == std::end(kPieces) ? kPieces[0] : *piece;
}

/// `Unset` is the bottle that keeps its colour to itself.
std::string bottleFrame(ColorValue color) {
    return util::Format("Soda/{0}.png", isPieceColor(color) ? toInt(color) : 0);
}

}  // namespace

bool SodaBgNode::init(int shape, bool flipped) {
    shape_ = shape;
    flipped_ = flipped;
    setContentSize(tileArea());
    setCascadeOpacity(true);
    setCascadeColor(true);
    place(util::Format("Soda/bg-{0}.png", shape), this)->setFlippedX(flipped);
    return true;
}

void SodaBgNode::updateLight(ColorValue color, bool animated) {
    // The old light stays a child of this node while it fades and then removes itself, so `light_`
    // can take the new one at once and the two cross-fade.
    if (light_ && animated) {
        light_->run(act::sequence(act::fadeOut(kLightFadeTime), act::removeSelf()));
    } else {
        discard(light_);
    }
    light_ = place(util::Format("Soda/light-{0}-{1}.png", toInt(color), shape_), this, kCentered, 1);
    light_->setFlippedX(flipped_);
    if (!animated) return;
    light_->setOpacity(0);
    light_->run(act::fadeIn(kLightFadeTime));
}

bool SodaNode::initWithData(ElementData* data) {
    if (!dynamic_cast<SodaData*>(data) || !ElementNode::initWithData(data)) return false;
    ResourceManager::loadTextureForKey("Element/Soda");
    addTray();
    addBottles();
    // In the editor every bottle shows its colour, and the tray starts unlit.
    if (!getSodaData()->isEditMode()) updateLights(false);
    return true;
}

ColorValue SodaNode::getCurrentSodaColor() const {
    // A level file may list more colours than the tray has room for.
    return bottles_.empty() ? ColorValue::None : getSodaData()->getCurrentSodaColor();
}

Sprite* SodaNode::getCurrentSodaSprite() const {
    return bottles_.empty() ? nullptr : bottles_.front().get();
}

float SodaNode::runBreakAction() {
    if (bottles_.empty()) return kElementBaseActionTime;
    discard(bottles_.front());
    bottles_.pop_front();
    getSodaData()->didBreakSoda();
    // The colour is read from the record, so `didBreakSoda` has to come before this.
    if (!bottles_.empty()) bottles_.front()->setFrameName(bottleFrame(getCurrentSodaColor()));
    updateLights(true);
    return kElementBaseActionTime;
}

void SodaNode::addTray() {
    const TilePoints& cells = path().getAllTilePoints();
    for (int i = 0; i < std::ssize(cells); ++i) {
        const TrayPiece piece = trayPiece(wayAlong(i, i - 1) | wayAlong(i, i + 1));
        tray_.emplace_back(place(SodaBgNode::create(piece.shape, piece.flipped), contentNode_, centerOf(cells[i])));
    }
}

void SodaNode::addBottles() {
    const TilePoints& cells = path().getAllTilePoints();
    int zOrder = kFirstBottleZ;
    for (int i = 0; i < std::ssize(cells); ++i) {
        const Vec2 position = centerOf(cells[i]) + units(0, kBottleLift);
        createSodaAnimation(position, zOrder);
        // One bottle stands on each cell and one halfway to the next, so three cells have room for
        // five.
        if (i + 1 == std::ssize(cells)) break;

        // Lower bottles stand in front.
        const Vec2 step = screenStep(wayAlong(i, i + 1));
        // A step down raises the order by one for each bottle: 100, 101, 102. A step up lowers it,
        // and a sideways step leaves it alone.
        const int descent = -static_cast<int>(step.y);
        createSodaAnimation(position + step * (tileSize() / 2), zOrder + descent);
        zOrder += 2 * descent;
    }
}

void SodaNode::createSodaAnimation(Vec2 position, int zOrder) {
    // A level file may also list fewer, which leaves the far end of the tray empty.
    const std::vector<ColorValue>& colors = getSodaData()->getSodaColors();
    if (bottles_.size() >= colors.size()) return;
    const bool isRevealed = bottles_.empty() || getSodaData()->isEditMode();
    // The number of bottles placed so far is also the index of the next colour.
    const ColorValue color = isRevealed ? colors[bottles_.size()] : ColorValue::Unset;
    bottles_.emplace_back(place(bottleFrame(color), contentNode_, position, zOrder));
}

void SodaNode::updateLights(bool animated) {
    // Without a piece colour to show, the lights stay as they were.
    if (!isPieceColor(getCurrentSodaColor())) return;
    for (SodaBgNode* piece : tray_) piece->updateLight(getCurrentSodaColor(), animated);
}

}  // namespace plumvale
