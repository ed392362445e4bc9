// What the play-on dialog shows: one offer, two side by side, or the chain of videos; and the counter in the corner.

#include "game/dialogs/playon/PlayOnAlert.h"
#include "game/dialogs/playon/PlayOnItems.h"
#include "ui/Widgets.h"
#include "ui/counters/CoinStoreMenuItem.h"
#include "ui/counters/CoinsLabel.h"
#include "ui/layout/GridNode.h"
#include "ui/video/RewardedVideo.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr int kCounterZOrder = 20;
constexpr float kWideButton = 1035;
constexpr float kHalfButton = 660;
constexpr float kColumnOffset = 380;
constexpr const char* kArrowFrame = "PlayOnAlert/arrow.png";

constexpr LabelStyle kWideButtonStyle = kGreenButtonStyle.sized({110, {{Cjk | Vi, 100}, {De, 90}}}).fitted(560);
constexpr LabelStyle kHalfButtonStyle = kGreenButtonStyle.sized({95, {{Cjk | Vi, 85}, {Th, 105}}}).fitted(400);

template <class T>
T* scaled(T* node, float scale) {
    node->setScale(scale);
    return node;
}

Node* makeOfferButton(float width, Node* content, MenuCallback callback) {
    auto* button = makeButton(button_frames::kGreenDialog, width, content, std::move(callback));
    button->setRepeatBonuceAction(true);
    return button;
}

Node* makePrice(int coins) {
    return CoinsLabel::createWithIcon(coins, -1, "Common/CoinsNumber/", "Common/CoinsNumber/");
}

/// The moves, and each kind of special once.
Node* makeCoinsOfferPicture(int moves, const PlayOnAlert::ExtraBoosters& boosters) {
    if (boosters.empty()) return scaled(PlayOnNode::createWithMoves(moves), 0.9f);

    NodeList specials;
    // Kinds follow the map's key order and the count is not drawn: two bombs and one row make two
    // plates.
    for (const auto& [type, count] : boosters)
        specials.emplace_back(scaled(PlayOnNode::createWithBooster(type), 0.75f));
    auto* row = GridNode::create(units(30), scaled(PlayOnNode::createWithMoves(moves), 0.75f),
                                 SpriteExt::create("PlayOnAlert/+.png"),
                                 GridNode::createWithNodes(units(-10), std::move(specials)));
    row->setPerfectWidth(units(1500));
    return row;
}

// Moves win over a booster. The three steps of the table give +3, +2 and the Rainbow plate, whose
// step has 0 moves.
PlayOnNode* makeStepPicture(const PlayOnAlert::VideoStep& step) {
    return step.moves > 0 ? PlayOnNode::createWithMoves(step.moves) : PlayOnNode::createWithBooster(step.booster);
}

Node* makeChainPreview() {
    NodeList row;
    for (const PlayOnAlert::VideoStep& step : PlayOnAlert::kVideoSteps) {
        if (!row.empty()) row.emplace_back(SpriteExt::create(kArrowFrame));
        row.emplace_back(scaled(makeStepPicture(step), 0.45f));
    }
    return GridNode::createWithNodes(units(-5), std::move(row));
}

}  // namespace

LabelExt* PlayOnAlert::createInfoLabel(const std::string& text, float y) {
    LabelExt* label = place(theme_.createInfoLabel(text), this, {kMid, y});
    label->setPerfectWidth(units(1400));
    return label;
}

// One offer

void PlayOnAlert::createMenuItem_1() {
    constexpr Spot kPictureSpot{kMid, 700};
    constexpr Spot kButtonSpot{kMid, 220};
    place(NodeUtil::createBackgroundNode("AlertBg/PlayOnAlertShine.webp"), this);

    const bool hasSpecials = !offersBooster() && !extraBoosters_.empty();
    createInfoLabel(gameText(hasSpecials ? "PlayOnAlert.info_2" : "PlayOnAlert.info_1", extraMoves_), 400);

    if (offersBooster()) {
        place("PlayOnAlert/icon_addMoveBooster.png", this, kPictureSpot)->setScale(1.3f);
        Node* title = makeLabel("Common.Free", kWideButtonStyle);
        place(makeOfferButton(kWideButton, title, [this] { boosterPlayOnAction(); }), menu_, kButtonSpot);
    } else {
        place(makeCoinsOfferPicture(extraMoves_, extraBoosters_), this, kPictureSpot);
        Node* title = GridNode::create(units(15), makeLabel("Common.PlayOn", kWideButtonStyle), makePrice(coinsPrice_));
        place(makeOfferButton(kWideButton, title, [this] { coinsPlayOnAction(); }), menu_, kButtonSpot);
    }
}

// Coins or a video

void PlayOnAlert::createMenuItem_2() {
    constexpr float kButtonY = 265;
    // Groups the two cells so that createMenuItem_3() can hide them with one call. The buttons go
    // into menu_ instead and have to be hidden or moved one by one.
    offerNode_ = place(makeGroup(inUnits(width()), inUnits(height())), this);

    createOfferCell(-kColumnOffset, scaled(PlayOnNode::createWithMoves(extraMoves_), 0.7f));
    coinsMenuItem_ = makeOfferButton(kHalfButton, makePrice(coinsPrice_), [this] { coinsPlayOnAction(); });
    place(coinsMenuItem_, menu_, {kMid - kColumnOffset, kButtonY});

    const bool isChain = videoType_ == PlayOnVideoType::Chain;
    createOfferCell(kColumnOffset, isChain ? makeChainPreview() : scaled(makeStepPicture(kVideoSteps[0]), 0.7f));
    // Needs video_ to be set beforehand: the button is handed to it here and its status callback
    // is extended below.
    videoMenuItem_ = video_->drive(VideoMenuItem::create(gameText("Common.Watch"), nullptr));
    place(videoMenuItem_, menu_, {kMid + kColumnOffset, kButtonY});
    // The capture copies the callback already in place before the assignment replaces it. That one
    // runs first, and the button's enabled state is read after it, so the repeated action follows
    // the new state.
    video_->updateStatusCallback = [this, showLoading = video_->updateStatusCallback] {
        showLoading();
        videoMenuItem_->setRepeatBonuceAction(videoMenuItem_->isEnabled());
    };
    video_->refresh();
}

