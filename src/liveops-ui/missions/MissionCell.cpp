#include "liveops-ui/missions/MissionCell.h"

#include "liveops/missions/Mission.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Widgets.h"
#include "ui/layout/IconGap.h"
#include "ui/rewards/RewardNode.h"
#include "ui/widgets/ProgressNode.h"

namespace plumvale {
namespace {

// In units.
constexpr float kCellWidth = 1362;
constexpr float kCellHeight = 264;
constexpr float kMedalFromRight = 310;
constexpr float kRewardFromRight = 120;
constexpr float kIconsY = 140;
constexpr float kBlockWidth = 155;
constexpr float kBlockHeight = 164;
constexpr float kMedalScale = 0.9f;
constexpr float kRewardScale = 0.7f;
constexpr float kTextX = 550;
constexpr float kTextWidth = 640;

constexpr char kDigits[] = "MissionAlert/RewardNumber1/";

constexpr LabelStyle kCellTitleStyle = kInfoStyle.inFace(Typeface::Balanced).fitted(kTextWidth);
constexpr LabelStyle kClaimStyle =
    kGreenButtonStyle.sized(100).inFace(Typeface::Balanced).outlined(kGreenItemTitleOutlineColor, 4).fitted(500);

const ProgressOptions kCellProgress{.bgFrameName = "MissionAlert/progressBg_3.png",
                                    .barFrameName = "MissionAlert/progressBg_4.png",
                                    .labelPrefix = "MissionAlert/ProgressNumber/",
                                    .width = 590,
                                    .barWidth = 578};

std::string titleOf(const Mission* mission) {
    return gameText(util::Format("Mission_{0}.title", static_cast<int>(mission->getMissionID())), mission->getTarget());
}

std::string iconOf(const Mission* mission) {
    return util::Format("MissionAlert/icon_mission_{0}.png", static_cast<int>(mission->getMissionID()));
}

/// Beside the mission's icon, whose picture the claim face sets further in.
void placeBesideIcon(LabelExt* text, Node* face, const Node* icon, float y) {
    place(text, face, {kTextX, y});
    keepClearOfIcons(text, {icon}, units(kTextWidth));
}

}  // namespace

bool MissionCell::init(Mission* mission, int index) {
    cellMission_ = mission;
    cellIndex_ = index;
    setContentSize(unitSize(kCellWidth, kCellHeight));
    setCascadeOpacity(true);

    auto* menu = place(Menu::create(), this, {0, 0}, anchor::kBottomLeft);
    menu->setContentSize(getContentSize());
    menu->setCascadeOpacity(true);
    Node* face = makeGroup(kCellWidth, kCellHeight);
    cellItem_ = place(MenuItemSpriteExt::create(face, [this] { menuItemAction(); }), menu);
    cellItem_->setCascadeOpacity(true);

    if (mission->isClaimed()) {
        showClaimedCell();
    } else if (mission->isCanClaim()) {
        showClaimCell();
    } else {
        showCollectCell();
    }
    return true;
}

Node* MissionCell::createFace(const std::string& background) {
    Node* face = place(makeGroup(kCellWidth, kCellHeight), cellItem_, {0, 0}, anchor::kBottomLeft);
    place(NodeUtil::createBackgroundNode(background), face, {0, 0}, anchor::kBottomLeft);
    return face;
}

Node* MissionCell::addLockMark(Node* face) const {
    return place("MissionAlert/lock_task.png", face, {kRightEdge - 25, 210});
}

void MissionCell::showCollectCell() {
    if (!collectLayer_) {
        collectLayer_ = createFace("Alert/MissionAlert/MissionCellBg_1.webp");
        const Node* icon = place(iconOf(cellMission_), collectLayer_, {120, kIconsY});
        placeBesideIcon(makeText(titleOf(cellMission_), kCellTitleStyle.sized(70)), collectLayer_, icon, 190);
        progressNode_ = place(ProgressNode::create(kCellProgress), collectLayer_, {kTextX, 90});
        progressNode_->updateProgress(cellMission_->getCount(), cellMission_->getTarget(), false);
        place(createMedalNode(cellMission_->getMedals()), collectLayer_, {kRightEdge - kMedalFromRight, kIconsY});
        place(createRewardNode(cellMission_->getReward()), collectLayer_, {kRightEdge - kRewardFromRight, kIconsY});
        collectLockMark_ = addLockMark(collectLayer_);
    }
    collectLayer_->setVisible(true);
    collectLockMark_->setVisible(cellMission_->isLocked());
}

void MissionCell::showClaimCell() {
    if (!claimLayer_) {
        claimLayer_ = createFace("Alert/MissionAlert/MissionCellBg_2.webp");
        const Node* icon = place(iconOf(cellMission_), claimLayer_, {140, kIconsY});
        placeBesideIcon(makeText(titleOf(cellMission_), kCellTitleStyle.sized(60)), claimLayer_, icon, 75);
        place(makeLabel("Common.Claim", kClaimStyle), claimLayer_, {kTextX, 175});
        place(createMedalNode(cellMission_->getMedals()), claimLayer_, {kRightEdge - kMedalFromRight, kIconsY});
        place(createRewardNode(cellMission_->getReward()), claimLayer_, {kRightEdge - kRewardFromRight, kIconsY});
        claimLockMark_ = addLockMark(claimLayer_);
    }
    claimLayer_->setVisible(true);
    claimLockMark_->setVisible(cellMission_->isLocked());
}

void MissionCell::showClaimedCell() {
    if (collectLayer_) collectLayer_->setVisible(false);
    if (claimLayer_) claimLayer_->setVisible(false);
    if (!claimedLayer_) {
        claimedLayer_ = createFace("Alert/MissionAlert/MissionCellBg_1.webp");
        const Node* icon = place(iconOf(cellMission_), claimedLayer_, {120, kIconsY});
        placeBesideIcon(makeText(titleOf(cellMission_), kCellTitleStyle.sized(70)), claimedLayer_, icon, kIconsY);
        place("MissionAlert/mark_task.png", claimedLayer_, {kRightEdge - 215, kIconsY});
    }
    claimedLayer_->setVisible(true);
}

bool MissionCell::isClaimedShown() const {
    return claimedLayer_ && claimedLayer_->isVisible();
}

Node* MissionCell::createMedalNode(int medals) const {
    Node* block = makeGroup(kBlockWidth, kBlockHeight);
    place("MissionAlert/icon_medal.png", block)->setScale(kMedalScale);
    place(VTLabelSpriteFrame::create(std::to_string(medals), kDigits), block, {kMid, 20});
    return block;
}

Node* MissionCell::createRewardNode(Reward* reward) const {
    Node* block = makeGroup(kBlockWidth, kBlockHeight);
    if (!reward) return block;
    if (RewardNode* icon = RewardNode::create(reward, false)) place(icon, block)->setScale(kRewardScale);
    place(VTLabelSpriteFrame::create(std::to_string(reward->getCount()), kDigits), block, {kMid, 20});
    return block;
}

Vec2 MissionCell::getMedalPosition() const {
    return units(kCellWidth - kMedalFromRight, kIconsY);
}

Vec2 MissionCell::getRewardPosition() const {
    return units(kCellWidth - kRewardFromRight, kIconsY);
}

void MissionCell::menuItemAction() {
    const Retained<MissionCell> keep(this);
    if (!cellMission_->isLocked() && cellMission_->isCanClaim()) {
        showClaimedCell();
        place(playSpineOnce(UISpineFileID::MissionClaimReward, "Claim"), this);
    }
    if (clickCallback) clickCallback(this);
}

}  // namespace plumvale
