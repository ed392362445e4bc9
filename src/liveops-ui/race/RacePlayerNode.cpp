#include "liveops-ui/race/RacePlayerNode.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "hub/map/ProfileNode.h"
#include "liveops-ui/race/RaceSkin.h"
#include "liveops/race/RaceChallenge.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"
#include "ui/layout/IconGap.h"
#include "ui/pictures/Scale9SpriteExt.h"
#include "ui/text/AnimateLabel.h"

namespace plumvale {
namespace {

constexpr float kLaneHeight = 340;
constexpr float kColumnHeight = 1720;
/// The design's screen height, past which a column grows by half the difference.
constexpr float kDesignHeight = 2880;
constexpr float kLaneStart = 490;
constexpr float kLaneEndInset = 290;
constexpr float kColumnStart = 490;
constexpr float kColumnEndInset = 370;
constexpr float kUnitsPerSecond = 600;
constexpr float kLongestMove = 0.8f;
/// The dialog's show animation has this long to settle before anything moves.
constexpr float kMoveDelay = 0.5f;
/// A racer whose levels did not change still gives the dialog this long.
constexpr float kStillSeconds = 0.5f;
/// What a lane's banner keeps from the lane's end, which is the screen's edge, so that its rounded end shows whole.
constexpr float kBannerEdgeRoom = 15;
constexpr float kBannerSlideSeconds = 0.5f;
constexpr int kOnTopZ = 100;

constexpr LabelStyle kYouStyle{.size = 70, .outline = {{65, 77, 234}, 4}, .fitWidth = 200};
/// The widest that a lane's banner sets its Claim, in units.
constexpr float kLaneClaimWidth = 270;
constexpr LabelStyle kClaimStyle{
    .size = 85, .outline = {kGreenItemTitleOutlineColor, 4}, .shadow = {kGreenItemTitleShadowColor, 0, -4}};

const char* variant(bool you) {
    return you ? "1" : "2";
}

bool isStepRaceType(RaceType type) {
    return type == RaceType::Boat || type == RaceType::Balloon;
}

}  // namespace

RacePlayerNode* RacePlayerNode::create(RacePlayer* racer, float scale) {
    RaceChallenge* race = DataManager::currentUser()->getRaceChallenge();
    if (!racer || !race || !isStepRaceType(race->getRaceType())) return nullptr;
    return build<RacePlayerNode>(racer, scale);
}

bool RacePlayerNode::init(RacePlayer* racer, float scale) {
    skin_ = &currentRaceSkin();
    racer_ = racer;
    scale_ = scale;
    if (skin_->lanes) {
        createLaneBackground();
    } else {
        createColumnBackground();
    }
    // Its buttons are laid out in the node's own bounds.
    menu_ = place(Menu::create(), this, {0, 0}, anchor::kBottomLeft);
    menu_->setContentSize(getContentSize());

    const bool lanes = skin_->lanes;
    const float bottom = lanes ? 0 : homeBar();
    auto* avatar = place(ProfileNode::create(racer->getAvatarID(), racer->getFrameID()), this,
                         lanes ? Spot{150, kMid} : Spot{kMid, bottom + 175});
    avatar->setScale(1.1f);
    // The player's word stands on a tag of its own across the avatar's foot, off the face and the lane's wave.
    if (isYou()) {
        Node* tag = place("RaceChallenge/youPlate.png", avatar, {kMid, 30}, kOnTopZ);
        place(makeLabel("RaceChallenge.You", kYouStyle), tag, kCentered);
    }

    const int shown = racer->getLevelsDisplayAlert();
    racerSprite_ =
        place(std::string(skin_->racerPrefix) + variant(isYou()) + ".png", this, Spot{getPlayerEndPos(shown)});
    createProgress(shown);

    if (racer->isFinished() && racer->isSynedAlert()) {
        racerSprite_->setVisible(false);
        createClaimMenuItem(false);
    } else if (isPaying()) {
        createMedal();
    }
    return true;
}

void RacePlayerNode::createLaneBackground() {
    setContentSize({View::size().width / scale_, units(kLaneHeight)});
    place("RaceChallenge/endPoint.png", this, {kRightEdge, kTopEdge}, anchor::kTopRight);
    place(NodeUtil::createBackgroundNode("RaceChallenge/RaceWaveLine.webp"), this, {kMid, 30});
}

void RacePlayerNode::createColumnBackground() {
    const float extra = scale_ >= 1 - 1e-4f ? (inUnits(View::size().height) - kDesignHeight) / 2 : 0;
    setContentSize({View::size().width / 5 / scale_, units(kColumnHeight + extra)});
    // A rope between each column and the next.
    if (racer_->getRaceTrackID() < RaceRound::kTrackCount) {
        place(NodeUtil::createBackgroundNode("RaceChallenge/RaceRopeLine.webp"), this, {kRightEdge, kTopEdge},
              anchor::kTop);
    }
}

void RacePlayerNode::createProgress(int shownLevels) {
    const std::string digits = std::string("RaceChallenge/progressNumble_") + variant(isYou()) + "/";
    Node* plate = racerSprite_;
    Spot spot{kMid, 210};
    if (skin_->lanes) {
        plate = place(std::string("RaceChallenge/progressBg_") + variant(isYou()) + ".png", racerSprite_, {15, 220});
        spot = {60, 55};
    }
    progressLabel_ = place(VTLabelSpriteFrame::create(std::to_string(shownLevels), digits), plate, spot);
}

void RacePlayerNode::createMedal() {
    medal_ = MenuItemSpriteExt::create(util::Format("RaceChallenge/medal_{0}.png", racer_->getRanking()),
                                       [this](MenuItem* sender) { medalMenuItemAction(sender); });
    place(medal_, menu_, skin_->lanes ? Spot{kRightEdge - 85, kMid} : Spot{kMid, kTopEdge - 120});
}

bool RacePlayerNode::isYou() const {
    return racer_->getPlayerType() == RacePlayer::PlayerType::You;
}

float RacePlayerNode::homeBar() const {
    return inUnits(CommonUtil::getSafeBottomEdge()) / scale_;
}

bool RacePlayerNode::isPaying() const {
    return racer_->getRanking() >= 1 && racer_->getRanking() <= skin_->lastPayingRanking;
}

Vec2 RacePlayerNode::getPlayerEndPos(int levels) const {
    const int goal = racer_->getGoalLevels();
    const float share = goal > 0 ? static_cast<float>(levels) / static_cast<float>(goal) : 0;
    const float w = inUnits(width());
    const float h = inUnits(height());
    if (skin_->lanes) return units(kLaneStart + share * (w - kLaneEndInset - kLaneStart), 180);
    const float bottom = homeBar() + kColumnStart;
    return units(w / 2, bottom + share * (h - kColumnEndInset - bottom));
}

float RacePlayerNode::getMoveTime(int levels) const {
    return inUnits(racerSprite_->getPosition().distanceTo(getPlayerEndPos(levels))) / kUnitsPerSecond;
}

float RacePlayerNode::runMoveAnimation() {
    const int from = racer_->getLevelsDisplayAlert();
    const int to = racer_->getLevels();
    if (from == to) return kStillSeconds;
    const Vec2 target = getPlayerEndPos(to);
    const float seconds = std::min(getMoveTime(to), kLongestMove);
    progressLabel_->run(act::sequence(act::delay(kMoveDelay), LabelAction::create(seconds, from, to)));

    if (!racer_->isFinished()) {
        racerSprite_->run(act::sequence(act::delay(kMoveDelay), act::moveTo(seconds, target)));
        return seconds + 0.3f + kMoveDelay;
    }
    // It flies on past the goal and is gone, as it is when the dialog opens again, leaving its banner.
    const Vec2 beyond = target + units(skin_->finishedFlight.x, skin_->finishedFlight.y);
    racerSprite_->run(act::sequence(act::delay(kMoveDelay),
                                    act::easeIn(act::moveTo(seconds + kMoveDelay, beyond), 1.2f), act::hide()));
    run(act::after(seconds + kMoveDelay + 0.3f, [this] { createClaimMenuItem(true); }));
    return seconds + 0.6f + kMoveDelay;
}

void RacePlayerNode::createClaimMenuItem(bool animated) {
    if (medal_) medal_->setEnabled(false);
    if (!isPaying()) return;
    MenuItemSpriteExt* banner = createBanner();
    banner->setZoomActionEnable(false);
    const bool lanes = skin_->lanes;
    banner->setAnchorPoint(lanes ? anchor::kRight : anchor::kTop);
    // A lane's banner ends just short of the lane's end; a column's hangs from its top, below the goal's text.
    const Vec2 end = lanes ? Vec2{width() - units(kBannerEdgeRoom), height() / 2} : Vec2{width() / 2, height()};
    menu_->addChild(banner);
    banner->setPosition(end);
    if (!animated) return;
    // It slides in from wholly past the lane's end.
    const float outside = lanes ? banner->width() + units(kBannerEdgeRoom) : banner->height();
    banner->setPosition(end + (lanes ? Vec2{outside, 0} : Vec2{0, outside}));
    banner->run(act::backOut(act::moveTo(kBannerSlideSeconds, end)));
}

MenuItemSpriteExt* RacePlayerNode::createBanner() {
    const bool you = isYou();
    const bool lanes = skin_->lanes;
    const int ranking = racer_->getRanking();
    MenuCallback tap = you ? MenuCallback([this] { claimMenuItemAction(); })
                           : MenuCallback([this](MenuItem* sender) { medalMenuItemAction(sender); });
    MenuItemSpriteExt* banner = nullptr;
    if (lanes) {
        const char* normal = you ? "RaceChallenge/claimBg_2.png" : "RaceChallenge/claimBg_1.png";
        banner = MenuItemSpriteExt::createWithScale9Sprite(normal, normal, "RaceChallenge/claimBg_2.png",
                                                           units(you ? 800 : 550), tap);
    } else {
        // The lane's banner, stood on end.
        const float across = inUnits(width()) - 35;
        const float along = you ? 700 : 580;
        Node* face = makeGroup(across, along);
        auto* slice = Scale9SpriteExt::createWithSpriteFrameName(you ? "RaceChallenge/claimBg_2.png"
                                                                     : "RaceChallenge/claimBg_1.png");
        slice->setContentSize(unitSize(along, across));
        place(slice, face)->setRotation(-90);
        banner = MenuItemSpriteExt::create(face, tap);
    }
    auto* medal = place(util::Format("RaceChallenge/medal_{0}.png", ranking), banner,
                        lanes ? Spot{you ? 110 : 120, kMid} : Spot{kMid, 120});
    auto* box = place(util::Format("RaceChallenge/box_{0}.png", ranking), banner,
                      lanes ? Spot{kRightEdge - 220, kMid} : Spot{kMid, kTopEdge - 250});
    box->setScale(lanes ? units(160) / box->height() : units(250) / box->width());
    if (you) placeClaim(*banner, *medal, *box);
    return banner;
}

void RacePlayerNode::placeClaim(Node& banner, const Node& medal, const Node& box) const {
    if (!skin_->lanes) {
        place(makeLabel("Common.Claim", kClaimStyle.fitted(inUnits(banner.width()) - 50)), &banner, {kMid, 270});
        return;
    }
    // Between the medal and the box, as far from each, so that a word that the smallest size that reads leaves wider
    // than its room still keeps clear of both.
    const float middle = (medal.getBoundingBox().right() + box.getBoundingBox().left()) / 2;
    auto* claim = place(makeLabel("Common.Claim", kClaimStyle), &banner, Spot{Vec2{middle, banner.height() / 2}});
    keepClearOfIcons(claim, {&medal, &box}, units(kLaneClaimWidth));
}

void RacePlayerNode::medalMenuItemAction(Node* sender) {
    SoundManager::playEffect(SoundEffect::ButtonClick);
    if (!sender || !previewCallback) return;
    // An opponent's banner stands at the lane's end, its box near its right end.
    const Vec2 point = sender->getPosition() - (racer_->isFinished() ? units(200, 0) : Vec2{});
    previewCallback(racer_->getRanking(), toWorld(point));
}

void RacePlayerNode::claimMenuItemAction() {
    SoundManager::playEffect(SoundEffect::ButtonClick);
    if (isYou() && racer_->isFinished() && claimCallback) claimCallback();
}

Vec2 RacePlayerNode::getMedalPosition() const {
    return medal_ ? toWorld(medal_->getPosition()) : Vec2{};
}

void RacePlayerNode::setEnabled(bool enabled) {
    menu_->setEnabled(enabled);
}

}  // namespace plumvale
