/*
 * Shows the race full screen. createView joins a round if there is none, brings the race up to
 * date, then draws the track, title, boxes and racers from the state that results. showActionDone
 * moves on the racers whose news was not shown yet and keeps the input locked until the slowest
 * has arrived. Racer nodes report back through two callbacks, one for a claim and one for a reward
 * bubble, and preview_ tracks the bubble that is open. A claim leaves through claimCallback and a
 * plain close through closeCallback, so the opener decides what follows.
 */
#include "liveops-ui/race/RaceChallengeAlert.h"

#include <algorithm>

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "liveops-ui/race/RaceHelpAlert.h"
#include "liveops-ui/race/RacePlayerNode.h"
#include "liveops-ui/race/RaceSkin.h"
#include "liveops/race/RaceCfg.h"
#include "ui/Kit.h"
#include "ui/animation/UISpineLoader.h"
#include "ui/tips/TipNode.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr int kBackZ = 0;
constexpr int kFrontZ = 5;
constexpr int kTitleZ = 20;
constexpr int kOverlayZ = 1000;
/// Where the sky meets the ground, over the middle of the screen.
constexpr float kSkyLine = 570;
/// From the corners of the screen to the middle of its buttons.
constexpr float kCornerInset = 120;
constexpr float kBackKeyDelay = 0.1f;
constexpr float kRibbonLead = 0.25f;
constexpr float kRibbonLinger = 0.2f;
constexpr int kPreviewMinWidth = 1000;

constexpr Color kTitleInk{200, 61, 0};
constexpr LabelStyle kRaceTitleStyle{.size = {120, {{Cjk | Hi, 110}, {Th, 140}}},
                                     .outline = {kTitleInk, 6},
                                     .shadow = {kTitleInk, 0, -4},
                                     .fitWidth = 820};
constexpr LabelStyle kRaceInfoStyle{.size = 80, .fitBox = {1500, 240}, .lineSpacing = -15};

bool isKnownRace(RaceType type) {
    return type == RaceType::Boat || type == RaceType::Balloon;
}

}  // namespace

RaceChallengeAlert* RaceChallengeAlert::create() {
    RaceChallenge* race = DataManager::currentUser()->getRaceChallenge();
    // Refused here because createView uses race_ without testing it for null.
    if (!race || !isKnownRace(race->getRaceType())) return nullptr;
    return buildAlert<RaceChallengeAlert>();
}

// An empty node in the base's place for a background; the track itself is drawn by createBgNode,
// which needs skin_.
Node* RaceChallengeAlert::createBackgroundNode() {
    return Node::create(View::size());
}

bool RaceChallengeAlert::createView() {
    if (!AlertBoard::createView()) return false;
    skin_ = &currentRaceSkin();
    race_ = DataManager::currentUser()->getRaceChallenge();
    // Opening the alert can itself join a round, so the opener has to refresh whatever it shows of
    // the race.
    if (!race_->getRaceRound()) race_->joinNextRace();
    round_ = race_->getRaceRound();
    // Once the event is over no round may be joined, and there would be no racer to draw.
    if (!round_) return false;
    // Both run before anything is drawn, because getInfoString picks its text by the status that
    // they leave behind.
    race_->checkLevelProgress();
    race_->checkRaceStatus();

    createBgNode();
    for (const char* file : {"RaceChallenge/RaceWaveLine.webp", "RaceChallenge/RaceRopeLine.webp"}) {
        pictures_.add(file);
    }
    createTitle();
    createCornerButtons();
    createBox();
    createPlayer();
    return true;
}

void RaceChallengeAlert::createBgNode() {
    const std::string background = skin_->backgroundPrefix;
    Node* sky = place(pictures_.show(background + "1.webp"), this, {kMid, kMid + kSkyLine}, {anchor::kBottom, kFrontZ});
    Node* ground = place(pictures_.show(background + "2.webp"), this, {kMid, kMid + kSkyLine}, {anchor::kTop, kBackZ});
    // On a screen taller than 16:9 the ground would stop short of its foot: the line comes down as far as it must.
    const float screenFoot = (1 - 1 / alertContainerScale()) * height() / 2;
    // screenFoot is the screen's lower edge in the container's own units, below zero once the
    // container is scaled down: at scale 0.8 and a height of 1000 it is (1 - 1.25) * 500 = -125. A
    // ground 900 tall then allows a line no higher than 775, from where it reaches down to exactly
    // -125.
    const float line = std::min(ground->getPosition().y, screenFoot + ground->getBoundingBox().size.height);
    sky->setPositionY(line);
    ground->setPositionY(line);
}

