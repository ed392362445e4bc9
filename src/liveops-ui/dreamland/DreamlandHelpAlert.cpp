#include "liveops-ui/dreamland/DreamlandHelpAlert.h"

#include "core/text/Format.h"
#include "ui/Kit.h"
#include "ui/text/PerLanguage.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr float kShineScale = 4;
constexpr LabelStyle kStepTextStyle{
    .size = {70, {{Ja | Ko, 65}, {Th, 90}}}, .outline = {{156, 67, 28}, 4}, .lineSpacing = -15};
/// Two lines at most, so that the last stays clear of the tap line.
constexpr float kInfoHeight = 150;

}  // namespace

LabelStyle DreamlandHelpAlert::getInfoStyle() const {
    return kStepTextStyle.boxed(perLanguage(1280, {{Ko | Th, 1500}}), kInfoHeight);
}

Node* DreamlandHelpAlert::createTip(int step) {
    Node* picture = pictures_.show(util::Format("DreamlandLayer/DreamlandHelpAlert/DreamlandHelp_{0}.webp", step));
    if (!picture) return nullptr;
    picture->setCascadeOpacity(true);
    Node* shine = pictures_.show("DreamlandLayer/DreamlandHelpAlert/DreamlandHelpShine.webp");
    if (shine) place(shine, picture, kCentered, -1)->setScale(shine->getScale() * kShineScale);
    return picture;
}

}  // namespace plumvale
