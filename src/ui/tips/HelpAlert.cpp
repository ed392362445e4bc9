#include "ui/tips/HelpAlert.h"

#include <algorithm>
#include <array>
#include <utility>

#include "ui-lib/resolution/VTResolutionManager.h"
#include "ui/Kit.h"
#include "ui/layout/InkBox.h"
#include "ui/text/ScriptFont.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr int kPageHeight = 3100;
constexpr float kTapLineDepth = 1200;
constexpr LabelStyle kTextStyle = kOnShadowStyle.sized({70, {{Cjk | Hi, 60}, {Th, 80}}});
/// Where the middle of a step's first line stands below its illustration.
constexpr float kFirstLineY = -20;
/// Between the last step's text and the line that invites a tap.
constexpr float kTapLineGap = 30;
/// Where the steps' middles stand on the page, from the top.
constexpr std::array<float, 3> kStepYs = {560, -140, -840};
constexpr float kStepWidth = 550;
/// A step above an arrow has the room of one line between its picture and the arrow: a longer text shrinks on it
/// rather than wrap onto the arrow, as wide as the screen leaves it but for these margins, in the screen's units. A
/// page that its room shrinks leaves the text more of its own units.
constexpr float kOneLineMargin = 60;
/// The last step's text may take more lines, which the tap line below it makes way for.
constexpr float kLastStepWidth = 1200;
constexpr float kStepHeight = 450;

/// A text that takes more lines than one grows downwards, away from its illustration, whose foot its letters keep
/// clear of where the illustration fills the step down to it.
Node* makeStep(Node* illustration, const std::string& text, const LabelStyle& style) {
    Node* step = makeGroup(kStepWidth, kStepHeight);
    place(illustration, step);
    LabelExt* label = makeText(text, style);
    const float lineHeight = inUnits(label->getBoundingBox().size.height) / static_cast<float>(label->lineCount());
    place(label, step, {kMid, kFirstLineY + lineHeight / 2}, anchor::kTop);
    if (illustration) keepInkUnder(*label, illustration->getBoundingBox().bottom());
    return step;
}

/// How far below its middle a step reaches with its text, in units.
float depthOf(const Node& step) {
    float lowest = 0;
    for (const Node* part : step.ownChildren()) lowest = std::min(lowest, part->getBoundingBox().bottom());
    return inUnits(step.height() / 2 - lowest);
}

}  // namespace

LabelExt* makeHelpTitle(const std::string& text) {
    LabelExt* title = LabelExt::createWithBMFont(scriptFontFile("Font/VaridAridTitle"), text);
    if (title) {
        title->setOriginalScale(VTResolutionManager::getFitBackgroundNodeScale());
        title->setPerfectWidth(units(1000));
    }
    return title;
}

LabelStyle HelpAlert::getInfoStyle(int step) const {
    if (step == static_cast<int>(kStepYs.size())) return kTextStyle.fitted(kLastStepWidth);
    return kTextStyle.fitted((inUnits(View::size().width) - 2 * kOneLineMargin) / alertContainerScale());
}

float HelpAlert::getTapLineDepth() const {
    return kTapLineDepth;
}

HelpAlert::HelpAlert() : TapToCloseAlert({.perfectHeight = kPageHeight, .keepsToSafeRoom = true}) {}

Node* HelpAlert::createBackgroundNode() {
    return Node::create({View::size().width, units(kPageHeight)});
}

void HelpAlert::stageEntrance() {
    float delay = 0;
    const auto popIn = [&](Node* node, float y, float pause) {
        if (node) NodeUtil::runShowAction(place(node, this, {kMid, kMid + y}), delay);
        delay += pause;
    };
    popIn(makeHelpTitle(gameText("VaridAridHelp.title")), 1200, 0.1f);
    if (const std::string subtitle = getSubtitleString(); !subtitle.empty()) {
        popIn(makeText(subtitle, kTextStyle.lineSpaced(-10).boxed(1500, 300)), 950, 0.1f);
    }
    // On the page, a step's text is set as the page shows it, which the arrow below it and the tap line follow.
    const std::array<std::pair<Node*, std::string>, kStepYs.size()> steps = {
        std::pair{getTipNode_1(), getInfoString_1()},
        {getTipNode_2(), getInfoString_2()},
        {getTipNode_3(), getInfoString_3()}};
    float textBottom = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        Node* step = makeStep(steps[i].first, steps[i].second, getInfoStyle(static_cast<int>(i) + 1));
        const bool isLast = i + 1 == steps.size();
        popIn(step, kStepYs[i], isLast ? 0.1f : 0.05f);
        textBottom = kStepYs[i] - depthOf(*step);
        if (isLast) break;
        const float nextTop = kStepYs[i + 1] + kStepHeight / 2;
        popIn(SpriteExt::create("Common/help_arrow.png"), (textBottom + nextTop) / 2, 0.05f);
    }
    LabelExt* tapLine = makeLabel("TapToContinue", kOnShadowStyle.sized({80, {{Th, 100}}}));
    const float tapLineHalf = inUnits(tapLine->getBoundingBox().size.height) / 2;
    popIn(tapLine, -std::max(getTapLineDepth(), -textBottom + kTapLineGap + tapLineHalf), 0);
}

}  // namespace plumvale
