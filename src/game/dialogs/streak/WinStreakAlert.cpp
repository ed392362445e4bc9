/*
 * Shows the player's streak as a row of boxes, with a heading and a message above and a Play
 * button below. The boxes are drawn once, from the wins stored when the view is created. Play
 * starts nothing itself: it sets a flag and dismisses the dialog, and the opener reads the flag to
 * tell Play from closing.
 */
#include "game/dialogs/streak/WinStreakAlert.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "liveops/bonuses/WinStreakData.h"
#include "ui/Widgets.h"
#include "ui/layout/InkBox.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr LabelStyle kHeadingStyle{.size = {110, {{Cjk, 120}, {Th, 130}}},
                                   .color = {243, 255, 52},
                                   .outline = {{162, 50, 0}, 4},
                                   .shadow = {{91, 26, 0}, 0, -4},
                                   .fitWidth = 720};
/// The message's room, in units: under the ribbon's folds, whose foot the background paints at 1516, by the clearance
/// that keeps its outline apart from theirs, and over the tops of the cards, at 1207. It stands nearer the ribbon.
constexpr float kInfoY = 1395;
// The room is 1516 - 1220 = 296 units high, less the clearance. Its middle is no higher than 1368,
// so a message centred at 1395 runs out of space at the top first.
constexpr float kInfoBottom = 1220;
constexpr float kInfoTop = 1516 - kRimClearance;
constexpr float kInfoWidth = 1100;
constexpr LabelStyle kTextStyle{.size = {70, {{Cjk | Vi | Ru | Fr | Id | Pt | Es | De, 60}, {Th, 90}}},
                                .outline = {{134, 35, 95}, 4},
                                .fitBox = {kInfoWidth, kInfoTop - kInfoBottom},
                                .lineSpacing = inUnits(-6)};

}  // namespace

WinStreakAlert::WinStreakAlert()
    : AlertBoard({.backgroundFile = "Alert/WinStreak/WinStreakAlertBg.webp",
                  .closeFile = "WinStreakAlert/close.png",
                  .closePosition = {1525, 1405}}) {}

bool WinStreakAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Scale);
    place(makeLabel("WinStreak.title", kHeadingStyle), this, {kMid, perLanguage(1695, {{Hi, 1680}})});
    LabelExt* info = place(makeLabel("WinStreak.info_1", kTextStyle), this, {kMid, kInfoY});
    const float middle = info->getParent()->getContentSize().width / 2;
    // The style's fitBox limits only the size of the text; a message as tall as the room would
    // still stick out above it, so its place is bounded too. The rectangle is in the parent's
    // coordinates, hence the middle taken from the parent's width.
    info->keepWithin(
        {{middle - units(kInfoWidth) / 2, units(kInfoBottom)}, unitSize(kInfoWidth, kInfoTop - kInfoBottom)});

    const int wins = DataManager::currentUser()->getWinStreakData()->getWins();
    // Step 2 stands in the centre, with steps 1 and 3 at 400 units to either side. With 2 wins the
    // first two boxes are open and the third is closed.
    for (int step = 1; step <= WinStreakData::kMaxWins; ++step) {
        place(winStreakBoxFrame(step, wins), this, {kMid + 400 * (step - 2), 505});
    }
    place(makeGreenButton("Common.Play", [this] { playMenuItemAction(); }), menu_, {kMid, 165})->setOriginalScale(0.9f);
    return true;
}

void WinStreakAlert::playMenuItemAction() {
    // Set before the dismissal, because the opener's dismiss callback reads it.
    didClickPlay_ = true;
    dismissAlert();
}

}  // namespace plumvale
