/*
 * Builds the side panels of the orders bar: each is a button whose size and backdrop come from one
 * table, with its own art laid on top. A create call makes the panel and runs its one-argument
 * initPanel, which first runs the base's version and then adds sprites and labels. The panels that
 * hold data do not watch it: a change shows once updatePanel or one of the narrower update methods
 * is called. The party's panel also runs a tick, once a second until no time is left.
 */
#include "merge-ui/orders/MergeLiveOpsPanel.h"

#include <algorithm>
#include <array>

#include "app/DataManager.h"
#include "merge-ui/pinata/PinataRes.h"
#include "merge/MergeData.h"
#include "ui-lib/widgets/VTActions.h"
#include "ui/Kit.h"
#include "ui/merge/MergeItemRes.h"
#include "ui/text/AnimateLabel.h"
#include "ui/time/TimerLabel.h"

namespace plumvale {
namespace {

constexpr std::string_view kTimerKey = "liveOpsTimer";

/// What sets the panels apart at first sight. Sizes are in units.
struct PanelRow {
    MergeLiveOpsPanelType type;
    Size size;
    /// Centred; the party's plate hangs under its rope instead.
    std::string_view backdrop;
};

constexpr std::array kPanelRows{
    PanelRow{MergeLiveOpsPanelType::Building, {310, 320}, "MergeGameLayer/buildingBg.png"},
    PanelRow{MergeLiveOpsPanelType::TempInventory, {310, 320}, "MergeGameLayer/tempInventoryBg.png"},
    PanelRow{MergeLiveOpsPanelType::PinataParty, {500, 600}, ""},
};

// Null for a type without a row, such as None, which makes initPanel fail before anything is
// built.
const PanelRow* rowOf(MergeLiveOpsPanelType type) {
    const auto row = std::ranges::find(kPanelRows, type, &PanelRow::type);
    return row != kPanelRows.end() ? &*row : nullptr;
}

/// Waves to be seen now and then.
Action* wiggle() {
    // One swing ends at -5 degrees, the angle at which the building's icon starts, so the loop
    // repeats without a jump. A round is two swings of 0.3 seconds and a rest of 1.5, which makes
    // 2.1 seconds.
    auto swing = [] {
        return act::sequence(act::sineOut(act::rotateTo(0.15f, 10)), act::sineIn(act::rotateTo(0.15f, -5)));
    };
    return act::forever(act::sequence(swing(), swing(), act::delay(1.5f)));
}

// The move begins towards high, from wherever the node stands, and then runs between the two
// marks: the arrow is placed at 50 and bobs between 40 and 60.
Action* bob(float low, float high) {
    return act::forever(
        act::easeInOut(act::sequence(VTMoveY::create(0.8f, units(high)), VTMoveY::create(0.8f, units(low))), 1.2f));
}

// A full round takes twice the seconds: the rope's 1.5 gives three seconds from -3 to 3 degrees
// and back. The node should start at -degrees, or its first swing covers a smaller angle than the
// rest.
Action* swing(float degrees, float seconds) {
    return act::forever(act::sequence(act::sineInOut(act::rotateTo(seconds, degrees)),
                                      act::sineInOut(act::rotateTo(seconds, -degrees))));
}

std::string pinataFrameName(int resID) {
    return formatText("MergeGameLayer/PinataParty/pinata_%d.png", resID);
}

// The caller gets null when init fails, so each create that goes through here can return null too.
template <class Panel>
Panel* buildPanel(MergeLiveOpsPanel::TapCallback tap) {
    auto* panel = make<Panel>();
    return panel->initPanel(std::move(tap)) ? panel : nullptr;
}

}  // namespace

// The base

bool MergeLiveOpsPanel::initPanel(MergeLiveOpsPanelType type, TapCallback tap) {
    const PanelRow* row = rowOf(type);
    if (!row) return false;
    panelType_ = type;
    // The button's action keeps its own copy of the callback, which may be empty, and hands it the
    // panel.
    if (!initWithImage(makeGroup(row->size.width, row->size.height), [this, tap](MenuItem*) {
            if (tap) tap(this);
        })) {
        return false;
    }
    setCascadeOpacity(true);
    if (!row->backdrop.empty()) place(std::string(row->backdrop), this);
    return true;
}

// The elapsed time is ignored: the seconds left are asked for anew each time, so a late tick
// cannot make the label drift. The label is still updated below one second, and then the tick
// stops itself.
void MergeLiveOpsPanel::updateTimeLabel(float) {
    if (!timerLabel_) return;
    const int seconds = getRemainSeconds();
    timerLabel_->updateTimerLabel(seconds);
    if (seconds < 1) unschedule(kTimerKey);
}

// The town's building

MergeBuildingPanel* MergeBuildingPanel::create(TapCallback tap) {
    return buildPanel<MergeBuildingPanel>(std::move(tap));
}

bool MergeBuildingPanel::initPanel(TapCallback tap) {
    if (!MergeLiveOpsPanel::initPanel(MergeLiveOpsPanelType::Building, std::move(tap))) return false;
    SpriteExt* icon = place("MergeGameLayer/buildingIcon.png", this, {215, 70}, Vec2{0.85f, 0.1f});
    icon->setRotation(-5);
    icon->run(wiggle());
    showReminder();
    return true;
}

Vec2 MergeBuildingPanel::getReminderPosition() const {
    return units(270, 285);
}

// The temporary inventory

MergeTempInventoryPanel* MergeTempInventoryPanel::create(TapCallback tap) {
    return buildPanel<MergeTempInventoryPanel>(std::move(tap));
}

MergeTempInventoryPanel::MergeTempInventoryPanel()
    : tempInventoryData_(DataManager::currentMergeData()->getTempInventoryData()) {}

MergeTempInventoryPanel::~MergeTempInventoryPanel() = default;

bool MergeTempInventoryPanel::initPanel(TapCallback tap) {
    if (!MergeLiveOpsPanel::initPanel(MergeLiveOpsPanelType::TempInventory, std::move(tap))) return false;
    // The arrow has to exist before updatePanel, which sets its visibility without a check.
    arrowSprite_ = place("MergeGameLayer/arrow.png", this, {260, 50});
    arrowSprite_->run(bob(40, 60));
    updatePanel();
    return true;
}

// The count decides the badge, and the last item decides the arrow and the picture.
void MergeTempInventoryPanel::updatePanel() {
    const int count = tempInventoryData_->getItemCount();
    if (count >= 1) {
        showReminder(count);
    } else {
        hiddenReminder();
    }
    const MergeItemData* item = tempInventoryData_->getLastItem();
    arrowSprite_->setVisible(item != nullptr);
    if (!item) {
        if (itemSprite_) itemSprite_->setVisible(false);
        return;
    }
    const std::string frame = MergeItemRes::getItemSpriteFrameName(item->getItemID(), item->getItemLevel());
    // Without a picture, the one before stays.
    if (frame.empty()) return;
    // Made for the first item that has a picture and reused after that, so it can be null until
    // then.
    if (!itemSprite_) itemSprite_ = place(SpriteExt::create(), this);
    itemSprite_->setSpriteFrame(frame);
    itemSprite_->setScale(MergeItemRes::getItemResScale(item->getItemID()) * kMergeOrderItemScale);
    itemSprite_->setVisible(true);
}

Vec2 MergeTempInventoryPanel::getReminderPosition() const {
    return units(270, 285);
}

// The pinata party

MergePinataPartyPanel* MergePinataPartyPanel::create(TapCallback tap) {
    return buildPanel<MergePinataPartyPanel>(std::move(tap));
}

// The data is fetched once, at construction, and may be null; the methods that read it check
// first.
MergePinataPartyPanel::MergePinataPartyPanel()
    : pinataPartyData_(DataManager::currentMergeData()->getPinataPartyData()) {}

MergePinataPartyPanel::~MergePinataPartyPanel() = default;

bool MergePinataPartyPanel::initPanel(TapCallback tap) {
    if (!MergeLiveOpsPanel::initPanel(MergeLiveOpsPanelType::PinataParty, std::move(tap))) return false;
    setZoomActionEnable(false);

    SpriteExt* rope = place("MergeGameLayer/PinataParty/line.png", this, {kMid, 1070}, anchor::kTop);
    rope->setRotation(-3);
    rope->run(swing(3, 1.5f));
    // As a child of the rope, the pinata swings with it.
    pinataSprite_ = place(SpriteExt::create(), rope, {kMid, 0});
    updatePinataSprite();

    SpriteExt* base = place("MergeGameLayer/PinataParty/background.png", this, {kMid, -6}, anchor::kBottom);
    base->setCascadeOpacity(true);
    place("MergeGameLayer/PinataParty/icon_bat.png", base, {60, 125});
    batCountLabel_ = AnimateLabel::createWithSpriteFrame("0", "MergeGameLayer/PinataParty/BatNumber/");
    batCountLabel_->setNumberFormatting(false);
    batCountLabel_->setPerfectWidth(units(280));
    place(batCountLabel_, base, {kMid + 20, 130});
    updateBatCount(false);
    createTimer();
    return true;
}

void MergePinataPartyPanel::createTimer() {
    timerLabel_ = TimerLabel::create({.fontSize = 50,
                                      .textColor = color::kWhite,
                                      .outlineColor = Color{145, 25, 195},
                                      .outlineSize = 3,
                                      .perfectWidth = units(280)});
    place(timerLabel_, this, {kMid, 50});
    updateTimeLabel(0);
    // Dropping a tick that may already run keeps a repeated call from adding another. With no time
    // left, only the label is made.
    unschedule(kTimerKey);
    if (getRemainSeconds() >= 1) schedule(kTimerKey, 1.0f, [this] { updateTimeLabel(1.0f); });
}

int MergePinataPartyPanel::getRemainSeconds() const {
    return pinataPartyData_ ? pinataPartyData_->getRemainSeconds() : 0;
}

void MergePinataPartyPanel::updatePanel() {
    updatePinataSprite();
    updateBatCount(false);
}

void MergePinataPartyPanel::updatePinataSprite() {
    if (!pinataPartyData_ || !pinataSprite_) return;
    // Once every pinata is broken the index runs past them, until the party is marked finished: the last one stays.
    const int index = std::min(pinataPartyData_->getIndex(), pinataPartyData_->getPinataMaxCount());
    // With five pinatas, an index of 6 has been cut to 5 here. If the resource number is 0 or
    // less, the sprite keeps the frame it has.
    const int resID = PinataRes::getResID(index);
    if (resID > 0) pinataSprite_->setSpriteFrame(pinataFrameName(resID));
}

void MergePinataPartyPanel::updateBatCount(bool animated) {
    if (pinataPartyData_ && batCountLabel_)
        batCountLabel_->updateLabelNumber(pinataPartyData_->getBatCount(), animated);
}

}  // namespace plumvale
