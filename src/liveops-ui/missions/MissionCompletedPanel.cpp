/*
 * Shows a finished mission in a banner that plays itself out once showAction is called. init
 * builds the plate with the bar at the count seen last; showAction slides it in, then
 * showActionDone fills the bar to the real count and sets two timers, one for the tick and one for
 * dismissAction, which removes the node. All of these run as actions on the banner itself, so
 * stopping its actions halts the chain.
 */
#include "liveops-ui/missions/MissionCompletedPanel.h"

#include "liveops/missions/Mission.h"
#include "ui/Widgets.h"
#include "ui/pictures/Scale9SpriteExt.h"
#include "ui/widgets/ProgressNode.h"

namespace plumvale {
namespace {

constexpr float kBannerWidth = 1200;
constexpr float kBannerHeight = 300;
constexpr float kPlateHeight = 249;
constexpr float kMedalScale = 0.88f;
constexpr float kIconScale = 0.9f;
constexpr float kTextX = 815;

constexpr float kSlideSeconds = 0.35f;
constexpr float kFadeInSeconds = 0.2f;
/// After the bar has filled: the tick, and then the way out.
constexpr float kMarkDelay = 0.1f;
constexpr float kLeaveDelay = 1.5f;
constexpr float kBurstScale = 0.8f;
constexpr int kBurstZ = 100;

constexpr LabelStyle kMissionTitleStyle = kInfoStyle.sized(60).inFace(Typeface::Balanced).fitted(650);

const ProgressOptions kBannerProgress{.bgFrameName = "MissionAlert/progressBg_3.png",
                                      .barFrameName = "MissionAlert/progressBg_4.png",
                                      .labelPrefix = "MissionAlert/ProgressNumber/",
                                      .width = 590,
                                      .barWidth = 578};

}  // namespace

bool MissionCompletedPanel::init(Mission* mission, float scale) {
    completedMission_ = mission;
    setContentSize(unitSize(kBannerWidth, kBannerHeight));
    setCascadeOpacity(true);
    setScale(scale);

    auto* plate =
        Scale9SpriteExt::createStretched("MissionAlert/completedBg.png", unitSize(kBannerWidth, kPlateHeight));
    // The plate has to pass opacity on as well, or the banner's fades would stop short of the
    // pictures and texts on it.
    plate->setCascadeOpacity(true);
    place(plate, this);

    place("MissionAlert/tab_3.png", plate, {130, kMid});
    place("MissionAlert/icon_medal.png", plate, {130, kMid})->setScale(kMedalScale);
    const auto id = static_cast<int>(mission->getMissionID());
    place(util::Format("MissionAlert/icon_mission_{0}.png", id), plate, {360, 130})->setScale(kIconScale);
    place(makeText(gameText(util::Format("Mission_{0}.title", id), mission->getTarget()), kMissionTitleStyle), plate,
          {kTextX, 180});

    bannerProgress_ = place(ProgressNode::create(kBannerProgress), plate, {kTextX, 90});
    // Starts at the temp count without animating, so that showActionDone has a stretch left to
    // fill.
    bannerProgress_->updateProgress(mission->getTempCount(), mission->getTarget(), false);
    completedMark_ = place("MissionAlert/mark_completed.png", plate, {kTextX, 90});
    completedMark_->setVisible(false);
    return true;
}

float MissionCompletedPanel::hiddenY() const {
    // Counts on the top anchor that showAction sets: the banner's top edge goes one height() above
    // the view's top.
    return View::size().height + height();
}

void MissionCompletedPanel::showAction() {
    stopAllActions();
    setAnchorPoint(anchor::kTop);
    setPosition(View::size().width / 2, hiddenY());
    setOpacity(0);
    const float shown = View::size().height - CommonUtil::getSafeTopEdge();
    run(act::sequence(act::group(act::backOut(act::moveTo(kSlideSeconds, {getPosition().x, shown})),
                                 act::sineOut(act::fadeIn(kFadeInSeconds))),
                      act::call([this] { showActionDone(); })));
}

void MissionCompletedPanel::showActionDone() {
    // The returned seconds of filling are the base of both timers. If filling takes 1 s, the tick
    // comes at 1.1 s and the banner starts to leave at 2.5 s.
    const float filling =
        bannerProgress_->updateProgress(completedMission_->getCount(), completedMission_->getTarget(), true);
    run(act::after(filling + kMarkDelay, [this] {
        bannerProgress_->setVisible(false);
        completedMark_->setVisible(true);
        if (auto* burst = playSpineOnce(UISpineFileID::MainItemCollect, "Collect")) {
            // Placed on the banner, not the plate, so this height is not measured from the same
            // origin as the bar's 90.
            place(burst, this, {kTextX, 115}, kBurstZ)->setScale(kBurstScale);
        }
        // Only now has the player seen it complete; a banner that went before this leaves the count unseen.
        completedMission_->updateTempCount();
    }));
    run(act::after(filling + kLeaveDelay, [this] { dismissAction(); }));
}

void MissionCompletedPanel::dismissAction() {
    // Removal comes last in the sequence, once the slide and the equally long fade are over.
    run(act::sequence(act::group(act::backIn(act::moveTo(kSlideSeconds, {getPosition().x, hiddenY()})),
                                 act::sineIn(act::fadeOut(kSlideSeconds))),
                      act::removeSelf()));
}

}  // namespace plumvale
