/*
 * Shows the dialog that precedes a level and leads from it into play, the win streak's screen or
 * the race. The factory picks a class by difficulty, and createView() fills the panel according to
 * the level's type, leaving input off. Once the dialog has come in, the booster tutorial may
 * start, one time per dialog, and holds the input until a touch ends it. The race board slides in
 * and out by its own actions, apart from the panel's, and closing the dialog while it exists is
 * reported to the opener.
 */
#include "game/dialogs/start/GameStartAlert.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "game/dialogs/start/PreBoosterGuide.h"
#include "game/dialogs/start/PreBoostersNode.h"
#include "game/dialogs/streak/WinStreakAlert.h"
#include "game/dialogs/streak/WinStreakPanels.h"
#include "level/Level.h"
#include "level/config/LevelCfg.h"
#include "liveops/bonuses/WinStreakData.h"
#include "liveops/modes/ChallengeStages.h"
#include "liveops/race/RaceChallenge.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"
#include "ui/layout/PictureFaces.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr int kOverlayZOrder = 20;
constexpr float kRaceBoardSlideSeconds = 0.3f;

/// On one line across the width of its banner, whose face it then shrinks onto, so that a long word still reads.
/// Japanese's is the least that stands at 14 points on the dialog.
constexpr LabelStyle kRewardCaptionStyle{
    .size = {60, {{Pt | Es | It | Fr | Vi, 56}, {De, 58}, {Ja, 51}, {Th, 80}, {Hi, 72}}},
    .color = {255, 234, 63},
    .outline = {{171, 29, 0}, 4},
    .fitWidth = 346,
};

/// What the level's file says that it is; without a file, what the level says.
LevelType configuredType(Level* level) {
    const LevelCfg* cfg = level->getLevelCfg();
    return cfg ? cfg->getLevelType() : level->getLevelType();
}

RaceChallenge* race() {
    return DataManager::currentUser()->getRaceChallenge();
}

}  // namespace

GameStartAlert* GameStartAlert::createWithLevel(Level* level, bool offerVideo) {
    return createWithLevel(level, LevelTheme::of(level).difficulty, offerVideo);
}

GameStartAlert* GameStartAlert::createWithLevel(Level* level, LevelDifficulty difficulty, bool offerVideo) {
    const LevelTheme& theme = LevelTheme::of(difficulty);
    if (theme.difficulty != difficulty) return nullptr;
    return buildThemedAlert<GameStartAlert, GameStartAlertHard, GameStartAlertSuperHard>(theme, level, offerVideo);
}

GameStartAlert::GameStartAlert(Level* level, bool offerVideo, LevelDifficulty difficulty)
    : PreBoosterAlert(level, LevelTheme::of(difficulty), {.perfectHeight = 3050}), offerVideo_(offerVideo) {
    options_.backgroundFile = theme_.file("AlertBg/GameStartAlertBg");
}

// The view

bool GameStartAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Scale);
    // Comes before the content, because createBonusReward() reads the level's medals and crowns.
    level_->checkBonusReward();

    createTitle();
    createContent();
    createBoosters(getBoostersTitlePosition(), getBoostersNodePosition());
    createPlayButtons(
        "Common.Play", 250, [this] { playMenuItemAction(); },
        offerVideo_ ? VideoAdType::StartBooster : VideoAdType::None);
    createRaceBoard();
    // Last, so that it also reaches the win streak node and the race board, which setEnabled()
    // passes over while they are null.
    setEnabled(false);
    return true;
}

void GameStartAlert::createTitle() {
    const LevelType type = configuredType(level_);
    if (type == LevelType::Main) createLevelTitle(level_->getLevelID());
    if (type == LevelType::Challenge) createLevelTitle(numberInStage(level_->getLevelID()));
}

void GameStartAlert::createContent() {
    const LevelType type = configuredType(level_);
    if (type == LevelType::Main) {
        createStars();
        createWinStreakOrGoals();
    } else {
        if (type == LevelType::Challenge) {
            place(LevelExtras::shared().challengeProgress(level_->getLevelID(), false), this, {kMid, 1500});
        }
        createGoals();
    }
    // After the goals or the win streak, since it moves the streak's title clear of the badge,
    // which needs winStreakNode_ to be set.
    createBonusReward();
}

