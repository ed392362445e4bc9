/*
 * Switches a button over a building between two looks, a padlock with a plaque and a progress bar
 * with a percentage, and animates it in and out. updateItem picks the look from the building's
 * lock state; the parts of each look are built on first use and then hidden or shown. Whether the
 * button takes taps depends on the lock, on isHidden_ and on the running animation, so the order
 * of the calls that enable and disable it matters.
 */
#include "town-ui/TownBuildingBuildItem.h"

#include "engine/graphics/ProgressView.h"
#include "town/TownBuildingData.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"
#include "ui/layout/PlateFit.h"
#include "ui/pictures/Scale9SpriteExt.h"

namespace plumvale {
namespace {

// Both looks share these heights: the plaque takes the place of the bar, and the padlock that of
// the build icon.
constexpr float kBarY = 84, kIconY = 210;
/// Large enough to be read at the town's widest zoom, and set on two lines where one would be too long.
constexpr LabelStyle kUnlockLevelStyle{
    .size = 60, .color = {255, 248, 236}, .outline = {{137, 73, 59}, 4}, .fitBox = {460, 140}, .lineSpacing = -10};
/// Beside the text on the plaque's face, in units.
constexpr float kPlaqueMargin = 8;

// In seconds.
constexpr float kPopSeconds = 0.3f, kPopFadeSeconds = 0.2f;
constexpr float kHideSeconds = 0.25f, kHideFadeSeconds = 0.15f;
constexpr float kUnlockFadeSeconds = 0.5f, kUnlockPause = 0.5f;

// Accepts null, which the plaque is between a language change and the next showLocked.
template <class T>
void setShown(T* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

TownBuildingBuildItem* TownBuildingBuildItem::create(TownBuildingData* building, MenuCallback callback) {
    auto* item = make<TownBuildingBuildItem>();
    return item->initWithCallback(building, std::move(callback)) ? item : nullptr;
}

// Fails on a null building, so the other methods can use building_ unchecked.
bool TownBuildingBuildItem::initWithCallback(TownBuildingData* building, MenuCallback callback) {
    if (!building || !initWithImage("TownLayer/bg.png", std::move(callback))) return false;
    building_ = building;
    setCascadeOpacity(true);
    updateItem();
    // The plaque holds translated text of a measured size, so it is dropped and rebuilt. An open
    // building just loses its hidden plaque, and showLocked would make a new one if needed.
    listen(kCustomEvent_UpdatedLanguage, [this] {
        if (locked_) removeChild(std::exchange(locked_->plaque, nullptr));
        if (building_->isLocked()) showLocked();
    });
    return true;
}

void TownBuildingBuildItem::updateItem() {
    if (building_->isLocked()) {
        showLocked();
    } else {
        showBuild();
    }
}

// The icon and the plaque are checked separately, because a language change takes away the plaque
// but leaves the icon.
void TownBuildingBuildItem::showLocked() {
    if (!locked_) locked_ = LockedParts{.icon = place("TownLayer/lock.png", this, {kMid, kIconY})};
    if (!locked_->plaque) locked_->plaque = createPlaque();
    showLockedParts(true);
    showBuildParts(false);
    setEnabled(false);
}

Node* TownBuildingBuildItem::createPlaque() {
    LabelExt* label = makeText(mergeText("TownBuilding.UnlockLevel", building_->getUnlockLevel()), kUnlockLevelStyle);
    // The pill widens, and grows downwards from its top under the padlock, until its face holds the text at its size.
    constexpr std::string_view kPill = "TownLayer/lockBg.png";
    Scale9SpriteExt* plaque = Scale9SpriteExt::createStretched(kPill, {});
    const Size own = plaque->getContentSize();
    plaque->setPreferredSize(plateSizeFor(*plaque, own, label->textSize() + unitSize(kPlaqueMargin * 2, 0)));
    // Moving the centre down by half the growth keeps the top edge still. A pill that grows from
    // 100 to 140 moves down by 20, and its top stays 50 above the old centre.
    const float growth = plaque->height() - own.height;
    place(plaque, this, {kMid, kBarY});
    plaque->setPositionY(plaque->getPosition().y - growth / 2);
    place(label, plaque, {kMid, kMid});
    return plaque;
}

void TownBuildingBuildItem::showBuild() {
    if (!build_) {
        auto* bar = ProgressView::create(SpriteExt::createWithSpriteFrameName("TownLayer/progress.png"));
        bar->setBar({0, 0}, {1, 0});
        build_ = BuildParts{.background = place("TownLayer/progressBg.png", this, {kMid, kBarY}),
                            .bar = place(bar, this, {kMid, kBarY}),
                            .percent = place(VTLabelSpriteFrame::create("", "TownLayer/Number/"), this, {kMid, kBarY}),
                            .icon = place("TownLayer/build.png", this, {kMid, kIconY})};
    }
    showBuildParts(true);
    showLockedParts(false);
    // A whole percentage: 45 sets the bar to 45 and the text to "45%".
    const int progress = building_->getUpgradeProgress();
    build_->bar->setPercentage(static_cast<float>(progress));
    build_->percent->setString(util::Format("{0}%", progress));
    // A hidden button waits for its pop-in.
    setEnabled(!isHidden_);
}

// Does nothing while these parts have not been built, as when the building has been locked from
// the start.
void TownBuildingBuildItem::showBuildParts(bool shown) {
    if (!build_) return;
    setShown(build_->background, shown);
    setShown(build_->bar, shown);
    setShown(build_->percent, shown);
    setShown(build_->icon, shown);
}

void TownBuildingBuildItem::showLockedParts(bool shown) {
    if (!locked_) return;
    setShown(locked_->plaque, shown);
    setShown(locked_->icon, shown);
}

// Clears isHidden_ first, so that an updateItem during the pop-in may enable the button, and stops
// a shrink still under way, which would otherwise work against the pop-in.
void TownBuildingBuildItem::showAction() {
    isHidden_ = false;
    setScale(0);
    setOpacity(0);
    stopAllActions();
    popIn(0);
}

void TownBuildingBuildItem::popIn(float delay) {
    // The lock is read when the animation ends, not when it starts, so the button follows the
    // building's state at that moment.
    run(act::sequence(
        act::delay(delay),
        act::group(act::backOut(act::scaleTo(kPopSeconds, 1)), act::sineOut(act::fadeIn(kPopFadeSeconds))),
        act::call([this] { setEnabled(!building_->isLocked()); })));
}

// Stopping the actions also cancels a pending pop-in, whose last step could enable the button
// again.
void TownBuildingBuildItem::hiddenAction() {
    isHidden_ = true;
    stopAllActions();
    setEnabled(false);
    run(act::sineOut(act::group(act::scaleTo(kHideSeconds, 0), act::fadeOut(kHideFadeSeconds))));
}

// With a delay of 0.55 seconds, the fade ends at 1.05, the pause at 1.55 and the pop-in at 1.85,
// when taps are allowed again.
void TownBuildingBuildItem::unlockAction(float delay) {
    setEnabled(false);
    run(act::sequence(act::delay(delay), act::fadeOut(kUnlockFadeSeconds), act::call([this] { unlockDone(); })));
}

void TownBuildingBuildItem::unlockDone() {
    updateItem();
    // Must follow updateItem, which may just have enabled the button through showBuild. The button
    // stays off until popIn has finished.
    setEnabled(false);
    setScale(0);
    popIn(kUnlockPause);
}

}  // namespace plumvale