void PlayOnAlert::createOfferCell(float x, Node* picture) {
    Node* cell = place(theme_.frame("PlayOnAlert/cellBg_1"), offerNode_, {kMid + x, 535});
    place(picture, cell, {kMid, 590});
    place(theme_.createInfoLabel(gameText("Common.PlayOn")), cell, {kMid, 335})->setPerfectWidth(units(kHalfButton));
}

// The chain

void PlayOnAlert::createMenuItem_3() {
    // Takes over the screen that createMenuItem_2() built, which must have run first: the cells,
    // the coin button and the close button are hidden, while the video button stays in use and
    // only moves.
    offerNode_->setVisible(false);
    coinsMenuItem_->setVisible(false);
    closeMenuItem_->setVisible(false);
    updateAlertTitleLabel(gameText("PlayOnAlert.info_3"));

    constexpr float kCellStep = 440;
    constexpr float kCellY = 730;
    // Centres fall at -440, 0 and 440 from the middle, and the arrows half a step before the
    // second and third cell, at -220 and 220. The start value centres a row of three only.
    float x = -kCellStep;
    for (const VideoStep& step : kVideoSteps) {
        if (!videoCells_.empty()) place(kArrowFrame, this, {kMid + x - kCellStep / 2, kCellY});
        auto* cell = PlayOnVideoCell::create(makeStepPicture(step), theme_.frame("PlayOnAlert/cellBg_2"));
        // Cells are kept in the order of kVideoSteps, which updateVideoCell() relies on to tick
        // the right one. Once the first is in, hasVideoChain() is true.
        videoCells_.push_back(place(cell, this, {kMid + x, kCellY}));
        x += kCellStep;
    }
    videoInfoLabel_ = createInfoLabel(gameText("PlayOnAlert.info_4"), 430);

    Node* title = makeLabel("Common.PlayOn", kHalfButtonStyle);
    videoPlayOnMenuItem_ = makeOfferButton(kHalfButton, title, [this] { videoPlayOnAction(); });
    place(videoPlayOnMenuItem_, menu_, {kMid - 360, 220});
    videoMenuItem_->setPosition(Spot(kMid + 360, 220).in(getContentSize()));
}

// Expects watchedVideos_ to count the video just seen, so it is at least 1: after the first, cell
// 0 is ticked. After the third, no step is left, so the video button goes and the play-on button
// moves to the middle.
void PlayOnAlert::updateVideoCell() {
    videoCells_[watchedVideos_ - 1]->didWatch();
    if (watchedVideos_ < std::ssize(kVideoSteps)) return;
    videoInfoLabel_->setString(gameText("PlayOnAlert.info_5"));
    videoMenuItem_->setVisible(false);
    videoPlayOnMenuItem_->setPositionX(width() / 2);
}

// The counter in the corner

void PlayOnAlert::createCornerCounter() {
    // Clear of the role who stands on the panel.
    corner_ = {.x = offersBooster() ? 550.f : 525.f, .margin = 100};
    // Matches the payment: boosters in stock beside a booster offer, coins otherwise. corner_ is
    // filled before this, since showPosition() is asked of it below.
    if (offersBooster()) {
        cornerCounter_ = PlayOnMovesMenuItem::create();
    } else {
        auto* coins = CoinStoreMenuItem::create();
        coins->hiddenAddIconSprite();
        cornerCounter_ = coins;
    }
    place(cornerCounter_, this, corner_.showPosition(layerContainer_), kCounterZOrder);
    keepOnScreen(*cornerCounter_);
}

// Needs the counter to exist. The bar's foot is stored before the scale and position are asked
// for, and the counter is kept on the screen once more because its new position replaces the
// corrected one.
void PlayOnAlert::hangCounterBelow(const Rect& bar) {
    corner_.barFoot = bar.bottom();
    // Its resting scale, to which a tap springs it back.
    cornerCounter_->setOriginalScale(corner_.scale());
    cornerCounter_->setPosition(corner_.showPosition(layerContainer_));
    keepOnScreen(*cornerCounter_);
}

void PlayOnAlert::dismissCornerCounter() {
    // It stays behind when the panel flies off, so that the player sees what has been paid.
    const Vec2 shown = cornerCounter_->getParent()->toWorld(cornerCounter_->getPosition());
    // The world position is taken while the counter still has its old parent; getParent() below is
    // already the new one, into whose space the point is turned.
    addChildInLayer(cornerCounter_);
    // Outside the panel the container's scale no longer applies by itself, so it is multiplied in:
    // 0.8 for the container and 0.9 for the corner give 0.72.
    cornerCounter_->setOriginalScale(alertContainerScale() * corner_.scale());
    cornerCounter_->setPosition(cornerCounter_->getParent()->toLocal(shown));
    corner_.slideOut(cornerCounter_);
}

}  // namespace plumvale
