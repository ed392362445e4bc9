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
constexpr float kProgressY = 90;
constexpr float kTitleY = 190;
constexpr float kClaimY = 175;
constexpr float kCountY = 75;
/// Between a text and the bar or the caption above it.
constexpr float kStackGap = 8;
/// The least that the count under Claim keeps from the cell's foot, where it takes two lines: the picture's rim and
/// shadow take the lowest 27.
constexpr float kFootMargin = 32;
/// Where the rim at the cell's top begins.
constexpr float kFaceTop = 252;

constexpr float kPopSeconds = 0.2f;
constexpr float kPopFromScale = 0.7f;

constexpr char kDigits[] = "MissionAlert/RewardNumber1/";

constexpr LabelStyle kCellTitleStyle = kInfoStyle.inFace(Typeface::Balanced);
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

/// Where the texts of a face stand: the room between the mission's icon and the medal's picture, in the face's points.
struct Column {
    float middle;
    float width;
};

Column columnBetween(const Node& icon, float medalLeft) {
    const float left = icon.getBoundingBox().right() + units(kIconGap);
    const float right = medalLeft - units(kIconGap);
    return {(left + right) / 2, std::max(right - left, 0.f)};
}

/// In the middle of the column at that height, wrapping or shrinking to its width.
LabelExt* placeInColumn(LabelExt* text, Node* face, const Column& column, float y) {
    place(text, face, {kMid, y});
    text->setPositionX(column.middle);
    text->setPerfectWidth(column.width);
    return text;
}

/// Where a text's glyphs reach, outline included, in its parent's points.
float inkTop(const LabelExt& text) {
    float top = text.getBoundingBox().bottom();
    for (const Label::GlyphInk& glyph : text.glyphInks())
        top = std::max(top, text.toParentTransform().applyToRect(glyph.box).top());
    return top;
}

float inkBottom(const LabelExt& text) {
    float bottom = text.getBoundingBox().top();
    for (const Label::GlyphInk& glyph : text.glyphInks())
        bottom = std::min(bottom, text.toParentTransform().applyToRect(glyph.box).bottom());
    return bottom;
}

/// The size that a text is set at, in its parent's points.
float shownSize(const LabelExt& text) {
    return text.getFontSize() * text.getScale();
}

/// Raises a text whose glyphs reach under that height, in its parent's points, to it.
void raiseTo(LabelExt* text, float bottom) {
    const float under = bottom - inkBottom(*text);
    if (under > 0) text->setPositionY(text->getPosition().y + under);
}

/// Stands a text at that height, raised to keep its glyphs over the other, in its parent's points.
void standOver(LabelExt* text, float y, float bottom) {
    text->setPositionY(y);
    raiseTo(text, bottom);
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
        const Column column = columnBetween(*icon, addMedalsAndReward(collectLayer_));
        progressNode_ = place(ProgressNode::create(kCellProgress), collectLayer_, {kMid, kProgressY});
        progressNode_->setPositionX(column.middle);
        progressNode_->updateProgress(cellMission_->getCount(), cellMission_->getTarget(), false);
        collectTitle_ =
            placeInColumn(makeText(titleOf(cellMission_), kCellTitleStyle.sized(70)), collectLayer_, column, kTitleY);
        collectLockMark_ = addLockMark(collectLayer_);
    }
    standTexts();
    collectLayer_->setVisible(true);
    collectLockMark_->setVisible(cellMission_->isLocked());
}

void MissionCell::showClaimCell() {
    if (!claimLayer_) {
        claimLayer_ = createFace("Alert/MissionAlert/MissionCellBg_2.webp");
        const Node* icon = place(iconOf(cellMission_), claimLayer_, {140, kIconsY});
        const Column column = columnBetween(*icon, addMedalsAndReward(claimLayer_));
        claimCount_ =
            placeInColumn(makeText(titleOf(cellMission_), kCellTitleStyle.sized(60)), claimLayer_, column, kCountY);
        claimLabel_ = place(makeLabel("Common.Claim", kClaimStyle), claimLayer_, {kMid, kClaimY});
        claimLabel_->setPositionX(column.middle);
        claimScale_ = claimLabel_->getScale();
        claimLockMark_ = addLockMark(claimLayer_);
    }
    standTexts();
    claimLayer_->setVisible(true);
    claimLockMark_->setVisible(cellMission_->isLocked());
}

