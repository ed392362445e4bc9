#pragma once

#include "level/elements/ElementTraits.h"
#include "level/grid/BasicsData.h"
#include "level/grid/TileLists.h"

namespace plumvale {

/// What a level file says about an element: the part that its configuration and its record in play have in common.
/// The setters store what they are given; changing the type does not change the size.
class ElementAttributes : public BasicsData {
public:
    /// Places an element of that type, with the type's size.
    bool init(int row, int col, ElementType type, DirectionType direction = DirectionType::None);

    const ElementTraits& getTraits() const { return traitsOf(elementType_); }

    ElementType getElementType() const { return elementType_; }
    void setElementType(ElementType type) { elementType_ = type; }
    ElementValue getElementValue() const { return elementValue_; }
    void setElementValue(ElementValue value) { elementValue_ = value; }
    ColorValue getColorValue() const { return colorValue_; }
    void setColorValue(ColorValue color) { colorValue_ = color; }
    EffectType getEffectType() const { return effectType_; }
    void setEffectType(EffectType effect) { effectType_ = effect; }
    LockedType getLockedType() const { return lockedType_; }
    void setLockedType(LockedType type) { lockedType_ = type; }
    LockedValue getLockedValue() const { return lockedValue_; }
    void setLockedValue(LockedValue value) { lockedValue_ = value; }
    bool isLocked() const { return lockedType_ != LockedType::None && lockedValue_ != 0; }
    DirectionType getDirectionType() const { return directionType_; }
    void setDirectionType(DirectionType direction) { directionType_ = direction; }

    /// How many more things a collector takes in.
    int getCapacity() const { return capacity_; }
    void setCapacity(int capacity) { capacity_ = capacity; }
    /// The order among elements of one kind, lowest first.
    int getPriority() const { return priority_; }
    void setPriority(int priority) { priority_ = priority; }

    bool isCoverBubble() const { return coverBubble_; }
    void setCoverBubble(bool inBubble) { coverBubble_ = inBubble; }
    void markCoverBubble() { coverBubble_ = true; }
    void clearCoverBubble() { coverBubble_ = false; }

    /// The cells that a bowknot or a spool is tied to.
    const TilePoints& getLinkedTilePoints() const { return linkedTilePoints_; }
    void addLinkedTilePoint(int row, int col) { addUniquePoint(linkedTilePoints_, {row, col}); }
    void removeLinkedTilePoint(int row, int col) { removePoint(linkedTilePoints_, {row, col}); }
    bool containLinkedTilePoint(int row, int col) const { return containsPoint(linkedTilePoints_, {row, col}); }

protected:
    /// Takes everything of `other` but its links.
    void copyAttributes(const ElementAttributes& other);
    void copyValueAndLock(const ElementAttributes& other);

private:
    ElementType elementType_ = ElementType::Item;
    ElementValue elementValue_ = 0;
    ColorValue colorValue_ = ColorValue::Unset;
    EffectType effectType_ = EffectType::None;
    LockedType lockedType_ = LockedType::None;
    LockedValue lockedValue_ = 0;
    DirectionType directionType_ = DirectionType::None;
    int capacity_ = 0;
    int priority_ = 0;
    bool coverBubble_ = false;
    TilePoints linkedTilePoints_;
};

/// Elements of equal priority keep their order.
template <class Element>
void sortByPriority(std::vector<Retained<Element>>& elements) {
    std::ranges::stable_sort(elements, {}, [](const Element* element) { return element->getPriority(); });
}

}  // namespace plumvale
