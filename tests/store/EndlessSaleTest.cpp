/*
 * Plays the endless sale as a player would, tapping cells and closing purchases, then checks the
 * sale data, the coin balance and the last pay scene against each other. The sale's current index
 * ties it together: it counts from 1, a claim moves it on by one, and a finished chain leaves it
 * one past getMaxIndex. The alert shows a window of the chain around that index, so cells are
 * looked up by their index in the chain and not by their place on screen. An edition has to be
 * started before EndlessSaleAlert::create, which returns null when the active edition has no look.
 */
#include "core/time/VTDate.h"
#include "engine/system/Clock.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "liveops/sales/EndlessSaleData.h"
#include "store/sales/EndlessSaleAlert.h"
#include "support/StoreTest.h"
#include "ui/Widgets.h"

namespace plumvale {
namespace {

// One row of expectations: the type and id that start a sale, the pay scene its purchases must
// report, and how many cells its window shows at once.
struct Edition {
    EndlessSaleType type;
    EndlessSaleID id;
    TAPayScene scene;
    int cellsOnScreen;
};

// Tests pick rows by position, [0] for six cells and [1] for three, so a new edition belongs at
// the end. The last two rows share a type and differ by id, so the pay scene can't be told from
// the type alone.
constexpr Edition kEditions[] = {
    {EndlessSaleType::SixCells, EndlessSaleID::SixCells, TAPayScene::EndlessSale1, 6},
    {EndlessSaleType::ThreeCells, EndlessSaleID::ThreeCells, TAPayScene::EndlessSale2, 3},
    {EndlessSaleType::ThreeCells, EndlessSaleID::ThreeCellsMay, TAPayScene::EndlessSale3, 3},
};

class EndlessSaleTest : public StoreTest {
protected:
    static EndlessSaleData* sale() { return user()->getEndlessSaleData(); }
    static void start(const Edition& edition) { sale()->active(edition.type, edition.id); }

    // Both ends are included and count from 1, so coinsOfCells(2, 2) is the coins of the second
    // cell alone. Rewards of other types add nothing.
    static int coinsOfCells(int first, int last) {
        int coins = 0;
        for (int index = first; index <= last; ++index) {
            for (const Retained<Reward>& reward : sale()->getReward(index)->getRewards()) {
                if (reward->getType() == RewardType::Coins) coins += reward->getCount();
            }
        }
        return coins;
    }

    // Matches on the reward's index because the window slides: with cells 29 to 34 on screen, cell
    // 31 is the third in the list. Returns null for a cell outside the window.
    static EndlessSaleCell* cellOf(const EndlessSaleBaseAlert* alert, int index) {
        for (EndlessSaleCell* cell : alert->getCells()) {
            if (cell->getEndlessSaleReward()->getIndex() == index) return cell;
        }
        return nullptr;
    }

    // The button's height comes from the look of the active edition, so the same call works for
    // both layouts. The point is built in the cell's own space, at half its width, and then turned
    // into world coordinates for the tap.
    static void tapButton(const EndlessSaleCell* cell) {
        const float buttonY = EndlessSaleAlert::findLook(sale()->getEndlessSaleID())->cell.buttonPositionY;
        player::tap(cell->toWorld({cell->width() / 2, units(buttonY)}));
        player::wait(1);
    }