void MissionCell::showClaimedCell() {
    if (collectLayer_) collectLayer_->setVisible(false);
    if (claimLayer_) claimLayer_->setVisible(false);
    if (!claimedLayer_) {
        claimedLayer_ = createFace("Alert/MissionAlert/MissionCellBg_1.webp");
        const Node* icon = place(iconOf(cellMission_), claimedLayer_, {120, kIconsY});
        const Node* mark = place("MissionAlert/mark_task.png", claimedLayer_, {kRightEdge - 215, kIconsY});
        claimedTitle_ = placeInColumn(makeText(titleOf(cellMission_), kCellTitleStyle.sized(70)), claimedLayer_,
                                      columnBetween(*icon, mark->getBoundingBox().left()), kIconsY);
    }
    claimedLayer_->setVisible(true);
}

void MissionCell::onEnter() {
    Node::onEnter();
    // Its texts may have taken other lines to read at the size at which the dialog shows them.
    standTexts();
}

void MissionCell::standTexts() {
    if (collectTitle_) {
        // A title that takes two lines grows up from the bar. Where it would reach the rim at the cell's top, it comes
        // down under it, and the bar under the title, as far as the rim at the foot allows.
        progressNode_->setPositionY(units(kProgressY));
        const auto overBar = [this] { return progressNode_->getBoundingBox().top() + units(kStackGap); };
        standOver(collectTitle_, units(kTitleY), overBar());
        if (const float over = inkTop(*collectTitle_) - units(kFaceTop); over > 0) {
            collectTitle_->setPositionY(collectTitle_->getPosition().y - over);
            const float clash = overBar() - inkBottom(*collectTitle_);
            const float room = progressNode_->getBoundingBox().bottom() - units(kFootMargin);
            if (clash > 0) progressNode_->setPositionY(progressNode_->getPosition().y - std::min(clash, room));
            raiseTo(collectTitle_, overBar());
        }
    }
    if (claimCount_) {
        // A count that takes two lines stands on the cell's foot, and Claim above it, shrunk where it would reach the
        // rim at the cell's top.
        claimCount_->setPositionY(units(kCountY));
        raiseTo(claimCount_, units(kFootMargin));
        claimLabel_->setOriginalScale(claimScale_);
        const float bottom = inkTop(*claimCount_) + units(kStackGap);
        standOver(claimLabel_, units(kClaimY), bottom);
        const float height = inkTop(*claimLabel_) - inkBottom(*claimLabel_);
        const float room = units(kFaceTop) - inkBottom(*claimLabel_);
        if (height > room && room > 0) {
            claimLabel_->setOriginalScale(claimScale_ * room / height);
            standOver(claimLabel_, units(kClaimY), bottom);
        }
    }
}

LabelExt* MissionCell::shownTitle() const {
    if (isClaimedShown()) return claimedTitle_;
    if (claimLayer_ && claimLayer_->isVisible()) return claimCount_;
    return collectTitle_;
}

float MissionCell::titleSize() const {
    const LabelExt* title = shownTitle();
    return title ? shownSize(*title) : 0;
}

void MissionCell::setTitleSize(float size) {
    for (LabelExt* title : {collectTitle_, claimCount_, claimedTitle_}) {
        if (title && shownSize(*title) > size) title->setOriginalScale(size / title->getFontSize());
    }
    standTexts();
}

bool MissionCell::isClaimedShown() const {
    return claimedLayer_ && claimedLayer_->isVisible();
}

float MissionCell::addMedalsAndReward(Node* face) const {
    const Node* medal = nullptr;
    const Node* medals =
        place(createMedalNode(cellMission_->getMedals(), medal), face, {kRightEdge - kMedalFromRight, kIconsY});
    place(createRewardNode(cellMission_->getReward()), face, {kRightEdge - kRewardFromRight, kIconsY});
    // The medal's picture is wider than its block.
    return medals->toParentTransform().applyToRect(medal->getBoundingBox()).left();
}

void MissionCell::popIn(float delay) {
    // The cell's button pops, not the cell, so that its texts are fitted at the size at which it rests.
    stopAllActions();
    cellItem_->stopAllActions();
    setVisible(false);
    setOpacity(0);
    cellItem_->setScale(kPopFromScale);
    run(act::sequence(act::delay(delay), act::show(), act::sineOut(act::fadeIn(kPopSeconds))));
    cellItem_->run(act::sequence(act::delay(delay), act::backOut(act::scaleTo(kPopSeconds, 1))));
}

Node* MissionCell::createMedalNode(int medals, const Node*& medal) const {
    Node* block = makeGroup(kBlockWidth, kBlockHeight);
    SpriteExt* picture = place("MissionAlert/icon_medal.png", block);
    picture->setScale(kMedalScale);
    medal = picture;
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
