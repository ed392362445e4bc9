/*
 * Lets the player step the energy boost through its levels and keeps the board's button in line
 * with the choice. The merge data's boost record holds the level that counts, while the dialog and
 * the button each keep a copy in `level_` for picking pictures. A tap on the dialog's switch
 * changes its copy, stores it, posts an event and redraws; the button hears the event and reads
 * the stored level again. During the tutorial the switch is lifted onto the guide layer, and it
 * has to be put back before that layer goes.
 */
#include "merge-ui/store/MergeEnergyBoost.h"

#include "app/DataManager.h"
#include "core/events/VTEventCenter.h"
#include "merge-ui/MergeScreens.h"
#include "merge-ui/guide/MergeGuideLayer.h"
#include "merge/MergeData.h"
#include "merge/guide/MergeGuideManager.h"
#include "ui/Widgets.h"

namespace plumvale {
namespace {

constexpr char kBackground[] = "MergeLayer/Alert/MergeEnergyBoostAlertBg.webp";

constexpr LabelStyle kBoostTitleStyle{.size = 108,
                                      .typeface = Typeface::Balanced,
                                      .outline = {{153, 0, 140}, 7},
                                      .shadow = {{153, 0, 140}, 0, -5},
                                      .fitWidth = 1000};
constexpr LabelStyle kBoostInfoStyle{.size = 73, .typeface = Typeface::Balanced, .fitBox = {1350, 360}};
constexpr Color kInfoColor{124, 0, 179};

constexpr float kSmallEnergyScale = 0.25f;
// Two columns, 420 units either side of x = 900, and two rows, for the small copies around the
// large energy picture.
constexpr Spot kSmallEnergySpots[] = {{480, 1480}, {1320, 1480}, {480, 1010}, {1320, 1010}};

MergeEnergyBoostData* boostData() {
    return DataManager::currentMergeData()->getEnergyBoostData();
}

int number(EnergyBoost level) {
    return static_cast<int>(level);
}

// The order of the switch: Off, Double, Quadruple, then Off again, so three taps come back to the
// start. The last return catches a value outside the three and falls back to Off.
EnergyBoost nextLevel(EnergyBoost level) {
    switch (level) {
        case EnergyBoost::Off: return EnergyBoost::Double;
        case EnergyBoost::Double: return EnergyBoost::Quadruple;
        case EnergyBoost::Quadruple: return EnergyBoost::Off;
    }
    return EnergyBoost::Off;
}

// The enumerator's own number is part of the picture's name, so renumbering `EnergyBoost` means
// renaming the pictures here, for the count and for the board's button.
std::string energyFrame(EnergyBoost level) {
    return util::Format("MergeEnergyBoostAlert/energy_{0}.png", number(level));
}

std::string countFrame(EnergyBoost level) {
    return util::Format("MergeEnergyBoostAlert/count_{0}.png", number(level));
}

}  // namespace

// The dialog

MergeEnergyBoostAlert::MergeEnergyBoostAlert()
    : AlertBoard({.backgroundFile = kBackground,
                  .perfectHeight = 3000,
                  .offset = units(0, 80),
                  .closeFile = "MergeEnergyBoostAlert/button_close.png",
                  .closePosition = {1500, 1820}}) {
    pictures_.add(kBackground);
}

bool MergeEnergyBoostAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Scale);
    // Read before anything is placed, because the frame names and the info text below are made
    // from it.
    level_ = boostData()->getEnergyBoost();

    place(makeText(mergeText("EnergyBoost.Title"), kBoostTitleStyle), this,
          {kMid, 1960 - perLanguage(0, {{lang::Hi, 10}})});
    // The large picture and the four small ones share one list, so `updateView` can swap them all
    // in a single loop.
    energySprites_.push_back(place(energyFrame(level_), this, {kMid, 1310}));
    for (const Spot spot : kSmallEnergySpots) {
        SpriteExt* small = place(energyFrame(level_), this, spot);
        small->setScale(kSmallEnergyScale);
        energySprites_.push_back(small);
    }

    switchMenuItem_ =
        MenuItemSpriteExt::create("MergeEnergyBoostAlert/button_switch_1.png",
                                  "MergeEnergyBoostAlert/button_switch_2.png", [this] { switchMenuItemAction(); });
    place(switchMenuItem_, menu_, {kMid, 250});
    place("MergeEnergyBoostAlert/icon_energy.png", switchMenuItem_, {245, kMid});
    countSprite_ = place(countFrame(level_), switchMenuItem_, {420, kMid + 5});
    updateInfo();
    return true;
}

void MergeEnergyBoostAlert::updateInfo() {
    // Made on the first call, from `createView`; later calls find the label and change just its
    // text.
    if (!infoLabel_) infoLabel_ = place(makeText({}, kBoostInfoStyle), this, {kMid, 580});
    // The text key counts one higher than the level's number, unlike the picture names, which take
    // the number as it is.
    infoLabel_->setHightLightString(mergeText(util::Format("EnergyBoost.Info{0}", number(level_) + 1)), kInfoColor,
                                    kHighlightLabelColor3B);
}

