#include "settings/consent/AdsExplanationAlert.h"

#include "ui/Widgets.h"
#include "ui/layout/GridNode.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr LabelStyle kHeadlineStyle{.size = 120,
                                    .color = {253, 232, 21},
                                    .outline = {{221, 99, 0}, 3},
                                    .shadow = {{166, 20, 0}, 0, -8},
                                    .fitBox = {1300, 300},
                                    .lineSpacing = -8};
constexpr LabelStyle kMessageStyle{.size = {70, {{Th, 90}}}, .align = HAlign::Left, .lineSpacing = -8};

}  // namespace

Node* AdsExplanationAlert::createBackgroundNode() {
    return Node::create(View::size());
}

bool AdsExplanationAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Scale);
    place(makeLabel("PersonalizedAds.Title", kHeadlineStyle), this, {kMid, kMid + headlineRise()});
    createOwnCloseButton();
    return true;
}

float AdsExplanationAlert::headlineRise() const {
    return perLanguage(950, {{Chinese, 800}});
}

void AdsExplanationAlert::createOwnCloseButton() {
    Vec2 corner = Vec2(width(), height() - CommonUtil::getSafeTopEdge()) - units(150, 150);
    // On a low screen the page shrinks, but the button stays near the screen's corner.
    corner += getContentSize().center() * std::max(1 - alertContainerScale(), 0.f);
    closeMenuItem_ = place(makeIconButton("Common/button_close_5.png", [this] { dismissAlert(); }), menu_, corner);
}

LabelExt* AdsExplanationAlert::makeMessage(int number, float width, float height) {
    return makeLabel(formatText("PersonalizedAds.Message%d", number), kMessageStyle.boxed(width, height));
}

void AdsExplanationAlert::createReasons(float drop) {
    for (int number : {3, 4, 5}) {
        Node* tick = SpriteExt::create("Common/tick.png");
        tick->setScale(0.8f);
        Node* row = GridNode::create(units(20), tick, makeMessage(number, 1300, 160));
        place(row, this, {kMid + kTextLeft, kMid - drop}, anchor::kLeft);
        drop += inUnits(row->height()) + perLanguage(30, {{Ru | De | Fr | Id, 40}});
    }
}

}  // namespace plumvale
