/*
 * Draws one dialog in three editions, each described by an entry of a table. The running sale's id
 * picks the entry, and the constructor passes its canvas, pay scene and layout to the base class
 * and keeps a reference to the rest. The view adds the ribbon, title and info line to what the
 * base has built, while the timer, the cells and their positions are supplied through overrides
 * that read the same entry. A new edition therefore needs an entry and, if its cells stand
 * elsewhere, a slot function.
 */
#include "store/sales/EndlessSaleAlert.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "ui/Widgets.h"

namespace plumvale {
namespace {

using namespace lang;

// Positions in the looks count in this space but may pass its upper edge: the first look has its
// close button at 2900 and its timer plate at 2910.
constexpr Size kCanvas{1620, 2880};
constexpr int kPerfectHeight = 3200;
// Leaves 85 units on either side of a centred line on the canvas of 1620.
constexpr float kInfoWidth = 1450;
constexpr float kDecorationY = 1140;
constexpr float kClockX = 35;
constexpr float kClockScale = 0.65f;

// The outline's width and the shadow's drop are the same 6 units for each edition; only the size,
// colours and width vary.
constexpr LabelStyle titleStyle(PerLanguage size, Color color, Color outline, Color shadow, float width) {
    return {.size = size, .color = color, .outline = {outline, 6}, .shadow = {shadow, 0, -6}, .fitWidth = width};
}

constexpr LabelStyle kPlainInfoStyle = LabelStyle{.size = 74}.fitted(kInfoWidth);

constexpr LabelStyle outlinedInfoStyle(Color outline) {
    return kPlainInfoStyle.outlined(outline, 4);
}

/// Two columns that the chain runs through as a snake: left to right, back, and on again.
Spot snakeSlot(int slot) {
    // Swapping slots 2 and 3 turns the middle row round. Slots 0 and 1 stand left and right at
    // 1840, 2 and 3 right and left at 1140, 4 and 5 left and right at 440. Each step thus goes to
    // a neighbouring cell. The swap covers one row, so the function fits six slots and no more.
    const int turned = slot == 2 ? 3 : slot == 3 ? 2 : slot;
    return {kMid + (turned % 2 == 0 ? -410 : 410), 1840 - (turned / 2) * 700};
}

Spot columnSlot(int slot) {
    // Slots 0, 1 and 2 stand at 1920, 1195 and 470.
    return {kMid, 1920 - 725 * slot};
}

Spot themedColumnSlot(int slot) {
    // Starts lower and packs closer than columnSlot: slots 0, 1 and 2 stand at 1760, 1070 and 380.
    return {kMid, 1760 - 690 * slot};
}

// Dialogs keep references into this table, which lives as long as the program. Each saleID should
// occur once, as findLook stops at the first match. The fields must follow the order in which the
// struct declares them, or the designated initialisers do not compile.
const EndlessSaleLook kLooks[] = {
    // EndlessSaleAlert_1
    {
        .saleID = EndlessSaleID::SixCells,
        .payScene = TAPayScene::EndlessSale1,
        .layout = EndlessSaleBaseAlert::Layout::SixCells,
        .closeFile = "EndlessSaleAlert/button_close_1.png",
        .closePosition = {1500, 2900},
        .titleBackground = "Alert/EndlessSaleAlert/EndlessSaleBg_1_1.webp",
        .titleBackgroundY = 2660,
        .titleBackgroundZOrder = 0,
        .titleKey = "EndlessSale.title",
        .titleStyle = titleStyle({130, {{Th, 125}}}, {255, 251, 132}, {157, 70, 0}, {157, 70, 0}, 1060),
        .titleY = {125, {{Th, 130}, {Hi, 105}}},
        .infoStyle = kPlainInfoStyle,
        .infoY = {2240, {{Hi, 2230}}},
        .decoration = "Alert/EndlessSaleAlert/EndlessSaleBg_1_2.webp",
        .timer = {.plate = "EndlessSaleAlert/timeBg_1.png",
                  .plateSpot = {310, 2910},
                  .labelSpot = {250, kMid},
                  .label = {.fontSize = 67,
                            .textColor = color::kWhite,
                            .outlineColor = {10, 63, 137},
                            .outlineSize = 4,
                            .perfectWidth = units(280)}},
        .cell = {.buttonSize = 520,
                 .buttonPositionY = 145,
                 .buttonScale = 1,
                 .rewardsSpacing = 10,
                 .rewardsPositionY = 430,
                 .rewardsWidth = 600,
                 .background = "Alert/EndlessSaleAlert/EndlessSaleBg_1_3.webp",
                 .lockedBackground = "Alert/EndlessSaleAlert/EndlessSaleBg_1_4.webp"},
        .cellPosition = snakeSlot,
    },
    // EndlessSaleAlert_2
    {
        .saleID = EndlessSaleID::ThreeCells,
        .payScene = TAPayScene::EndlessSale2,
        .layout = EndlessSaleBaseAlert::Layout::ThreeCells,
        .closeFile = "EndlessSaleAlert/button_close_2.png",
        .closePosition = {1460, 2595},
        .titleBackground = "Alert/EndlessSaleAlert/EndlessSaleBg_2_1.webp",
        .titleBackgroundY = 2590,
        .titleBackgroundZOrder = -1,
        .titleKey = "EndlessSale.title_2",
        // The shadow's blue is 69, one more than the outline's.
        .titleStyle = titleStyle(130, {255, 255, 230}, {173, 22, 68}, {173, 22, 69}, 960).arched(3000),
        .titleY = {420, {{Hi, 400}}},
        .infoStyle = outlinedInfoStyle({90, 0, 36}),
        // The marks above Thai and Devanagari letters keep under the timer's pill.
        .infoY = {2345, {{Hi, 2335}, {Th, 2330}}},
        .infoFollowsTimer = true,
        .timer = {.plate = "EndlessSaleAlert/timeBg_2.png",
                  .plateSpot = {kMid, 2450},
                  // Clear of the clock, which stands out of the pill's left end.
                  .labelSpot = {232, kMid},
                  .label = {.fontSize = 56,
                            .textColor = {173, 22, 50},
                            .outlineColor = {255, 245, 166},
                            .outlineSize = 4,
                            .perfectWidth = units(236)}},
        .cell = {.buttonSize = 520,
                 .buttonPositionY = 145,
                 .buttonScale = 1.05f,
                 .rewardsSpacing = 60,
                 .rewardsPositionY = 505,
                 .rewardsWidth = 1200,
                 .background = "Alert/EndlessSaleAlert/EndlessSaleBg_2_2.webp"},
        .cellPosition = columnSlot,
    },
    // EndlessSaleAlert_3
    {
        .saleID = EndlessSaleID::ThreeCellsMay,
        .payScene = TAPayScene::EndlessSale3,
        .layout = EndlessSaleBaseAlert::Layout::ThreeCells,
        .closeFile = "EndlessSaleAlert/button_close_3.png",
        .closePosition = {1460, 2460},
        .titleBackground = "Alert/EndlessSaleAlert/EndlessSaleBg_3_1.webp",
        .titleBackgroundY = 2560,
        .titleBackgroundZOrder = -1,
        .titleKey = "EndlessSale.title_3",
        .titleStyle = titleStyle(130, {255, 233, 51}, {178, 50, 0}, {178, 50, 0}, 1000),
        .titleY = {220, {{Th, 205}, {Hi, 200}}},
        .infoStyle = outlinedInfoStyle({160, 36, 108}),
        // The marks above Thai and Devanagari letters keep under the timer.
        .infoY = {2155, {{Hi, 2145}, {Th, 2140}}},
        .timer = {.labelSpot = {kMid, 2250},
                  .label = {.fontSize = 62, .textColor = {194, 39, 111}, .perfectWidth = units(310)}},
        .cell = {.buttonSize = 520,
                 .buttonPositionY = 140,
                 .buttonScale = 1.05f,
                 .rewardsSpacing = 60,
                 .rewardsPositionY = 450,
                 .rewardsWidth = 1200,
                 .background = "Alert/EndlessSaleAlert/EndlessSaleBg_3_2.webp"},
        .cellPosition = themedColumnSlot,
    },
};

// Takes the look as an argument because it runs while the base class is being constructed, before
// the dialog's own look_ is bound.
AlertOptions canvasOptions(const EndlessSaleLook& look) {
    return {.containerSize = kCanvas,
            .perfectHeight = kPerfectHeight,
            .closeFile = look.closeFile,
            .closePosition = look.closePosition};
}

}  // namespace

const EndlessSaleLook* EndlessSaleAlert::findLook(EndlessSaleID id) {
    // The result points into the table, so the caller neither owns nor frees it.
    const auto found = std::ranges::find(kLooks, id, &EndlessSaleLook::saleID);
    return found == std::end(kLooks) ? nullptr : &*found;
}

EndlessSaleBaseAlert* EndlessSaleAlert::create() {
    // The edition is read at the moment of opening; an id without an entry gives no dialog.
    const EndlessSaleLook* look = findLook(DataManager::currentUser()->getEndlessSaleData()->getEndlessSaleID());
    return look ? create(*look) : nullptr;
}

// Only a reference to the look is kept, so a look passed in must outlive the dialog; the entries
// of kLooks do.
EndlessSaleAlert::EndlessSaleAlert(const EndlessSaleLook& look)
    : EndlessSaleBaseAlert(canvasOptions(look), look.payScene, look.layout), look_(look) {}

void EndlessSaleAlert::load() {
    EndlessSaleBaseAlert::load();
    holdSheet("Alert/EndlessSaleAlert/EndlessSaleAlert");
}

bool EndlessSaleAlert::createView() {
    // Comes first, as the code below needs the timer's plate: createTimer must have set it before
    // the edges are fitted.
    EndlessSaleBaseAlert::createView();
    Node* titleBackground =
        place(pictures_.show(look_.titleBackground), this, {kMid, look_.titleBackgroundY}, look_.titleBackgroundZOrder);
    // Lets the title, a child of the ribbon, fade together with it.
    titleBackground->setCascadeOpacity(true);
    // The height is measured within the ribbon's picture, not on the canvas, and the value for the
    // language is chosen now, when the view is built.
    LabelExt* title =
        place(makeLabel(look_.titleKey, look_.titleStyle), titleBackground, {kMid, look_.titleY.current()});
    LabelExt* info = place(makeLabel("EndlessSale.info", look_.infoStyle), this, {kMid, look_.infoY.current()});
    if (!look_.decoration.empty()) place(pictures_.show(look_.decoration), this, {kMid, kDecorationY});
    // The title's ribbon goes down with the countdown's plate above it, so that the plate does not land on it, and so
    // does a line close under the plate.
    if (look_.infoFollowsTimer) {
        // The title is missing from the second list because it moves with its parent, the ribbon.
        // In the second look the line stands at 2345, only 105 units under the plate at 2450, so
        // it has to move along.
        keepEdgesToSafeRoom({timerPlate_, title}, {timerPlate_, titleBackground, info});
    } else {
        // Here the info line keeps its place: in the first look it stands 670 units below the
        // plate, at 2240 against 2910.
        keepEdgesToSafeRoom({timerPlate_, title}, {timerPlate_, titleBackground});
    }
    return true;
}

void EndlessSaleAlert::createTimer() {
    const EndlessSaleLook::Timer& timer = look_.timer;
    // The label's spot counts in the space of its holder. The first look's x of 250 is measured on
    // the plate, while the third look, which has no plate, gives 2250 as a height on the canvas.
    Node* holder = this;
    if (!timer.plate.empty()) {
        holder = timerPlate_ = place(timer.plate, this, timer.plateSpot);
        timerAnimation_ = place(loopSpine(UISpineFileID::Clock), holder, {kClockX, kMid});
        if (timerAnimation_) timerAnimation_->setScale(kClockScale);
        // Read back from the placed node, so it holds the resolved position and not the 35 units
        // of kClockX. It is left untouched when there is no animation.
        if (timerAnimation_) clockHomeX_ = timerAnimation_->getPosition().x;
    }
    timerLabel_ = place(TimerLabel::create(timer.label), holder, timer.labelSpot);
}

EndlessSaleCell* EndlessSaleAlert::createCell(EndlessSaleReward* reward) {
    // The cell's appearance comes from the look and its content from the reward, so cells of one
    // dialog differ only by what they are given here.
    return EndlessSaleCell::create(look_.cell, reward);
}

}  // namespace plumvale
