/*
 * Draws one stage of a reward ladder as a table row, and the blank rows around the ladder. A
 * reload picks one of three looks from the current user's challenge record; a look's nodes are
 * built the first time it is needed and afterwards only hidden or shown. Building does the layout,
 * while the counts, the lock and the bar's width are written by the refresh that follows each
 * showing. The row keeps no copy of the record's numbers, so a change there reaches the screen
 * with the next reload. Taps leave through the click callback.
 */
#include "liveops-ui/events/StarChallengeCell.h"

#include <algorithm>

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "liveops/events/StarChallengeData.h"
#include "ui-lib/scroll/VTScrollMenu.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Widgets.h"
#include "ui/pictures/Scale9SpriteExt.h"

namespace plumvale {
namespace {

using namespace lang;
using namespace StarChallengeConstant;

/// The row's plate and the line before its coins, for each look.
struct LookPictures {
    const char* background;
    const char* divider;
};
// Indexed by the value of Look, so the order must stay Collect, Claim, Claimed.
constexpr LookPictures kLookPictures[] = {
    {"StarChallengeAlert/cellBg_1.png", "StarChallengeAlert/line_1.png"},
    {"StarChallengeAlert/cellBg_2.png", "StarChallengeAlert/line_2.png"},
    {"StarChallengeAlert/cellBg_3.png", "StarChallengeAlert/line_3.png"},
};

// In units.
constexpr float kDividerX = 915;
constexpr float kCoinsX = 1130;
constexpr float kCoinsCountY = 55;
constexpr float kCoinsCountWidth = 200;
constexpr Vec2 kLockSpot{1285, 240};
constexpr float kTextX = 480;
constexpr float kBarY = 100;
constexpr float kBarWidth = 710;
constexpr float kFillX = 105;
// A full bar ends at 105 + 730 = 835, level with the right end of the track: 710 wide and centred
// on 480, it reaches 480 + 355.
constexpr float kFillWidth = 730;
constexpr float kFillHeight = 119;
constexpr Vec2 kStarSpot{130, 110};
constexpr float kCollectInfoY = 220;
constexpr float kTextWidth = 800;
/// The middle of a bar's picture that stretches, in units.
constexpr float kStretch = 4;

constexpr LabelStyle kCollectInfoStyle{.size = 80, .color = {11, 100, 151}, .fitWidth = kTextWidth};
constexpr LabelStyle kClaimStyle{.size = 120, .outline = {{19, 147, 0}, 8}, .fitWidth = kTextWidth};
constexpr LabelStyle kClaimedInfoStyle{.size = 80, .color = {24, 94, 42}, .fitWidth = kTextWidth};

StarChallengeData* challenge() {
    return DataManager::currentUser()->getStarChallengeData();
}

/// A bar's picture stretched only in the middle.
Scale9SpriteExt* stretchedBar(const std::string& frame) {
    Scale9SpriteExt* bar = Scale9SpriteExt::createWithSpriteFrameName(frame);
    if (!bar) return nullptr;
    const Size size = bar->getContentSize();
    // Only the middle 4 units stretch, so the ends keep their shape: in a picture 100 units wide,
    // those from 48 to 52.
    bar->setCapInsets(
        Rect{{(size.width - units(kStretch)) / 2, (size.height - units(kStretch)) / 2}, unitSize(kStretch, kStretch)});
    return bar;
}

}  // namespace

bool StarChallengeCell::init(std::string identifier, int row, int stage) {
    if (!VTTableLayerCell::init(std::move(identifier))) return false;
    setContentSize(unitSize(kCellWidth, kCellHeight));
    setCascadeOpacity(true);
    reload(row, stage);
    return true;
}

// The row and stage are stored first, because the refresh reads the stage. Claimed is asked before
// the stars, as a claimed stage with enough stars would otherwise offer its claim again. For a
// stage of 30 stars, 29 give Collect and 30 already give Claim.
void StarChallengeCell::reload(int row, int stage) {
    row_ = row;
    stage_ = stage;
    StarChallengeData* record = challenge();
    if (record->isClaimedReward(stage)) {
        showLook(Look::Claimed);
    } else if (record->getCollectedStars() < record->getStars(stage)) {
        showLook(Look::Collect);
    } else {
        showLook(Look::Claim);
    }
}

void StarChallengeCell::showLook(Look look) {
    look_ = look;
    for (const Look each : {Look::Collect, Look::Claim, Look::Claimed}) {
        // Looks not built yet have no node and are passed over.
        if (each != look && partsOf(each).node) partsOf(each).node->setVisible(false);
    }
    if (!partsOf(look).node) buildLook(look);
    partsOf(look).node->setVisible(true);
    refreshLook(look);
}

void StarChallengeCell::buildLook(Look look) {
    Parts& parts = partsOf(look);
    const LookPictures& pictures = kLookPictures[static_cast<int>(look)];
    parts.node = place(makeGroup(kCellWidth, kCellHeight), this, {0, 0}, anchor::kBottomLeft);
    // A touch that moves is the table's, not the row's.
    VTScrollMenu* menu = place(VTScrollMenu::create(), parts.node, {0, 0}, anchor::kBottomLeft);
    auto* button = MenuItemSpriteExt::createWithScale9Sprite(pictures.background, {}, {}, units(kCellWidth),
                                                             [this] { menuItemAction(); });
    // The divider, coins and texts are siblings of the button, not its children, so a zoom would
    // move the plate alone.
    button->setZoomActionEnable(false);
    place(button, menu, {kCellWidth / 2, kCellHeight / 2});
    place(pictures.divider, parts.node, {kDividerX, kMid});

    switch (look) {
        case Look::Collect:
            addCoins(parts);
            buildCollect(parts);
            break;
        case Look::Claim:
            addCoins(parts);
            place(makeLabel("Common.Claim", kClaimStyle), parts.node, {kTextX, kMid + 10});
            break;
        // Gets no coins and no lock; those pointers stay null, which is why refreshLook and
        // isLockShown test them.
        case Look::Claimed:
            place("StarChallengeAlert/claimed.png", parts.node, {kCoinsX, kMid});
            parts.infoLabel = place(makeText({}, kClaimedInfoStyle), parts.node, {kTextX, kMid});
            break;
    }
}

void StarChallengeCell::addCoins(Parts& parts) {
    auto* coins = place("StarChallengeAlert/coins.png", parts.node, {kCoinsX, kMid});
    coins->setCascadeOpacity(true);
    parts.rewardLabel =
        place(VTLabelSpriteFrame::create({}, "StarChallengeAlert/RewardNumber/"), coins, {kMid, kCoinsCountY});
    parts.rewardLabel->setCharacterOffset(units(-0.5f, 0));
    parts.rewardLabel->setPerfectWidth(units(kCoinsCountWidth));
    parts.lockSprite = place("StarChallengeAlert/locked.png", parts.node, {kLockSpot.x, kLockSpot.y});
}

void StarChallengeCell::buildCollect(Parts& parts) {
    Scale9SpriteExt* track = stretchedBar("StarChallengeAlert/progressBg_1.png");
    track->setContentSize({units(kBarWidth), track->height()});
    place(track, parts.node, {kTextX, kBarY});
    progressSprite_ = stretchedBar("StarChallengeAlert/progressBg_2.png");
    // Anchored at its left end, so that a wider fill grows to the right only.
    place(progressSprite_, parts.node, {kFillX, kBarY}, anchor::kLeft);
    progressLabel_ =
        place(VTLabelSpriteFrame::create({}, "StarChallengeAlert/ProgressNumber/"), parts.node, {kTextX, kBarY});
    place("StarChallengeAlert/starIcon.png", parts.node, {kStarSpot.x, kStarSpot.y});
    parts.infoLabel =
        place(makeText({}, kCollectInfoStyle), parts.node, {kTextX, perLanguage(kCollectInfoY, {{Hi, 210}})});
}

void StarChallengeCell::refreshLook(Look look) {
    StarChallengeData* record = challenge();
    Parts& parts = partsOf(look);
    const int needed = record->getStars(stage_);
    if (parts.rewardLabel) parts.rewardLabel->setString(std::to_string(record->getCoins(stage_)));
    if (parts.lockSprite) parts.lockSprite->setVisible(!record->isPurchased());
    // Collect and Claimed share this text; Claim has no info label.
    if (parts.infoLabel) parts.infoLabel->setString(gameText("StarChallenge.info4", needed));
    if (look != Look::Collect) return;
    const int collected = record->getCollectedStars();
    // With 12 of 30 stars the share is 0.4 and the fill 292 units wide. The cap is a guard, since
    // reload picks this look only below the needed count.
    const float share = needed > 0 ? std::min(static_cast<float>(collected) / static_cast<float>(needed), 1.f) : 1;
    progressSprite_->setContentSize({units(kFillWidth) * share, units(kFillHeight)});
    progressLabel_->setString(std::to_string(collected) + "/" + std::to_string(needed));
}

// Repeats the spot that addCoins gives the coins; move both together.
Vec2 StarChallengeCell::getCoinsPosition() const {
    return {units(kCoinsX), height() / 2};
}

// Zero until the Collect look has been built. Later it keeps the last width, even while another
// look shows.
float StarChallengeCell::getProgressWidth() const {
    return progressSprite_ ? progressSprite_->width() : 0;
}

bool StarChallengeCell::isLockShown() const {
    for (const Parts& parts : looks_) {
        // A lock in a hidden look may still have its own visible flag set, so the look's node is
        // tested too.
        if (parts.node && parts.node->isVisible() && parts.lockSprite && parts.lockSprite->isVisible()) return true;
    }
    return false;
}

void StarChallengeCell::menuItemAction() {
    if (clickCallback) clickCallback(row_, stage_);
}

bool StarChallengeSpacerCell::init(std::string identifier) {
    if (!VTTableLayerCell::init(std::move(identifier))) return false;
    // Serves the footer as well, whose height is also 20.
    setContentSize(unitSize(kCellWidth, kHeaderCellHeight));
    return true;
}

}  // namespace plumvale
