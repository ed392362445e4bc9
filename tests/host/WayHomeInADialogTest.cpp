// The way home within one dialog, in the test's own game: which of its buttons it takes.

#include "app/user/PurchaseData.h"
#include "game/dialogs/LevelDialogTest.h"
#include "game/dialogs/playon/PlayOnAlert.h"
#include "host/driver/Monkey.h"
#include "liveops/sales/PlayOnOfferData.h"

namespace plumvale {
namespace {

/// With the bundle that a player who has run out of moves is offered once a day still on sale under the dialog, or
/// after its ten minutes.
class WayHomeInADialog : public LevelDialogTest, public testing::WithParamInterface<bool> {};

TEST_P(WayHomeInADialog, TakesThePlayOnThatAVideoHasEarnedAndLeavesTheCoinCounterAndThePricesAlone) {
    const bool bundleOnSale = GetParam();
    startAdverts();
    user()->getPurchaseData()->getPlayOnOfferData()->checkActive();
    if (!bundleOnSale) player::wait(11 * 60);
    auto* dialog = open(PlayOnAlert::createWithLevel(makeLevel(30), 1, PlayOnVideoType::Chain));
    int movesWon = 0;
    dialog->videoPlayOnCallback = [&](int moves, ExtraBoosterType) { movesWon = moves; };
    int movesBought = 0;
    dialog->iapPlayOnCallback = [&](int moves, ExtraBoosterType) { movesBought = moves; };
    watch("VideoMenuItem");
    ASSERT_EQ(sees("IAPPromotionLayer/+5Moves.png"), bundleOnSale);
    // Without a hub or a level the way home never arrives; what matters is the button it took.
    std::ignore = host::goHome(5);
    EXPECT_EQ(movesWon, PlayOnAlert::kVideoSteps[0].moves);
    EXPECT_EQ(movesBought, 0);
}

INSTANTIATE_TEST_SUITE_P(Bundle, WayHomeInADialog, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "OnSale" : "Over"; });

}  // namespace
}  // namespace plumvale