    /// Takes the chain's current cell as a player does: free, by its button; paid, by buying it and closing the
    /// purchase. Then waits until the window has settled.
    static void takeCurrentCell(const EndlessSaleBaseAlert* alert) {
        EndlessSaleCell* cell = cellOf(alert, sale()->getIndex());
        // A fatal assertion leaves this helper only, not the test that called it. A caller that
        // loops needs its own check on the index to stop.
        ASSERT_NE(cell, nullptr) << "cell " << sale()->getIndex() << " is not on screen";
        // Read before the tap, while the cell still stands for the reward that is about to be
        // taken.
        const bool isPaid = !cell->getEndlessSaleReward()->isFree();
        tapButton(cell);
        if (isPaid) {
            player::wait(1);
            tap(gameText("Common.OK"));
        }
        player::wait(2);
    }
};

TEST_F(EndlessSaleTest, EachEditionHasItsDialogAndAnyOtherNone) {
    for (const Edition& edition : kEditions) {
        showBareScreen();
        start(edition);
        EndlessSaleBaseAlert* alert = open(EndlessSaleAlert::create());
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(std::ssize(alert->getCells()), edition.cellsOnScreen);
        EXPECT_EQ(alert->getCells().front()->getEndlessSaleReward()->getIndex(), 1);
    }
    // The type alone is not enough: with the id None there is no dialog to build, though
    // ThreeCells is a valid type.
    sale()->active(EndlessSaleType::ThreeCells, EndlessSaleID::None);
    EXPECT_EQ(EndlessSaleAlert::create(), nullptr);
}

TEST_F(EndlessSaleTest, TheSixCellsSnakeDownTheBoard) {
    start(kEditions[0]);
    const EndlessSaleBaseAlert* alert = open(EndlessSaleAlert::create());
    std::vector<Vec2> places;
    for (const EndlessSaleCell* cell : alert->getCells()) places.push_back(cell->getPosition());
    // Left to right on the top row, back on the middle one, and on again at the bottom.
    EXPECT_LT(places[0].x, places[1].x);
    EXPECT_GT(places[2].x, places[3].x);
    EXPECT_LT(places[4].x, places[5].x);
    // At each turn the chain drops straight down, so cells 2 and 3 share a column, and so do cells
    // 4 and 5.
    EXPECT_FLOAT_EQ(places[1].x, places[2].x);
    EXPECT_FLOAT_EQ(places[3].x, places[4].x);
    // Heights grow upwards, so the cell before a turn has the greater y.
    EXPECT_GT(places[1].y, places[2].y);
    EXPECT_GT(places[3].y, places[4].y);
}

TEST_F(EndlessSaleTest, EveryChainIsPlayedToItsEndInOneOpeningAndEachCellPaysOnce) {
    setCoins(0);
    for (const Edition& edition : kEditions) {
        showBareScreen();
        // The spring edition runs in the days it was made for.
        if (edition.id == EndlessSaleID::ThreeCellsMay) {
            // Shifts by the distance from the present to noon on 10 May 2025, so the clock lands
            // there whatever day the test runs. It comes before the start, so the sale is
            // activated under the shifted clock.
            engine::Clock::shiftWall(*VTDate::create(2025, 5, 10, 12, 0, 0) - VTDate());
        }
        start(edition);
        // Coins pile up from one edition to the next, so the expected total begins from the
        // present balance and adds the whole chain, worked out before the first claim.
        const int coins = user()->getCoinCount() + coinsOfCells(1, sale()->getMaxIndex());
        const Retained<EndlessSaleBaseAlert> alert = open(EndlessSaleAlert::create());
        while (sale()->getIndex() <= sale()->getMaxIndex()) {
            const int index = sale()->getIndex();
            takeCurrentCell(alert);
            // Stops the test when a cell isn't taken; without it a stuck index would keep the loop
            // running for ever.
            ASSERT_EQ(sale()->getIndex(), index + 1) << "cell " << index;
        }
        EXPECT_TRUE(screen_->hasAlert());
        EXPECT_EQ(user()->getCoinCount(), coins);
        EXPECT_EQ(lastPayScene(), edition.scene);
        // The window keeps the last cells, all of them claimed.
        for (const EndlessSaleCell* cell : alert->getCells()) EXPECT_TRUE(cell->getEndlessSaleReward()->isClaimed());
    }
    relaunch();
    EXPECT_FALSE(sale()->isActive());
}

TEST_F(EndlessSaleTest, ACellBoughtWhereTheWindowNoLongerSlidesIsClaimedWhenItsPurchaseCloses) {
    start(kEditions[0]);
    // The window of six shows the chain's last cells from cell 29 on; cell 31 is sold.
    while (sale()->getIndex() < 29) sale()->claimReward();
    // Read after the 28 claims above, so that whatever they paid is already in the baseline.
    const int coins = user()->getCoinCount();
    const EndlessSaleBaseAlert* alert = open(EndlessSaleAlert::create());
    // Takes cells 29, 30 and 31 in turn, which leaves the index at 32 while the window still
    // begins at 29.
    for (int taken = 0; taken < 3; ++taken) takeCurrentCell(alert);

    EXPECT_EQ(alert->getCells().front()->getEndlessSaleReward()->getIndex(), 29);
    EXPECT_TRUE(cellOf(alert, 31)->getEndlessSaleReward()->isClaimed());
    EXPECT_EQ(sale()->getIndex(), 32);
    EXPECT_EQ(user()->getCoinCount(), coins + coinsOfCells(29, 31));
}

TEST_F(EndlessSaleTest, LockedCellsSayHowTheyOpenAndBoughtCellsSellNoMore) {
    start(kEditions[1]);
    const EndlessSaleBaseAlert* alert = open(EndlessSaleAlert::create());
    // Cell 1 is the current one, so 2 and 3 are both locked. The first tap must bring up the tip,
    // and after the second the index still stands at 1 with no pay scene recorded.
    tapButton(cellOf(alert, 2));
    EXPECT_NE(player::find(gameText("EndlessSale.unlockTip")), nullptr);
    tapButton(cellOf(alert, 3));
    EXPECT_EQ(sale()->getIndex(), 1);
    EXPECT_EQ(lastPayScene(), TAPayScene::None);
}

TEST_F(EndlessSaleTest, APurchaseMadeWhileTheDialogWasAwayIsClaimedWhenItOpens) {
    start(kEditions[1]);
    // Claims cell 1 so that cell 2, a paid one, becomes current; its product is then left pending.
    // Opening the dialog must pick that up without a tap on the cell, moving the index from 2 to
    // 3.
    sale()->claimReward();
    leavePending(sale()->getCurrentReward()->getProductID(), "paid");
    const int coins = user()->getCoinCount();
    open(EndlessSaleAlert::create());
    player::wait(1);
    tap(gameText("Common.OK"));
    player::wait(2);
    EXPECT_EQ(sale()->getIndex(), 3);
    EXPECT_EQ(user()->getCoinCount(), coins + coinsOfCells(2, 2));
}

TEST_F(EndlessSaleTest, AtZeroTheCountdownFinishesAndTheCellsStillWork) {
    start(kEditions[0]);
    const EndlessSaleBaseAlert* alert = open(EndlessSaleAlert::create());
    // One second past the remaining time, so the countdown has surely run out while the dialog is
    // open.
    skip(sale()->getRemainSeconds() + 1);
    player::wait(2);
    EXPECT_NE(player::find(gameText("Common.Finished")), nullptr);
    tapButton(cellOf(alert, 1));
    EXPECT_EQ(sale()->getIndex(), 2);
}

TEST_F(EndlessSaleTest, AKillAtAnyStepOfAClaimLeavesTheCellPaidAndTakenOrNeither) {
    start(kEditions[1]);
    // Puts the state before the claim on disk, so that a kill early in the claim has something
    // known to come back to.
    DataManager::saveUserData();
    player::wait(1);
    const int coins = user()->getCoinCount();
    // Captured by reference: the opening step sets it and the claiming step then reads it.
    const EndlessSaleBaseAlert* alert = nullptr;
    const int kills =
        killAtEachFileStep([&] { alert = open(EndlessSaleAlert::create()); }, [&] { takeCurrentCell(alert); },
                           [&] {
                               // The index decides which outcome is expected, and both the coins
                               // and the claimed mark must agree with it. An index of 2 demands
                               // the coins of cell 1, while any other demands the old balance.
                               const bool isTaken = sale()->getIndex() == 2;
                               EXPECT_EQ(user()->getCoinCount(), isTaken ? coins + coinsOfCells(1, 1) : coins);
                               EXPECT_EQ(sale()->getReward(1)->isClaimed(), isTaken);
                           });
    // With no kills the check above would never have been put to work, and the test would pass
    // without proving anything.
    EXPECT_GT(kills, 0) << "the claim saved nothing";
}

TEST_F(EndlessSaleTest, Looks) {
    for (const Edition& edition : kEditions) {
        // Named by id, since two editions share a type and their pictures would otherwise share a
        // name.
        const std::string name = "endless-sale-" + std::to_string(static_cast<int>(edition.id));
        shootAtEveryShape(name, [&] {
            start(edition);
            sale()->claimReward();
            open(EndlessSaleAlert::create());
        });
    }
}

}  // namespace
}  // namespace plumvale
