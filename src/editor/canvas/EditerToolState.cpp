/*
 * Maps an element category to its own selection field and returns a pointer into the state, so
 * that callers can read or change the choice in place.
 */
#include "editor/canvas/EditerToolState.h"

namespace plumvale {

int* EditerToolState::selectedElementType(CanvasCategory category) {
    switch (category) {
        case CanvasCategory::Element1: return &selectedElementType1;
        case CanvasCategory::Element2: return &selectedElementType2;
        case CanvasCategory::Element3: return &selectedElementType3;
        case CanvasCategory::Element4: return &selectedElementType4;
        case CanvasCategory::Element5: return &selectedElementType5;
        default: return nullptr;
    }
}

}  // namespace plumvale
