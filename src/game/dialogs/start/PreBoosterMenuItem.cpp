/*
 * Draws a pre-booster button's background, its corner badge with a count or a plus, and its banner
 * for a free or unlimited booster. These are overrides of BoosterMenuItem's hooks. The count and
 * plus badges are made on first use and afterwards only shown or hidden, so changing state back
 * and forth adds no nodes.
 */
#include "game/dialogs/start/PreBoosterMenuItem.h"

#include "game/dialogs/common/LevelTheme.h"
#include "level/boosters/Booster.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"
#include "ui/layout/InkBox.h"

namespace plumvale {
namespace {

constexpr int kBannerZOrder = 10;
constexpr int kBadgeZOrder = 20;
/// How deep the rim at the top of the banner reaches in, its outline and the light band under it, in units.
constexpr float kBannerRimDepth = 12;

constexpr LabelStyle kBadgeStyle{.typeface = Typeface::Latin, .shadow = {{0, 0, 0, 128}, 0, -2}, .letterSpacing = -4};
constexpr Color kBannerInk{191, 36, 111};
constexpr LabelStyle kFreeStyle{.size = {70, {{lang::Cjk, 60}, {lang::Hi, 58}}},
                                .outline = {kBannerInk, 4},
                                .shadow = {kBannerInk, 0, -4},
                                .fitWidth = 245};

// The label sits on the badge picture, so hiding its parent hides both. A null label means the
// badge was never made, and there is nothing to hide.
void setBadgeVisible(Node* label, bool visible) {
    if (label) label->getParent()->setVisible(visible);
}

}  // namespace

PreBoosterMenuItem* PreBoosterMenuItem::createWithType(BoosterType type, bool guide, LevelDifficulty difficulty) {
    // The button keeps a reference to the theme, not a copy, so the theme has to outlive it. When
    // initWithType fails the answer is null, and the row leaves that place empty.
    auto* button = make<PreBoosterMenuItem>(LevelTheme::of(difficulty));
    return button->initWithType(type, guide) ? button : nullptr;
}

std::string PreBoosterMenuItem::getBoosterBgSpriteFrameName(Background background) const {
    return theme_.frame(util::Format("PreBoostersNode/boostersBg_{0}", toInt(background)));
}

LabelExt* PreBoosterMenuItem::createBadge(const std::string& text, float fontSize) {
    Node* badge = place("PreBoostersNode/countBg.png", this, {265, 50}, kBadgeZOrder);
    return place(makeText(text, kBadgeStyle.sized(fontSize)), badge, {kMid, kMid + 5});
}

void PreBoosterMenuItem::showCountLabel() {
    // The badge is made once, but its text and scale are set on each call, so a changed count
    // shows the next time this runs.
    if (!countLabel_) countLabel_ = createBadge("", 85);
    countLabel_->setString(std::to_string(getBooster()->getCount()));
    countLabel_->setOriginalScale(countScale());
    setBadgeVisible(countLabel_, true);
}

void PreBoosterMenuItem::hiddenCountLabel() {
    setBadgeVisible(countLabel_, false);
}

void PreBoosterMenuItem::showAddMoreSprite() {
    if (!addMoreLabel_) addMoreLabel_ = createBadge("+", 120);
    setBadgeVisible(addMoreLabel_, true);
}

void PreBoosterMenuItem::hiddenAddMoreSprite() {
    setBadgeVisible(addMoreLabel_, false);
}

Node* PreBoosterMenuItem::createBanner() {
    return place("PreBoostersNode/bannerBg.png", this, {160, 52}, kBannerZOrder);
}

void PreBoosterMenuItem::showGuideInfo() {
    // A mark above the word, as a Thai vowel's or a Devanagari matra, keeps under the rim at the banner's top.
    Node* banner = createBanner();
    // The limit is the banner's height less the rim's 12 units, measured in the banner's own
    // coordinates.
    keepInkUnder(*place(makeLabel("Common.Free", kFreeStyle), banner, {156, 55}),
                 banner->getContentSize().height - units(kBannerRimDepth));
}

void PreBoosterMenuItem::showUnlimitedInfo() {
    auto* time = place(VTLabelSpriteFrame::create("", "PreBoostersNode/Time/"), createBanner(), {125, 52});
    time->setCharacterOffset(units(-5, 0));
    time->setPerfectWidth(units(200));
    runTimeLabel(time);
    place("PreBoostersNode/unlimited.png", this, {290, 50}, kBadgeZOrder);
    // Without this an unlimited booster would stay out of the level until the player tapped it,
    // since only selected ones are taken along.
    selectedBooster();
}

}  // namespace plumvale