void GameStartAlert::createStars() {
    for (const int side : {-1, 0, 1}) {
        auto* socket = place(theme_.frame("GameStartAlert/star_1"), this, {kMid + side * 300, side == 0 ? 1515 : 1475});
        socket->setRotation(side * 20.f);
        // side + 1 turns -1, 0, 1 into 0, 1, 2: with a highest star of 2, the left and middle
        // sockets are filled. The star is a child of its socket and so shares its tilt.
        if (side + 1 < level_->getHighestStar()) place("GameStartAlert/star_2.png", socket);
    }
}

void GameStartAlert::createWinStreakOrGoals() {
    if (DataManager::currentUser()->getWinStreakData()->isActive()) {
        createWinStreakNode();
    } else {
        createGoals();
    }
}

void GameStartAlert::createGoals() {
    Node* panel = place(theme_.createPicture("Common/AlertGoalsBg"), this, getGoalsPosition());
    place(makeGoalRow(level_, GoalCount::Target), panel, {kMid, 190});
}

void GameStartAlert::createWinStreakNode() {
    winStreakNode_ = WinStreakNode::create(theme_.difficulty, withClick([this] { winStreakAction(); }));
    place(winStreakNode_, this, getGoalsPosition());
}

void GameStartAlert::createBonusReward() {
    // Medals take precedence: 2 medals and 5 crowns show x2 with the medal. With neither, no badge
    // is made.
    const bool hasMedals = level_->getBonusMedals() > 0;
    const int count = hasMedals ? level_->getBonusMedals() : level_->getBonusCrowns();
    if (count < 1) return;

    // Over the panel's right side, and on a screen as narrow as the panel in from its edge.
    auto* panel = place("GameStartAlert/crownBg.png", this, {1400, 1200});
    keepOnScreen(*panel);
    place(hasMedals ? "GameStartAlert/medal.png" : "GameStartAlert/crown.png", panel, {155, 226});
    place(VTLabelSpriteFrame::create(util::Format("x{0}", count), "GameStartAlert/Number/"), panel, {270, 216});
    keepOnFace(place(makeLabel("Common.Reward", kRewardCaptionStyle), panel, {200, 354}), *panel);
    if (winStreakNode_) winStreakNode_->keepTitleClearOf(*panel);
}

// Input

void GameStartAlert::setEnabled(bool enabled) {
    PreBoosterAlert::setEnabled(enabled);
    if (winStreakNode_) winStreakNode_->setEnabled(enabled);
    if (raceBoard_) raceBoard_->setEnabled(enabled);
}

void GameStartAlert::playMenuItemAction() {
    // Turned off first, so that a second tap does not start the level again.
    setEnabled(false);
    replaceGameLayer();
}

void GameStartAlert::winStreakAction() {
    pushAlert(WinStreakAlert::create());
}

void GameStartAlert::dismissAlert() {
    // Reported before the base class closes the dialog. A claim passes here too, so it fires this
    // callback after its own.
    if (raceBoard_ && raceBoardDidCloseCallback) raceBoardDidCloseCallback();
    AlertBoard::dismissAlert();
}

// The tutorial

void GameStartAlert::showActionDone() {
    AlertBoard::showActionDone();
    // exchange() returns the old flag and leaves it true, so a later call of this method does not
    // start the guide again.
    if (!std::exchange(guideStarted_, true)) startGuideBooster();
}

void GameStartAlert::startGuideBooster() {
    const auto isUnlockedHere = [this](BoosterType type) { return preBoostersNode_->isGuideBooster(type); };
    if (std::ranges::none_of(kPreBoosterTypes, isUnlockedHere)) return;

    guideLayer_ = place(make<PreBoosterGuide>(preBoostersNode_), this, kCentered, kOverlayZOrder);
    guideLayer_->start(level_->getLevelID());
    setEnabled(false);
}

