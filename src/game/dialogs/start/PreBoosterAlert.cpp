/*
 * Lets the player pick boosters and then opens the level scene with them. Taps on the row stay in
 * the row node, which calls back here only when a booster has to be bought; the video button leads
 * through a completed video to a drawn prize. The prize's Play button ends in replaceGameLayer,
 * which packs the selection, the prize and the coins spent into one BoosterUseInfo. Until
 * createBoosters has run there is no row, and no booster counts as selected.
 */
#include "game/dialogs/start/PreBoosterAlert.h"

#include "core/values/VTRandom.h"
#include "game/boosters/BuyBoosterAlert.h"
#include "game/boosters/VideoBoosterMenuItem.h"
#include "game/dialogs/start/PreBoostersNode.h"
#include "game/dialogs/start/VideoFreeBoosterAlert.h"
#include "level/Level.h"
#include "level/boosters/BoosterUseInfo.h"
#include "platform/ads/AdBanner.h"
#include "ui/Widgets.h"
#include "ui/video/RewardedVideo.h"

namespace plumvale {
namespace {

using namespace lang;

// Half the distance between the two buttons' middles: 340 to either side of the centre puts them
// 680 apart.
constexpr float kButtonPairOffset = 340;
/// In units from the foot of the plate of two lines: the middles of its faces, the name's above the level's.
constexpr float kNameFaceMiddle = 190;
constexpr float kLevelFaceMiddle = 88;
constexpr LabelStyle kPlayStyle =
    kGreenButtonStyle.sized({110, {{Ru | Cjk | De, 100}, {Vi, 105}, {Th, 125}}}).fitted(380);

}  // namespace

PreBoosterAlert::PreBoosterAlert(Level* level, const LevelTheme& theme, AlertOptions options)
    : Themed(theme, std::move(options)), level_(level) {}

PreBoosterAlert::~PreBoosterAlert() = default;

void PreBoosterAlert::setEnabled(bool enabled) {
    AlertBoard::setEnabled(enabled);
    // The row may not exist yet. createBoosters copies the current state to it later, so a call
    // made before that is not lost.
    if (preBoostersNode_) preBoostersNode_->setEnabled(enabled);
}

// The title

Node* PreBoosterAlert::createTileBgNode() {
    return theme_.isNormal() ? Themed::createTileBgNode() : theme_.createPicture("Common/AlertTitleBg_2");
}

void PreBoosterAlert::createLevelTitle(int number) {
    updateAlertTitleLabel(gameText("Common.Level", number));
}

void PreBoosterAlert::updateAlertTitleLabel(const std::string& text, bool recreate) {
    if (theme_.isNormal()) return Themed::updateAlertTitleLabel(text, recreate);

    // The plate is rebuilt on each call, whatever recreate says. Both text lines are its children
    // and go with it, so a second call leaves one title, not two.
    if (titleBgNode_) titleBgNode_->removeFromParent();
    titleBgNode_ = place(createTileBgNode(), this, {kMid, kTopEdge - 60}, kMenuZOrder - 1);
    const auto line = [this](PerLanguage size, float outline, float width) {
        return LabelStyle{.size = size,
                          .color = theme_.titleColor,
                          .outline = {theme_.titleOutlineColor, outline},
                          .fitWidth = width};
    };
    // Each keeps to its own face, a gap apart, with the marks above and below its line.
    place(makeLabel(theme_.nameKey, line({120, {{Cjk | Vi, 110}, {Th, 140}}}, 8, 840)), titleBgNode_,
          {kMid, kNameFaceMiddle});
    place(makeText(text, line({75, {{Cjk | Vi, 70}, {Th, 80}}}, 6, 320)), titleBgNode_, {kMid, kLevelFaceMiddle});
}

// The boosters

void PreBoosterAlert::createBoosters(Spot caption, Spot row) {
    place(theme_.createInfoLabel(gameText("Common.SelectBoosters")), this, caption)->setPerfectWidth(units(750));

    preBoostersNode_ = place(PreBoostersNode::create(level_, theme_.difficulty), this, row, anchor::kBottom);
    preBoostersNode_->setEnabled(isEnabled());
    preBoostersNode_->didBuyBoosterCallback = [this](BoosterType type) { onPreBoostersNodeDidBuyBooster(type); };
}

bool PreBoosterAlert::isSelectedBooster(BoosterType type) const {
    return preBoostersNode_ && preBoostersNode_->isSelectedBooster(type);
}

void PreBoosterAlert::onPreBoostersNodeDidBuyBooster(BoosterType type) {
    // No shop means no purchase and no change to the costs. Otherwise the cost is read when the
    // shop is dismissed, not when it opens, and added to the sum: shops that cost 10 and 20 leave
    // 30.
    BuyBoosterAlert* shop = BuyBoosterAlert::createWithType(type, level_);
    if (!shop) return;
    shop->didDismissCallback = [this, shop] { costCoins_ += shop->getCostCoins(); };
    pushAlert(shop);
}

// The buttons

void PreBoosterAlert::createPlayButtons(std::string_view titleKey, float y, std::function<void()> play,
                                        VideoAdType placement) {
    // Without a placement a single button stands in the centre and no video is attached.
    if (placement == VideoAdType::None) {
        place(makeGreenButton(titleKey, std::move(play)), menu_, {kMid, y});
        return;
    }
    auto* button = makeButton(button_frames::kGreenDialog, 595, makeLabel(titleKey, kPlayStyle), std::move(play));
    place(button, menu_, {kMid - kButtonPairOffset, y})->setRepeatBonuceAction(true);
    createVideoButton(titleKey, {kMid + kButtonPairOffset, y}, placement);
}

void PreBoosterAlert::createVideoButton(std::string_view titleKey, Spot spot, VideoAdType placement) {
    // The button gets no callback of its own, because startOnTap handles its tap. A completed
    // video then goes on to adVideoDidCompleted.
    auto* button = place(VideoBoosterMenuItem::createWithTitle(gameText(titleKey), nullptr), menu_, spot);
    button->setRepeatBonuceAction(true);
    RewardedVideo::attach(this, placement, [this] { adVideoDidCompleted(); })->startOnTap(button);
}

void PreBoosterAlert::adVideoDidCompleted() {
    // The dialog is disabled before the draw, so that the selection the draw looks at is also the
    // one taken into the level, and the buttons under the prize cannot start it. The prize is
    // stored first because createBoosterUseInfo reads it when Play is tapped.
    setEnabled(false);
    videoBoosterType_ = drawVideoBooster();
    auto* prize = VideoFreeBoosterAlert::create(videoBoosterType_);
    prize->didClickPlayCallback = [this] { didClickPlayMenuItem(); };
    prize->showInNode(this);
}

BoosterType PreBoosterAlert::drawVideoBooster() const {
    using enum BoosterType;
    constexpr BoosterType kPrizes[] = {StripesAndBomb, Rainbow, DoubleButterfly, StartMoves};
    // The other boosters add up; doubling the butterflies twice would win nothing.
    BoosterType prize = None;
    // Only the butterflies can be drawn again, and only while they are selected; each of the other
    // three prizes ends the loop at once.
    do {
        prize = kPrizes[VTRandom::randomInt(std::ssize(kPrizes) - 1)];
    } while (prize == DoubleButterfly && isSelectedBooster(DoubleButterfly));
    return prize;
}

// Leaving for the level

void PreBoosterAlert::didClickPlayMenuItem() {
    setEnabled(false);
    replaceGameLayer();
}

// Picked boosters carry their guide and unlimited flags; the won one is a separate entry with only
// the last flag set. A Rainbow both picked and won is therefore entered twice. The loop can use
// the row unchecked, since isSelectedBooster is false without one.
BoosterUseInfo* PreBoosterAlert::createBoosterUseInfo() const {
    BoosterUseInfo* info = BoosterUseInfo::create();
    info->setCostCoins(costCoins_);
    for (const BoosterType type : kPreBoosterTypes) {
        if (!isSelectedBooster(type)) continue;
        info->addPreBooster(PreBooster::create(type, preBoostersNode_->isGuideBooster(type),
                                               preBoostersNode_->isUnlimitedBooster(type), false));
    }
    if (videoBoosterType_ != BoosterType::None) {
        info->addPreBooster(PreBooster::create(videoBoosterType_, false, false, true));
    }
    return info;
}

void PreBoosterAlert::replaceGameLayer() {
    // The info is built before goTo is called, while the row that holds the selection is still
    // there.
    goTo(route::LevelScene{level_, createBoosterUseInfo()});
    AdBanner::dismissBanner();
}

}  // namespace plumvale