void MergeEnergyBoostAlert::updateView() {
    updateInfo();
    countSprite_->setSpriteFrame(countFrame(level_));
    for (SpriteExt* energy : energySprites_) energy->setSpriteFrame(energyFrame(level_));
}

void MergeEnergyBoostAlert::switchMenuItemAction() {
    playEffect(SoundEffect::ButtonClick);
    // The guide hears of the tap just when it is masking this very switch and `putBack` reports
    // success. The level still changes afterwards, so a tap made for the tutorial is a real choice
    // too. Nothing further down uses `guideLayer_`, which `onDidEndGuide` sets to null.
    if (guideLayer_ && guideLayer_->getMaskEnergyBoostItem() == switchMenuItem_ && liftedSwitch_.putBack()) {
        guideLayer_->didClickEnergyBoostItem();
    }
    level_ = nextLevel(level_);
    // Stored before the event is posted, since the board's button reads the stored level when it
    // hears it. The other way round it would find its old level and skip the update.
    boostData()->setEnergyBoost(level_);
    VTEventCenter::post(kCustomEvent_UpdateEnergyBoost);
    updateView();
}

// The tutorial

void MergeEnergyBoostAlert::showActionDone() {
    AlertBoard::showActionDone();
    MergeGuideManager* guides = MergeGuideManager::sharedInstance();
    if (MergeGuideData* guide = guides->checkGuide(MergeGuideID::EnergyBoostDialog)) {
        showGuideLayer(guide);
        // This finishes the step of the button that led here, not the dialog's own step, which was
        // checked above. That one is finished in `onDidEndGuide`, with the id the guide layer
        // hands over.
        guides->didFinishGuide(MergeGuideID::EnergyBoostButton);
    }
}

void MergeEnergyBoostAlert::showGuideLayer(MergeGuideData* guide) {
    // A second call while a tutorial is showing does nothing, so one guide layer at a time is
    // tracked.
    if (!guide || guideLayer_) return;
    guideLayer_ = MergeScreens::make(merge_screen::Guide{.data = guide, .scale = 1});
    if (!guideLayer_) return;
    // Locked just after the layer is known to exist; if making it failed, the dialog stays usable.
    // `onDidEndGuide` unlocks it.
    setEnabled(false);
    place(guideLayer_, this, {kMid, 0}, {anchor::kBottom, 20});
    guideLayer_->setShowShadowLayer(false);
    // The text stands over the dialog's middle, as the tutorial's host on the board puts it.
    guideLayer_->setGuideInfoPositionX(guideLayer_->width() / 2);
    // Both callbacks are set before `startGuide`, so a call made during the start already reaches
    // the dialog.
    guideLayer_->endCallback = [this](MergeGuideID id) { onDidEndGuide(id); };
    guideLayer_->energyBoostCallback = [this] { onMaskEnergyBoostItem(); };
    guideLayer_->startGuide();
}

void MergeEnergyBoostAlert::onMaskEnergyBoostItem() {
    if (!guideLayer_ || !switchMenuItem_) return;
    guideLayer_->setMaskEnergyBoostItem(switchMenuItem_);
    liftedSwitch_.lift(switchMenuItem_, guideLayer_);
}

void MergeEnergyBoostAlert::onDidEndGuide(MergeGuideID id) {
    // A later part of the step may end the tutorial while the switch is still up there.
    liftedSwitch_.putBack();
    setEnabled(true);
    // The switch must be back in the dialog by now, or it would leave together with the layer it
    // was lifted onto.
    if (guideLayer_) guideLayer_->removeFromParent();
    guideLayer_ = nullptr;
    MergeGuideManager::sharedInstance()->didFinishGuide(id);
}

// The button

bool MergeEnergyBoostMenuItem::init() {
    // Both frame name getters build on `level_`, so it is read before the first picture is asked
    // for.
    level_ = boostData()->getEnergyBoost();
    if (!initWithImage(getNormalSpriteFrameName(), nullptr)) return false;
    setCascadeOpacity(true);
    icon_ = place(getIconSpriteFrameName(), this, {kMid, 75}, 99);
    // Listening starts once `icon_` exists, because `updateItem` uses it without a check.
    listen(kCustomEvent_UpdateEnergyBoost, [this] { updateItem(); });
    return true;
}

void MergeEnergyBoostMenuItem::updateItem() {
    const EnergyBoost stored = boostData()->getEnergyBoost();
    // An event that brings no change leaves the pictures alone.
    if (stored == level_) return;
    level_ = stored;
    setNormalImage(SpriteExt::create(getNormalSpriteFrameName()));
    icon_->setSpriteFrame(getIconSpriteFrameName());
}

std::string MergeEnergyBoostMenuItem::getNormalSpriteFrameName() const {
    return util::Format("MergeCommon/button_energy_boost_{0}.png", number(level_));
}

std::string MergeEnergyBoostMenuItem::getIconSpriteFrameName() const {
    return util::Format("MergeCommon/icon_energy_boost_{0}.png", number(level_));
}

}  // namespace plumvale