void RaceChallengeAlert::createTitle() {
    Node* title = place(pictures_.show("RaceChallenge/RaceTitleBg.webp"), this, {kMid, kMid + 545}, kTitleZ);
    place(makeText(getTitleString(), kRaceTitleStyle), title, {kMid, perLanguage(490, {{Hi, 470}})});
    place(TimerPanel::create(this), title, {kMid, 345});
    place(makeText(getInfoString(), kRaceInfoStyle), title, {kMid, perLanguage(175, {{Hi, 155}})});
}

void RaceChallengeAlert::createCornerButtons() {
    // Against the container's scale, so that they keep to the corners of the screen.
    const float s = alertContainerScale();
    const float w = width();
    const float h = height();
    // The last term pushes the buttons outward as the scale falls below 1, and is zero at 1: with
    // a height of 1000 and s at 0.8 it adds 100.
    const float top = h - CommonUtil::getSafeTopEdge() - units(kCornerInset) + (1 - s) * h / 2;
    auto* close = MenuItemSpriteExt::create("RaceChallenge/closeButton_1.png", "RaceChallenge/closeButton_2.png",
                                            [this] { closeMenuItemAction(); });
    place(close, menu_, Spot{Vec2{w - units(kCornerInset) + (1 - s) * w / 2, top}});
    auto* help = MenuItemSpriteExt::create("RaceChallenge/helpButton_1.png", "RaceChallenge/helpButton_2.png",
                                           [this] { helpMenuItemAction(); });
    place(help, menu_, Spot{Vec2{units(kCornerInset) - (1 - s) * w / 2, top}});
}

void RaceChallengeAlert::createBox() {
    for (int ranking = 1; ranking <= skin_->lastPayingRanking; ++ranking) {
        auto* box = MenuItemSpriteExt::create(util::Format("RaceChallenge/box_{0}.png", ranking),
                                              [this](MenuItem* sender) { boxMenuItemAction(sender); });
        // The tag carries the ranking to boxMenuItemAction, which tells the boxes apart by nothing
        // else.
        box->setTag(ranking);
        box->setZoomActionEnable(false);
        // Rankings count from 1 and spots from 0; the skin needs a spot for each place up to
        // lastPayingRanking.
        const Vec2 spot = skin_->boxSpots[ranking - 1];
        place(box, menu_, {kMid + spot.x, kMid + spot.y});
        box->setPositionY(box->getPosition().y - reachIntoCutout(*box));
        boxes_[ranking] = box;
    }
}

void RaceChallengeAlert::createPlayer() {
    const float s = alertContainerScale();
    for (const auto& [track, racer] : round_->getRacePlayers()) {
        RacePlayerNode* node = RacePlayerNode::create(racer, s);
        if (!node) continue;
        const float lane = static_cast<float>(track - 1);
        if (skin_->lanes) {
            place(node, this, {kMid, kMid + 95 - inUnits(node->height()) * lane});
        } else {
            // Columns spread evenly around the middle: tracks 1 to 5 give -2 to 2, and track 3
            // stands in the centre.
            const float column = static_cast<float>(track - 3);
            place(node, this, {kMid + inUnits(node->width()) * column, kMid + 290}, anchor::kTop);
        }
        node->claimCallback = [this] { onDidClaimReward(); };
        node->previewCallback = [this](int ranking, Vec2 point) { onShowRewardPreview(ranking, point); };
        playerNodes_.push_back(node);
    }
    if (skin_->lanes) closeLanesAboveHomeBar();
}

