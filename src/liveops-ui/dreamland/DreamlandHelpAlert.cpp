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
/// A step above an arrow has the room of one line between its picture and the arrow: a longer text shrinks on it
/// rather than wrap onto the arrow. As wide as the page leaves it in every script.
constexpr float kOneLineWidth = 1500;
constexpr int kLastStep = 3;
/// Below the last step, where the tap line leaves room: two lines of the full size in every script.
constexpr PerLanguage kLastInfoHeight{200, {{Th, 280}}};
/// Above the safe foot of the screen, however much taller than the page the screen is.
constexpr float kTapLineLift = 150;

}  // namespace

LabelStyle DreamlandHelpAlert::getInfoStyle(int step) const {
    if (step != kLastStep) return kStepTextStyle.fitted(kOneLineWidth);
    return kStepTextStyle.boxed(perLanguage(1280, {{Ko | Th, 1500}}), kLastInfoHeight.current());
}

float DreamlandHelpAlert::getTapLineDepth() const {
    return inUnits(room().size.height / 2 / alertContainerScale()) - kTapLineLift;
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
