/*
 * Draws the in-level look of a booster button: the stock badge, the add-more sign, the tutorial's
 * "free" pill and the effect of a booster in hand. The base class calls the show and hide methods
 * as the stock and the selection change. Each removable piece is held by a pointer that is null
 * while the piece is absent, and the hide methods clear the pointer as they remove the node.
 */
#include "game/boosters/GameBoosterMenuItem.h"

#include "level/boosters/Booster.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"
#include "ui/effects/PlayArmature.h"
#include "ui/layout/NodeInk.h"
#include "ui/layout/PictureFaces.h"
#include "ui/layout/PlateFit.h"
#include "ui/pictures/Scale9SpriteExt.h"

namespace plumvale {
namespace {

constexpr Spot kBadgeSpot{230, 30};
// Below the base class's icon at 10, so the effect glows behind the icon, while the badges at 20
// lie over it.
constexpr int kReadyZOrder = 1;
constexpr int kBadgeZOrder = 20;
constexpr Color kFreeInk{191, 36, 111};
constexpr LabelStyle kFreeStyle{.size = {55, {{lang::Cjk | lang::Tr | lang::Vi, 50}, {lang::Th, 60}}},
                                .outline = {kFreeInk, 4},
                                .shadow = {kFreeInk, 0, -4},
                                .fitWidth = 210};

}  // namespace

GameBoosterMenuItem* GameBoosterMenuItem::createWithType(BoosterType type, bool guide) {
    auto* button = make<GameBoosterMenuItem>();
    // A failed init gives null, so callers must check the result.
    return button->initWithType(type, guide) ? button : nullptr;
}

// The enum starts at 1, so Selected gives "GameLayer/Booster/boostersBg_2.png".
std::string GameBoosterMenuItem::getBoosterBgSpriteFrameName(Background background) const {
    return getSpriteFrameNamePrefix() + util::Format("boostersBg_{0}.png", static_cast<int>(background));
}

void GameBoosterMenuItem::showCountLabel() {
    // Drops the previous badge, so that a repeated call does not stack two. The number is a child
    // of the badge and goes with it.
    hiddenCountLabel();
    countBgSprite_ = place(getSpriteFrameNamePrefix() + "countBg.png", this, kBadgeSpot, kBadgeZOrder);
    auto* count =
        VTLabelSpriteFrame::create(std::to_string(getBooster()->getCount()), getSpriteFrameNamePrefix() + "Number/");
    place(count, countBgSprite_)->setScale(countScale());
}

void GameBoosterMenuItem::showAddMoreSprite() {
    // The sign looks the same at each call, so one that is already up is kept.
    if (!addMoreSprite_) addMoreSprite_ = place(getSpriteFrameNamePrefix() + "add.png", this, kBadgeSpot, kBadgeZOrder);
}

void GameBoosterMenuItem::showGuideInfo() {
    auto* banner = Scale9SpriteExt::createStretched(getSpriteFrameNamePrefix() + "bannerBg.png", {});
    place(banner, this, {125, 25}, kBadgeZOrder);
    Node* free = place(makeLabel("Common.Free", kFreeStyle), banner, {kMid, 54});
    // The word keeps to the pill's face, off its rim and out of its round ends; one that the smallest size that reads
    // leaves wider than the face widens the pill about its middle until the face holds it.
    const std::optional<Rect> ink = inkOf(*free);
    const Size own = banner->getContentSize();
    // Only the width of the ink is asked about; the height passed is 0 because the pill keeps its
    // own. Without ink the pill stays as it is.
    const Size needed = ink ? plateSizeFor(*banner, own, {ink->size.width, 0}) : own;
    // The pill is widened but never narrowed: if it is 200 wide and 180 would do, it stays at 200.
    if (needed.width <= own.width) return;
    banner->setPreferredSize({needed.width, own.height});
    // The word was centred on the old width and does not follow the new one. A pill widened from
    // 200 to 240 needs it at 120 instead of 100.
    free->setPositionX(needed.width / 2);
    keepOnFace(free, *banner);
}

void GameBoosterMenuItem::showBoosterReadyAction() {
    // A second call while the effect runs would otherwise lose the pointer to the first and leave
    // it on the button for good.
    if (readyArmature_) return;
    readyArmature_ = place(playArmature(GameAnimationType::BoosterReady, "Effect_BoosterReady", true), this, kCentered,
                           kReadyZOrder);
}

}  // namespace plumvale
