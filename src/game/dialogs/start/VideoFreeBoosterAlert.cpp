/*
 * Presents the won booster on a panel with light around it and reports the tap on Play to the
 * owner. The type given at creation only picks the picture; drawing the prize and entering the
 * level are the owner's part. The pieces pop in by staggered delays: the ribbon at once, the text
 * after 0.1 seconds, the booster after 0.12 and the button after 0.15.
 */
#include "game/dialogs/start/VideoFreeBoosterAlert.h"

#include "ui/Widgets.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr LabelStyle kHeadingStyle{.size = 135,
                                   .color = {255, 253, 71},
                                   .outline = {{226, 66, 28}, 4},
                                   .shadow = {{176, 35, 3}, 0, -4},
                                   .fitWidth = 990};
constexpr LabelStyle kTextStyle{.size = {75, {{Th, 90}}}, .shadow = {{0, 0, 0, 150}, 0, -4}};
/// The soft lights are drawn small.
constexpr float kLightScale = 4;

// Grows the node from nothing to 1.1 and settles it at 1, which takes 0.4 seconds after the delay:
// the button, delayed by 0.15, rests at 0.55. Any scale the node had before is lost. The extra
// action runs once the node is at rest.
void popIn(Node* node, float delay, Action* afterwards = nullptr) {
    node->setScale(0);
    node->setOpacity(0);
    node->run(act::sequence(act::delay(delay), act::group(act::fadeIn(0.2f), act::sineOut(act::scaleTo(0.2f, 1.1f))),
                            act::sineIn(act::scaleTo(0.2f, 1)), afterwards));
}

/// Null for a booster that no video wins.
Node* createPicture(BoosterType type) {
    // A pre-booster's picture is numbered by its enum value, while StartMoves outside that list
    // takes picture 4.
    const bool isPreBooster = std::ranges::count(kPreBoosterTypes, type) > 0;
    if (!isPreBooster && type != BoosterType::StartMoves) return nullptr;
    return SpriteExt::create(util::Format("VideoFreeBoosterAlert/booster_{0}.png", isPreBooster ? toInt(type) : 4));
}

}  // namespace

Node* VideoFreeBoosterAlert::createBackgroundNode() {
    return Node::create(View::size());
}

bool VideoFreeBoosterAlert::createView() {
    AlertBoard::createView();
    createBooster();

    auto* ribbon = place("VideoFreeBoosterAlert/titleBg.png", this, {kMid, kMid + 745});
    place(makeLabel("FreeBooster.title", kHeadingStyle), ribbon, {kMid, 270});
    popIn(ribbon, 0);

    const float textWidth = perLanguage(1000, {{Ru | De | Fr, 1100}, {Chinese | Ko, 1500}, {Tr, 1200}, {Th, 1300}});
    popIn(place(makeLabel("FreeBooster.info", kTextStyle.wrapped(textWidth)), this, {kMid, kMid + 470}), 0.1f);

    auto* play = place(makeGreenButton("Common.Play", [this] { playMenuItemAction(); }), menu_, {kMid, kMid - 550});
    // The repeated bounce waits until the pop-in is over, so that the two animations do not run on
    // the button together.
    play->setRepeatBonuceAction(false);
    popIn(play, 0.15f, act::call([play] { play->setRepeatBonuceAction(true); }));
    return true;
}

void VideoFreeBoosterAlert::createBooster() {
    constexpr float kDelay = 0.12f;

    // The glow only fades in, because popIn would leave it at scale 1 instead of 4. The rays keep
    // their scale since they are children of the panel, and it is the panel that pops.
    auto* glow = place("VideoFreeBoosterAlert/shineBg.png", this);
    glow->setScale(kLightScale);
    glow->setOpacity(0);
    glow->run(act::sequence(act::delay(kDelay), act::fadeIn(0.4f)));

    auto* panel = place("VideoFreeBoosterAlert/boosterBg.png", this);
    place(createPicture(boosterType_), panel);
    auto* rays = place("VideoFreeBoosterAlert/shine.png", panel, kCentered, -1);
    rays->setScale(kLightScale);
    rays->run(act::forever(act::rotateBy(10, 360)));
    popIn(panel, kDelay);
}

void VideoFreeBoosterAlert::playMenuItemAction() {
    if (isTestAlert()) return dismiss();
    if (!didClickPlayCallback) return;
    // Disabled before the callback, so a second tap cannot report Play twice. Without a callback
    // the dialog stays enabled.
    setEnabled(false);
    didClickPlayCallback(this);
}

}  // namespace plumvale
