/*
 * Runs one notice at a time on a dialog, with a new label for each.
 */
#include "store/sales/LockedInfo.h"

#include "ui/Kit.h"

namespace plumvale {

void floatLockedInfo(Node* dialog, LabelExt*& label, std::string_view textKey, const LabelStyle& style, int zOrder) {
    // The last label ends its run hidden but still on the dialog, so it has to be taken off here.
    if (label) label->removeFromParent();
    label = place(makeLabel(textKey, style), dialog, {kMid, kMid - 400}, zOrder);
    label->setOpacity(0);
    // The rise and the fade-in run together, so the whole takes 0.8 + 0.5 + 0.2 = 1.5 seconds.
    label->run(act::sequence(act::group(act::sineOut(act::moveBy(0.8f, units(0, 200))), act::fadeIn(0.3f)),
                             act::delay(0.5f), act::sineIn(act::fadeOut(0.2f)), act::hide()));
}

}  // namespace plumvale
