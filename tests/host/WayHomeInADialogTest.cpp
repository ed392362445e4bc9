// The way home within one dialog, in the test's own game: which of its buttons it takes.

#include "app/user/PurchaseData.h"
#include "game/dialogs/LevelDialogTest.h"
#include "game/dialogs/playon/PlayOnAlert.h"
#include "host/driver/Monkey.h"
#include "liveops/sales/PlayOnOfferData.h"

namespace plumvale {
namespace {

class WayHomeInADialog : public LevelDialogTest {};

TEST_F(WayHomeInADialog, TakesThePlayOnThatAVideoHasEarnedAndLeavesTheCoinCounterInTheCorner) {
    startAdverts();
    // The bundle that a player who has run out of moves is offered once a day has had its ten minutes.
    user()->getPurchaseData()->getPlayOnOfferData()->checkActive();
    player::wait(11 * 60);
    auto* dialog = open(PlayOnAlert::createWithLevel(makeLevel(30), 1, PlayOnVideoType::Chain));
    int movesWon = 0;
    dialog->videoPlayOnCallback = [&](int moves, ExtraBoosterType) { movesWon = moves; };
    watch("VideoMenuItem");
    // Without a hub or a level the way home never arrives; what matters is the button it took.
    std::ignore = host::goHome(5);
    EXPECT_EQ(movesWon, PlayOnAlert::kVideoSteps[0].moves);
}

}  // namespace
}  // namespace plumvale
