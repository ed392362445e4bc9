/*
 * Colours a button title's outline and shadow for the enabled or disabled state.
 */
#include "ui/buttons/StretchedButton.h"

#include "ui/Kit.h"

namespace plumvale {

void inkTitle(LabelExt* title, const LabelStyle& style, bool enabled) {
    if (!title) return;
    const LabelStyle& ink = enabled ? style : kDisabledButtonStyle;
    // Only the colours switch to grey; width and offsets stay those of `style`.
    title->setOutline(ink.outline.color, units(style.outline.width));
    title->setShadow(ink.shadow.color, units(style.shadow.dx, style.shadow.dy));
}

}  // namespace plumvale
