/*
 * Sets an element's type, direction and size together, and copies attributes between elements. A
 * full copy runs init first, so its size comes from the type's traits and not from the size of the
 * other element.
 */
#include "level/elements/ElementAttributes.h"

namespace plumvale {

bool ElementAttributes::init(int row, int col, ElementType type, DirectionType direction) {
    elementType_ = type;
    directionType_ = direction;
    // elementType_ has to be set before this, because getTraits looks the size up by it.
    return initData(row, col, getTraits().rowCount, getTraits().colCount);
}

void ElementAttributes::copyAttributes(const ElementAttributes& other) {
    init(other.getRow(), other.getCol(), other.elementType_, other.directionType_);
    copyValueAndLock(other);
    colorValue_ = other.colorValue_;
    effectType_ = other.effectType_;
    coverBubble_ = other.coverBubble_;
    capacity_ = other.capacity_;
    priority_ = other.priority_;
}

void ElementAttributes::copyValueAndLock(const ElementAttributes& other) {
    elementValue_ = other.elementValue_;
    lockedType_ = other.lockedType_;
    lockedValue_ = other.lockedValue_;
}

}  // namespace plumvale
