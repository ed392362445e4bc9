/*
 * Holds what the consent pages share: the headline, the close button, the message texts and the
 * list of ticked reasons. A derived page calls createView() here first and then adds its own texts
 * and buttons.
 */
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
/// From the corner of the room to the close button's middle.
constexpr float kCloseFromCorner = 150;
constexpr LabelStyle kMessageStyle{.size = {70, {{Th, 90}}}, .align = HAlign::Left, .lineSpacing = -8};

}  // namespace

// An empty node of the view's size stands in for a board picture.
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
    // The page shrinks to its room, but the button keeps to the room's corner, clear of the headline below it.
    const Vec2 fromMiddle = room().size.center() - units(kCloseFromCorner, kCloseFromCorner);
    // The offset is divided by the page's scale because the page will multiply it again: at a
    // scale of 0.8, an offset of 800 becomes 1000 and is shown as 800.
    const Vec2 corner = center() + fromMiddle / alertContainerScale();
    placeCloseButton(makeIconButton("Common/button_close_5.png", [this] { dismissAlert(); }), menu_, corner);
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
        // Each row starts from the measured height of the one before. With rows 160 units high, a
        // gap of 30 and a first drop of 140, they stand 140, 330 and 520 below the middle.
        drop += inUnits(row->height()) + perLanguage(30, {{Ru | De | Fr | Id, 40}});
    }
}

}  // namespace plumvale
