#include "ui/tips/HelpAlert.h"

#include "ui-lib/resolution/VTResolutionManager.h"
#include "ui/Kit.h"
#include "ui/text/ScriptFont.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr int kPageHeight = 3100;
constexpr float kTapLineDepth = 1200;
constexpr LabelStyle kTextStyle = kOnShadowStyle.sized({70, {{Cjk | Hi, 60}, {Th, 80}}});

Node* makeStep(Node* illustration, const std::string& text, const LabelStyle& style) {
    Node* step = makeGroup(550, 450);
    place(illustration, step);
    place(makeText(text, style), step, {kMid, -20});
    return step;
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

LabelStyle HelpAlert::getInfoStyle(int) const {
    return kTextStyle.fitted(1200);
}

float HelpAlert::getTapLineDepth() const {
    return kTapLineDepth;
}

HelpAlert::HelpAlert() : TapToCloseAlert({.perfectHeight = kPageHeight}) {}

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
    popIn(makeStep(getTipNode_1(), getInfoString_1(), getInfoStyle(1)), 560, 0.05f);
    popIn(SpriteExt::create("Common/help_arrow.png"), 170, 0.05f);
    popIn(makeStep(getTipNode_2(), getInfoString_2(), getInfoStyle(2)), -140, 0.05f);
    popIn(SpriteExt::create("Common/help_arrow.png"), -530, 0.05f);
    popIn(makeStep(getTipNode_3(), getInfoString_3(), getInfoStyle(3)), -840, 0.1f);
    popIn(makeLabel("TapToContinue", kOnShadowStyle.sized({80, {{Th, 100}}})), -getTapLineDepth(), 0);
}

}  // namespace plumvale
