/*
 * Supplies the help dialog's base class with a subtitle and three pairs of text and illustration
 * through overrides, loading the pictures through the dialog's own pictures_.
 */
#include "merge-ui/pinata/PinataPartyHelpAlert.h"

#include "ui/Kit.h"

namespace plumvale {
namespace {

/// An illustration of the usual size, holding the picture at a spot of its own.
Node* framed(Node* picture, Spot spot, float scale = 1) {
    // The group fixes the illustration's size at 550 by 450 whatever the picture measures, so
    // moving or scaling the picture leaves that size alone.
    Node* frame = makeGroup(550, 450);
    place(picture, frame, spot)->setScale(scale);
    return frame;
}

}  // namespace

std::string PinataPartyHelpAlert::getSubtitleString() {
    return gameText("PinataPartyHelp.info");
}

std::string PinataPartyHelpAlert::getInfoString_1() {
    return gameText("PinataPartyHelp.info_1");
}

std::string PinataPartyHelpAlert::getInfoString_2() {
    return gameText("PinataPartyHelp.info_2");
}

std::string PinataPartyHelpAlert::getInfoString_3() {
    return gameText("PinataPartyHelp.info_3");
}

Node* PinataPartyHelpAlert::getTipNode_1() {
    return framed(pictures_.show("MergeLayer/Alert/PinataPartyHelpAlertBg_1.webp"), {kMid, kMid + 40});
}

// Returned without a frame, so this one keeps the picture's own size.
Node* PinataPartyHelpAlert::getTipNode_2() {
    return pictures_.show("MergeLayer/Alert/PinataPartyHelpAlertBg_2.webp");
}

Node* PinataPartyHelpAlert::getTipNode_3() {
    return framed(pictures_.show("MergeLayer/Alert/PinataPartyHelpAlertBg_3.webp"), {kMid, kMid + 120}, 0.8f);
}

}  // namespace plumvale