void RaceChallengeAlert::closeLanesAboveHomeBar() {
    // The lanes run down from under the info; over a phone's home bar they close up, each by the same share, until the
    // lowest, with the medal or banner at its end, keeps above the bar.
    const auto height = [](const RacePlayerNode* node) { return node->getPosition().y; };
    const auto lowest = std::ranges::min_element(playerNodes_, {}, height);
    const auto highest = std::ranges::max_element(playerNodes_, {}, height);
    // Nothing closes up without racers or with a single one. Both searches return the first of
    // equals, so nodes that all stand at one height end here too, and the division below never
    // meets a zero divisor.
    if (lowest == playerNodes_.end() || *lowest == *highest) return;
    const float reach = reachOntoHomeBar(**lowest);
    if (reach <= 0) return;
    const float top = height(*highest);
    // With the top at 600, the lowest at 100 and a reach of 50, closing is 450 / 500 = 0.9: the
    // lowest rises to 150, a lane at 350 rises to 375, and the highest stays where it is.
    const float closing = (top - height(*lowest) - reach) / (top - height(*lowest));
    for (RacePlayerNode* node : playerNodes_) node->setPositionY(top - (top - height(node)) * closing);
}

std::string RaceChallengeAlert::getTitleString() const {
    const int round = round_ ? round_->getRoundID() : 1;
    return gameText(std::string(skin_->textPrefix) + "Title" + std::to_string(round));
}

std::string RaceChallengeAlert::getInfoString() const {
    if (race_->getStatus() != RaceStatus::Won) {
        return gameText(std::string(skin_->textPrefix) + "Info1", round_->getGoalLevels());
    }
    // A balloon pays only the first place.
    const int ranking = skin_->lastPayingRanking == 1 ? 1 : round_->getRacePlayerYou()->getRanking();
    // Any ranking outside the first three, 0 included, leaves the line empty.
    return ranking >= 1 && ranking <= 3 ? gameText("RaceChallenge.Info" + std::to_string(ranking)) : std::string{};
}

void RaceChallengeAlert::showActionDone() {
    AlertBoard::showActionDone();
    // Locked so that no claim, close or preview comes in while the racers move; both branches
    // after the loop lead to the unlocking.
    setEnabled(false);
    float longest = 0;
    for (RacePlayerNode* node : playerNodes_) {
        RacePlayer* racer = node->getRacePlayer();
        // A racer whose standing was already shown stays put, so opening the alert again without
        // news leaves longest at 0 and unlocks the input at once.
        if (racer->isSynedAlert()) continue;
        const float seconds = node->runMoveAnimation();
        racer->synAlert();
        longest = std::max(longest, seconds);
        const int ranking = racer->getRanking();
        if (racer->isFinished() && ranking >= 1 && ranking <= skin_->lastPayingRanking) {
            // Each ribbon is timed by its own racer, not by the slowest: a move of 2 seconds gets
            // its ribbon at 1.75.
            run(act::after(seconds - kRibbonLead, [this, node] { playRibbon(node); }));
        }
    }
    if (longest > 0) {
        run(act::after(longest, [this] { setEnabled(true); }));
    } else {
        setEnabled(true);
    }
    // The player has seen the progress here, so it is marked for the hub's button too: the hub
    // entry tests isSynedItem before it plays the same progress there.
    round_->getRacePlayerYou()->synItem();
    race_->save();
}

void RaceChallengeAlert::playRibbon(RacePlayerNode* node) {
    UISpineAnimation* ribbon = UISpineLoader::sharedInstance()->getAnimation(skin_->ribbon);
    if (!ribbon) return;
    place(ribbon, this, Spot{getLayerContainer()->toLocal(node->getMedalPosition())}, kOverlayZ);
    // The ribbon goes through an action a moment later and not inside this callback, which would
    // remove the node while its own listener is still running.
    ribbon->setCompletionListener(
        [ribbon](const std::string&) { ribbon->run(act::sequence(act::delay(kRibbonLinger), act::removeSelf())); });
    ribbon->setAnimation(skin_->ribbonClip, false);
}

