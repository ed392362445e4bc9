#include "hub/buttons/MapItemTimerLabel.h"

#include "hub/buttons/MainMenuItem.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

constexpr LabelStyle kNumberStyle{.size = kButtonTimerSize, .typeface = Typeface::Latin, .color = kHubBrick};
constexpr LabelStyle kWordStyle{
    .size = {kButtonTimerSize, {{lang::Th, kButtonTimerThaiWordSize}}}, .color = kHubBrick, .letterSpacing = -0.5f};
/// In points: the days, and the days with hours, sit this much higher.
constexpr float kDayFormatsLift = 1;

}  // namespace

MapItemTimerLabel::MapItemTimerLabel() {
    options_.offsetY1 = kDayFormatsLift;
    options_.offsetY2 = kDayFormatsLift;
}

Node* MapItemTimerLabel::createTimeLabel_1(const std::string& text) {
    return makeText(text, kNumberStyle);
}

Node* MapItemTimerLabel::createTimeLabel_2(const std::string& text) {
    return makeText(text, kWordStyle);
}

Node* MapItemTimerLabel::createTimeLabel_3(const std::string& text) {
    // Made with the widest clock, so that the label keeps its size while it counts.
    return VTLabelSpriteFrame::create(text, "MainMenuLayer/Button/Number/");
}

Node* MapItemTimerLabel::createFinishedLabel() {
    return makeLabel("Common.Finished", kWordStyle);
}

}  // namespace plumvale
