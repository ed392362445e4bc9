/*
 * Lays out up to four doughnuts on a platter and puts a lid over them. Emptying a slot takes two
 * steps: setMatchingIndex() marks it, then collectMatchingDoughnut() uses up the mark, clears the
 * slot's colour in the record and hands over the sprite.
 */
#include "board/views/obstacles/DoughnutPlatterNode.h"

#include "core/text/Format.h"
#include "engine/text/Label.h"
#include "level/elements/CountingElements.h"
#include "ui/layout/Place.h"
#include "ui/pictures/ResourceManager.h"
#include "ui/pictures/SpriteExt.h"

namespace plumvale {
namespace {

// Offsets from the centre. The index is the slot number, which also picks the colour in the
// record.
constexpr Vec2 kSlots[] = {{-73, 73}, {73, 73}, {-73, -73}, {73, -73}};

}  // namespace

bool DoughnutPlatterNode::initWithData(ElementData* data) {
    if (!dynamic_cast<DoughnutPlatterData*>(data) || !ElementNode::initWithData(data)) return false;
    ResourceManager::loadTextureForKey("Element/DoughnutPlatter");
    place("DoughnutPlatter/DoughnutPlatter_1.png", this);
    for (int slot = 0; slot < std::ssize(kSlots); ++slot) addDoughnut(slot);
    // Placed after the doughnuts so that it covers them.
    lid_ = place("DoughnutPlatter/DoughnutPlatter_2.png", this);
    return true;
}

DoughnutPlatterData* DoughnutPlatterNode::getDoughnutPlatterData() const {
    return static_cast<DoughnutPlatterData*>(getElementData());
}

void DoughnutPlatterNode::setMaskSprite(Sprite* lid) {
    lid_ = lid;
}

void DoughnutPlatterNode::setMatchingIndex(int slot) {
    const bool exists = slot >= 0 && slot < std::ssize(getDoughnutPlatterData()->getColorValues());
    // A slot beyond the record's colours is ignored, as is a second mark while one is pending.
    if (exists && matchingIndex_ == kNoSlot) matchingIndex_ = slot;
}

Sprite* DoughnutPlatterNode::collectMatchingDoughnut() {
    const int slot = std::exchange(matchingIndex_, kNoSlot);
    getDoughnutPlatterData()->setColorValueByIndex(ColorValue::None, slot);
    // The extracted entry gives up its hold when this method returns, so the sprite then lives
    // through its parent. A caller that removes it from the platter must retain it first.
    const auto taken = doughnuts_.extract(slot);
    return taken ? taken.mapped().get() : nullptr;
}

void DoughnutPlatterNode::addDoughnut(int slot) {
    const ColorValue color = getDoughnutPlatterData()->getColorValueByIndex(slot);
    // Empty slots get no entry in the map, so collecting from one returns null.
    if (color == ColorValue::None) return;
    const std::string frame = util::Format("DoughnutPlatter/Doughnut_{0}.png", std::max(toInt(color), 1));
    Sprite* doughnut = place(frame, this, center() + units(kSlots[slot]));
    doughnuts_.emplace(slot, doughnut);

    // Only the editor shows a colour that is still to be drawn. The word is "random".
    if (color == ColorValue::Unset) {
        place(Label::create("随机", "Arial", 14), doughnut, Vec2(doughnut->center().x, 13))->setColor({0, 0, 0});
    }
}

}  // namespace plumvale
