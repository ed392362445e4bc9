/*
 * Builds the picture for one step of the help, with an enlarged shine behind it; a missing shine
 * is left out, while a missing picture yields null.
 */
#include "liveops/ui/dreamland/DreamlandHelpAlert.h"

#include "core/text/Format.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

constexpr float kShineScale = 4;

}  // namespace

Node* DreamlandHelpAlert::createTip(int step) {
    Node* picture = pictures_.show(util::Format("DreamlandLayer/DreamlandHelpAlert/DreamlandHelp_{0}.webp", step));
    if (!picture) return nullptr;
    picture->setCascadeOpacity(true);
    Node* shine = pictures_.show("DreamlandLayer/DreamlandHelpAlert/DreamlandHelpShine.webp");
    // Multiplies the scale it already has: 0.5 would become 2.
    if (shine) place(shine, picture, kCentered, -1)->setScale(shine->getScale() * kShineScale);
    return picture;
}

}  // namespace plumvale