// The result points into the round's configuration and passes on no ownership: use it at once and
// don't keep it.
const RewardList* RaceChallengeAlert::boxRewards(int ranking) const {
    RaceRoundCfg* cfg = round_->getRaceRoundCfg();
    RaceBoxCfg* box = cfg ? cfg->getRewardBox(ranking) : nullptr;
    return box ? &box->getRewards() : nullptr;
}

void RaceChallengeAlert::boxMenuItemAction(MenuItem* sender) {
    SoundManager::playEffect(SoundEffect::ButtonClick);
    if (const RewardList* rewards = boxRewards(sender->getTag())) {
        showRewardPreview(sender->getTag(), *rewards, sender->getPosition() - units(0, 130), DirectionType::Up);
    }
}

void RaceChallengeAlert::onShowRewardPreview(int ranking, Vec2 worldPoint) {
    const Vec2 point = getLayerContainer()->toLocal(worldPoint);
    const RewardList* rewards = boxRewards(ranking);
    if (!rewards) return;
    if (skin_->lanes) {
        // A racer's point has come in world coordinates and is now the container's; the bubble
        // stands 70 units to its left for lanes, and 70 below it for columns.
        showRewardPreview(ranking, *rewards, point - units(70, 0), DirectionType::Right);
    } else {
        showRewardPreview(ranking, *rewards, point - units(0, 70), DirectionType::Up);
    }
}

void RaceChallengeAlert::showRewardPreview(int ranking, const RewardList& rewards, Vec2 point,
                                           DirectionType direction) {
    TipNode* open = preview_.get();
    // A second tap on the same thing closes its bubble.
    const bool same = open && open->getTag() == ranking && open->getDirection() == direction;
    // The comparison has to come before this call, which clears preview_. The direction counts as
    // well, because in a race of lanes the box and the racer of one ranking open different
    // bubbles, Up and Right.
    hideRewardPreview();
    if (same) return;
    const std::string title = gameText("RaceChallenge.Info" + std::to_string(ranking + 6));
    TipNode* tip = TipNode::createWithRewards(rewards, title, direction, kPreviewMinWidth);
    // The ranking goes in as the child's tag, which the comparison above reads at the next tap.
    addChild(tip, kOverlayZ, ranking);
    tip->showAction(point);
    preview_ = tip;
}

void RaceChallengeAlert::hideRewardPreview() {
    if (TipNode* open = preview_.get()) open->hiddenAction();
    preview_ = nullptr;
}

bool RaceChallengeAlert::onTouchBegan(Touch&) {
    hideRewardPreview();
    return true;
}

void RaceChallengeAlert::helpMenuItemAction() {
    hideRewardPreview();
    if (RaceHelpAlert* help = RaceHelpAlert::create(race_->getRaceType())) help->showInNode(this, true);
}

void RaceChallengeAlert::onDidClaimReward() {
    const int ranking = round_->getRacePlayerYou()->getRanking();
    const auto box = boxes_.find(ranking);
    if (box != boxes_.end() && claimCallback) {
        claimCallback(ranking, menu_->toWorld(box->second->getPosition()), alertContainerScale());
    }
    // This is not dismissAlert, so closeCallback stays silent and the opener's steps after a plain
    // close don't run on top of the claim.
    dismiss(false);
}

void RaceChallengeAlert::dismissAlert() {
    // Called before the base takes the alert down, while the callback is sure to exist still.
    if (closeCallback) closeCallback();
    AlertBoard::dismissAlert();
}

void RaceChallengeAlert::onKeyBackClicked() {
    if (getChildByTag(kDefaultAlertTag) || !isEnabled()) return;
    // Locked at once, so that a second press within the short delay fails the test above and can't
    // dismiss the alert twice.
    setEnabled(false);
    run(act::after(kBackKeyDelay, [this] { dismissAlert(); }));
}

void RaceChallengeAlert::setEnabled(bool enabled) {
    AlertBoard::setEnabled(enabled);
    // The racers' nodes take claims and previews of their own, so the lock has to reach them as
    // well.
    for (RacePlayerNode* node : playerNodes_) node->setEnabled(enabled);
}

int RaceChallengeAlert::getRemainSeconds() {
    return race_ ? race_->getRemainSeconds() : 0;
}

}  // namespace plumvale