bool GameStartAlert::onTouchBegan(Touch&) {
    if (guideLayer_) {
        // The member is cleared before finish() runs, so the guide is ended once and a later touch
        // finds none.
        std::exchange(guideLayer_, nullptr)->finish();
        setEnabled(true);
    }
    return true;
}

// The race

void GameStartAlert::createRaceBoard() {
    RaceChallenge* event = race();
    if (!event || !event->isActive() || !event->isRaceLevelEnabled(level_)) return;
    // An expired race keeps its board only if it was won.
    if (event->isExpired() && event->getStatus() != RaceStatus::Won) return;
    event->checkLevelProgress();
    event->checkRaceStatus();

    raceBoard_ = LevelExtras::shared().raceBoard(alertContainerScale());
    if (!raceBoard_) return;
    raceBoard_->setAnchorPoint(anchor::kBottom);
    // The lift needs the board's height and scale, so the board comes first; its position is
    // worked out after the offset has changed.
    options_.offset.y += raceBoardLift();
    raceBoard_->setPosition(raceBoardPosition(false));
    addChildInLayer(raceBoard_, kOverlayZOrder);
    raceBoard_->didClaimCallback = std::bind_front(&GameStartAlert::raceBoardDidClaim, this);
    raceBoard_->didClickCallback = [this] { raceBoardDidClick(); };
    raceBoard_->didJoinCallback = [this] { raceBoardDidJoin(); };
}

// The foot is the gap below a centred container: a view of 800 and a container of 700 leave 50. A
// strip whose top is at 70 overlaps by 20, which is the lift if the safe edge is 34; a top at 100
// would give 50, cut to 34, and one at 40 gives 0.
float GameStartAlert::raceBoardLift() const {
    const float stripTop = raceBoard_->height() * raceBoard_->getScale();
    const float foot = (View::size().height - getLayerContainer()->getBoundingBox().size.height) / 2;
    return std::clamp(stripTop - foot, 0.f, CommonUtil::getSafeBottomEdge());
}

// Works in the dialog's space, with y for the strip's lower edge because of its bottom anchor. A
// dialog of 600 in a view of 800 with an offset of 20 puts the screen's foot at -120; hidden, a
// strip 60 high waits at -180, its top just on the foot.
Vec2 GameStartAlert::raceBoardPosition(bool shown) const {
    const float screenBottom = (height() - View::size().height) / 2 - containerOffset().y;
    return {width() / 2, shown ? screenBottom : screenBottom - raceBoard_->height() * raceBoard_->getScale()};
}

void GameStartAlert::runShowAlertAction(Animation animation) {
    AlertBoard::runShowAlertAction(animation);
    if (!raceBoard_) return;
    // Ends a slide still under way, so that two moves do not pull at the board.
    raceBoard_->stopAllActions();
    raceBoard_->run(act::backOut(act::moveTo(kRaceBoardSlideSeconds, raceBoardPosition(true))));
}

void GameStartAlert::runDismissAlertAction(Animation animation, bool callDone) {
    if (raceBoard_) {
        raceBoard_->stopAllActions();
        raceBoard_->run(act::backIn(act::moveTo(kRaceBoardSlideSeconds, raceBoardPosition(false))));
    }
    AlertBoard::runDismissAlertAction(animation, callDone);
}

void GameStartAlert::raceBoardDidClaim(int ranking, Vec2 position, float scale) {
    if (raceBoardDidClaimCallback) raceBoardDidClaimCallback(ranking, position, scale);
    dismissAlert();
}

// Once the race has expired, a tap closes the dialog; before that it opens the details, or does
// nothing if none are supplied.
void GameStartAlert::raceBoardDidClick() {
    if (race()->isExpired()) {
        dismissAlert();
    } else if (AlertBoard* details = LevelExtras::shared().raceAlert()) {
        details->showInNode(this, false);
    }
}

void GameStartAlert::raceBoardDidJoin() {
    if (raceBoardDidJoinCallback) raceBoardDidJoinCallback();
}

}  // namespace plumvale
