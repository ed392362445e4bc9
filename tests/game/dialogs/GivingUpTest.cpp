/*
 * Plays through the two dialogs in which a player gives up a level or pays to go on, and checks
 * what they report back. The fixture opens each dialog with callbacks that write a line into a
 * shared log, and the tests press buttons as a player would, then compare the whole log, so order
 * and repeats count as much as content. Races, streaks, adverts, coins and purchases are set up
 * before a dialog opens. The last test only takes pictures.
 */
#include "app/user/AdData.h"
#include "app/user/PurchaseData.h"
#include "app/user/VideoAdData.h"
#include "engine/text/Label.h"
#include "game/dialogs/LevelDialogTest.h"
#include "game/dialogs/leave/QuitLevelAlert.h"
#include "game/dialogs/playon/PlayOnAlert.h"
#include "liveops/modes/DreamlandData.h"
#include "liveops/race/RaceChallenge.h"
#include "liveops/sales/PiggyBankData.h"
#include "platform/analytics/TAEventPay.h"
#include "platform/purchases/IAPManager.h"
#include "store/Purchase.h"
#include "store/piggy/PiggyBankOpenAlert.h"
#include "store/promotion/IAPPromotionLayer.h"
#include "ui/rewards/RewardNode.h"

namespace plumvale {
namespace {

using Log = std::vector<std::string>;

/// The quit and play-on dialogs; what they tell the scene ends up in `log_`.
class GivingUpTest : public LevelDialogTest {
protected:
    // Both callbacks write to the log, so a test can tell going on from quitting by one word.
    void openQuit(Level* level) {
        auto* dialog = open(QuitLevelAlert::createWithLevel(level));
        dialog->continueCallback = [this] { log_.push_back("continue"); };
        dialog->quitCallback = [this] { log_.push_back("quit"); };
    }

    // The defaults give the first offer without videos; a higher index stands for a later offer in
    // the same level.
    void openPlayOn(Level* level, int index = 1, PlayOnVideoType video = PlayOnVideoType::None) {
        auto* dialog = open(PlayOnAlert::createWithLevel(level, index, video));
        // Builds one callback for two ways of playing on that report the same values. The way is
        // captured as a pointer, which holds because string literals are passed. A single video
        // gives "video: 3 moves, special 0".
        const auto note = [this](const char* way) {
            return [this, way](int moves, ExtraBoosterType special) {
                log_.push_back(util::Format("{0}: {1} moves, special {2}", way, moves, toInt(special)));
            };
        };
        dialog->quitCallback = [this] { log_.push_back("quit"); };
        dialog->videoPlayOnCallback = note("video");
        dialog->iapPlayOnCallback = note("purchase");
        dialog->boosterPlayOnCallback = [this](int moves) {
            log_.push_back(util::Format("booster: {0} moves", moves));
        };
        // The coins come first in the line although they are the second argument. The specials are
        // kept apart in specials_, where a test can compare them as a whole.
        dialog->coinsPlayOnCallback = [this](int moves, int coins, const PlayOnAlert::ExtraBoosters& specials) {
            log_.push_back(util::Format("{0} coins: {1} moves", coins, moves));
            specials_ = specials;
        };
    }

    Level* levelInARaceWithAStreak() {
        LevelExtras::shared().raceQuitNode = [] { return namedPanel("race warning"); };
        reachLevel(kRaceUnlockLevel + 1);
        fetchServerTime();
        user()->getRaceChallenge()->checkActive();
        user()->getRaceChallenge()->joinNextRace();
        winInARow(2);
        return makeLevel(kRaceUnlockLevel + 1);
    }

    /// Presses the button until the dialog has gone, and notes the warnings that were up after each press.
    void insist(std::string_view button) {
        // Five presses at most, so a dialog that never closes fails the comparison of the log
        // instead of hanging the test.
        for (int press = 0; press < 5 && screen_->hasAlert(); ++press) {
            tap(button);
            for (const char* warning :
                 {"race warning", "WinStreakQuitNode", "challenge warning", "dream-ladder warning"}) {
                // A warning still up after the next press is noted again, so an exact log also
                // shows that it stayed for one press only. The callbacks run during the tap and
                // are therefore logged ahead of warnings found after it.
                if (sees(warning)) log_.push_back(warning);
            }
        }
    }

    // Grows through the whole test unless a test empties it, so later comparisons include the
    // earlier lines.
    Log log_;
    // Holds what the latest purchase with coins brought, and is empty if it brought no specials.
    PlayOnAlert::ExtraBoosters specials_;
};

// The image's name, by which the close button is both tapped and looked for.
constexpr const char* kCloseButton = "Common/button_close_1.png";

TEST_F(GivingUpTest, BothDialogsWarnOfTheRaceAndTheStreakOnceEach) {
    Level* level = levelInARaceWithAStreak();
    const Log expected{"race warning", "WinStreakQuitNode", "quit"};
    openQuit(level);
    insist(gameText("Common.Quit"));
    // Takes the log and leaves it empty, so that the play-on dialog is held to the same three
    // lines from a fresh start. Having warned in one dialog does not silence the other.
    EXPECT_EQ(std::exchange(log_, {}), expected);

    openPlayOn(level);
    insist(kCloseButton);
    EXPECT_EQ(log_, expected);
}

// Uses single taps instead of insist, so a dialog that asked again would leave its line out of the
// log. Back in the quit dialog counts as going on, which is the first entry.
TEST_F(GivingUpTest, WithNothingAtStakeOnePressIsEnough) {
    openQuit(makeLevel(5));
    player::pressBack();
    player::wait(1);
    openQuit(makeLevel(5));
    tap(gameText("Common.Quit"));
    openPlayOn(makeLevel(5));
    tap(kCloseButton);
    EXPECT_EQ(log_, (Log{"continue", "quit", "quit"}));
}

TEST_F(GivingUpTest, WhileUnlimitedLivesRunTheQuitDialogSaysForHowLongAndThenThatALifeIsLost) {
    const auto unlimitedTip = [] {
        // The time follows a fixed text and a space, so the label is found by that beginning. The
        // whole string is returned, which makes any change of the time visible; an empty string
        // means that there is no such label.
        for (const Label* label : player::findAll<Label>()) {
            if (label->getString().starts_with(gameText("LifeStore.tip_3") + " ")) return label->getString();
        }
        return std::string();
    };
    user()->addUnlimitedLife(2, false);
    openQuit(makeLevel(5));
    const std::string first = unlimitedTip();
    EXPECT_NE(first, "");
    EXPECT_FALSE(sees(gameText("QuitLevel.tip")));
    player::wait(30);
    EXPECT_NE(unlimitedTip(), first) << "it counts down";
    // The waits come to 30 + 91 = 121 seconds, just past the two minutes of unlimited lives
    // granted above.
    player::wait(91);
    EXPECT_EQ(unlimitedTip(), "");
    EXPECT_TRUE(sees(gameText("QuitLevel.tip"))) << "once they have run out";
}

TEST_F(GivingUpTest, AChallengeLevelRisksOnlyItsChallenge) {
    // Called for the race and the streak that it sets up; its level is not used. Neither warning
    // may appear in the log below.
    levelInARaceWithAStreak();
    LevelExtras::shared().challengeQuitNode = [](int) { return namedPanel("challenge warning"); };
    Level* level = makeLevel(2, LevelDifficulty::Normal, LevelType::Challenge);
    openQuit(level);
    insist(gameText("Common.Quit"));
    openPlayOn(level);
    insist(kCloseButton);
    // The first "quit" is from the quit dialog, which closes without a warning of its own. Only
    // the play-on dialog puts the challenge's warning before its "quit".
    EXPECT_EQ(log_, (Log{"quit", "challenge warning", "quit"}));
}

TEST_F(GivingUpTest, ADreamLadderLevelShowsThePotItWouldLoseAndWarnsOfItOnce) {
    openQuit(makeLevel(3, LevelDifficulty::Normal, LevelType::DreamLadder));
    // With an empty pot the dialog shows the level's goals; once rewards are in it, they take the
    // goals' place.
    EXPECT_TRUE(sees("GoalNode"));
    EXPECT_FALSE(sees(gameText("DreamlandRetry.info")));
    player::pressBack();
    player::wait(1);

    DreamlandData* ladder = user()->getDreamlandData();
    ladder->addReward(Reward::create(RewardType::Coins, 300));
    ladder->addReward(Reward::create(RewardType::Booster1, 2));
    openQuit(makeLevel(3, LevelDifficulty::Normal, LevelType::DreamLadder));
    EXPECT_FALSE(sees("GoalNode"));
    // One node for each of the two rewards added, whatever their amounts.
    EXPECT_EQ(player::findAll<RewardNode>().size(), 2);
    EXPECT_TRUE(sees(gameText("DreamlandRetry.info")));
    // One press is enough here, because the dialog itself already shows what would be lost.
    tap(gameText("Common.Quit"));
    EXPECT_EQ(log_, (Log{"continue", "quit"}));

    // Out of moves, the warning comes first, if there is a pot to lose.
    LevelExtras::shared().dreamlandQuitNode = [] { return namedPanel("dream-ladder warning"); };
    openPlayOn(makeLevel(3, LevelDifficulty::Normal, LevelType::DreamLadder));
    insist(kCloseButton);
    // The log was not emptied, so the first two entries are from the quit dialogs above.
    EXPECT_EQ(log_, (Log{"continue", "quit", "dream-ladder warning", "quit"}));
}

TEST_F(GivingUpTest, CoinsBuyMovesAndLaterOffersCostMore) {
    setCoins(1000);
    openPlayOn(makeLevel(30));
    // The button is found by its price. 1000 - 900 leaves the 100 checked next, and the first
    // offer brings moves but no specials.
    tap("900");
    EXPECT_EQ(user()->getCoinCount(), 100);
    EXPECT_TRUE(specials_.empty());

    // The 100 coins left over would not pay for the later offer.
    setCoins(3000);
    // The seventh offer costs 2900 and still gives five moves; the difference lies in the bomb and
    // the rainbow that come with it.
    openPlayOn(makeLevel(30), 7, PlayOnVideoType::Chain);
    tap("2900");
    EXPECT_EQ(log_, (Log{"900 coins: 5 moves", "2900 coins: 5 moves"}));
    EXPECT_EQ(specials_, (PlayOnAlert::ExtraBoosters{{ExtraBoosterType::Bomb, 1}, {ExtraBoosterType::Rainbow, 1}}));
    EXPECT_FALSE(screen_->hasAlert());
}

TEST_F(GivingUpTest, TooFewCoinsOpenTheStoreAndAreKept) {
    // One coin short of the price of 900, the closest case that must be refused.
    setCoins(899);
    openPlayOn(makeLevel(30));
    tap("900");
    ASSERT_TRUE(sees("CoinStoreAlert"));
    player::pressBack();
    player::wait(1);
    // Back closes only the store. The offer is still open under it, with nothing spent and nothing
    // reported.
    EXPECT_TRUE(sees("PlayOnAlert"));
    EXPECT_EQ(user()->getCoinCount(), 899);
    EXPECT_TRUE(log_.empty());
}

TEST_F(GivingUpTest, TheAddMoveBoosterPaysForTheFirstOffer) {
    user()->addBooster(BoosterType::PlayOnMoves, 2, false);
    openPlayOn(makeLevel(30));
    // With the booster in stock the first offer is labelled as free instead of showing a price.
    // One of the two boosters is used up.
    tap(gameText("Common.Free"));
    EXPECT_EQ(log_, Log{"booster: 5 moves"});
    EXPECT_EQ(stockOf(BoosterType::PlayOnMoves), 1);
}

TEST_F(GivingUpTest, ASingleVideoPlaysOnAtOnce) {
    // The script makes the first video fail and the second complete. The failed one must leave the
    // dialog open, the log empty and the watch count untouched, hence a count of 1 after two
    // tries.
    startAdverts(R"(["failed", "completed"])");
    openPlayOn(makeLevel(30), 1, PlayOnVideoType::Single);
    watch("VideoMenuItem");
    EXPECT_TRUE(log_.empty());
    watch("VideoMenuItem");
    EXPECT_EQ(log_, Log{"video: 3 moves, special 0"});
    EXPECT_EQ(user()->getAdData()->getVideoAdData(VideoAdType::Moves)->getWatchCount(), 1);
}

TEST_F(GivingUpTest, TheVideoChainAddsUpAndCannotBeClosed) {
    startAdverts();
    // Each round opens a new dialog and stops after one, two or three videos. The totals are 3
    // moves, then 5, then 5 with a special on top.
    for (const int videos : {1, 2, 3}) {
        openPlayOn(makeLevel(30), 1, PlayOnVideoType::Chain);
        for (int i = 0; i < videos; ++i) watch("VideoMenuItem");
        shoot(util::Format("play-on-chain-{0}", videos));
        // Back must do nothing: if it closed the dialog, the tap on the play-on button below would
        // find nothing to press.
        player::pressBack();
        EXPECT_FALSE(sees(kCloseButton));
        // The third video is the last, so its button has to be gone by then.
        EXPECT_EQ(sees("VideoMenuItem"), videos < 3);
        tap(gameText("Common.PlayOn"));
    }
    EXPECT_EQ(log_, (Log{"video: 3 moves, special 0", "video: 5 moves, special 0", "video: 5 moves, special 5"}));
    // Six videos were watched in all, 1 + 2 + 3, but the count goes up once for each of the three
    // chains.
    EXPECT_EQ(user()->getAdData()->getVideoAdData(VideoAdType::PlayOn)->getWatchCount(), 3);
}

TEST_F(GivingUpTest, BuyingTheOfferAddsItsMovesToThoseOfTheVideos) {
    reachLevel(30);
    startAdverts();
    openPlayOn(makeLevel(30), 1, PlayOnVideoType::Chain);
    watch("VideoMenuItem");

    tap("CommonIAPItem");
    player::wait(4);
    ASSERT_TRUE(sees("PurchaseSuccessLayer"));
    // The purchase has gone through, but the dialog reports it only after the reward is claimed.
    EXPECT_TRUE(log_.empty());
    tap(gameText("Common.Claim"));
    player::wait(3);
    // One video is worth 3 moves and the offer 5, which makes 8 in a single report.
    EXPECT_EQ(log_, Log{"purchase: 8 moves, special 0"});
    EXPECT_FALSE(screen_->hasAlert());
}

TEST_F(GivingUpTest, TheSpecialOfferBoughtUnderTheOfferPlaysOnWithFiveMoves) {
    reachLevel(30);
    // Required before the dialog opens, since the strip can show the offer only if there is one.
    ASSERT_TRUE(user()->getPurchaseData()->checkNewSpecialOffer());
    openPlayOn(makeLevel(30));
    const auto* strip = player::find<IAPPromotionLayer>();
    // The special offer is on the last page of a strip that turns by itself, so the test waits for
    // that page before tapping the price, and a little longer for it to come to rest.
    ASSERT_TRUE(player::waitUntil([strip] { return strip->getCurrentPage() == strip->getPageCount() - 1; }, 12));
    player::wait(1);

    tap(priceOf(findProduct(user()->getPurchaseData()->getSpecialOfferProductID())));
    player::wait(4);
    // Tells this purchase apart from others by the place where it was made.
    EXPECT_EQ(IAPManager::sharedInstance()->getEventPay()->payScene, TAPayScene::PlayOnSpecialOffer);
    ASSERT_TRUE(sees("PurchaseSuccessLayer"));
    tap(gameText("Common.Claim"));
    player::wait(3);
    EXPECT_EQ(log_, Log{"purchase: 5 moves, special 0"});
    EXPECT_FALSE(screen_->hasAlert());
}

TEST_F(GivingUpTest, AFullPiggyBankBoughtUnderTheOfferIsBrokenOpenAndTheOfferStays) {
    reachLevel(kPiggyBankUnlockLevel + 1);
    PiggyBankData* bank = user()->getPiggyBankData();
    bank->checkActive();
    const int saved = bank->getMaxCoins();
    // Filled to the brim, so the bank pays out exactly its maximum.
    bank->addCoins(saved);
    // Starting from no coins lets the final count be compared with the bank's contents directly.
    setCoins(0);
    openPlayOn(makeLevel(30));
    const auto* strip = player::find<IAPPromotionLayer>();
    ASSERT_TRUE(strip);
    // Noted before the purchase, because the bank's page disappears from the strip once it is
    // bought.
    const int pages = strip->getPageCount();
    ASSERT_TRUE(player::waitUntil([strip] { return strip->getCurrentPage() == strip->getPageCount() - 1; }, 12));
    player::wait(1);
    shoot("play-on-piggy");

    tap(priceOf(bank->getIAPProduct()));
    ASSERT_TRUE(player::waitUntil([] { return player::find<PiggyBankOpenAlert>(); }));
    EXPECT_EQ(IAPManager::sharedInstance()->getEventPay()->payScene, TAPayScene::PlayOnPiggyBank);
    EXPECT_EQ(strip->getPageCount(), pages - 1);
    player::wait(3);
    // A tap in the middle of the screen moves the opening of the bank along to where the reward
    // can be claimed.
    player::tap(View::center());
    player::wait(3);
    tap(gameText("Common.Claim"));
    player::wait(2);

    EXPECT_EQ(user()->getCoinCount(), saved);
    EXPECT_TRUE(sees("PlayOnAlert"));
    // The coins are the player's, but no way of playing on was taken, so no callback may have run.
    EXPECT_TRUE(log_.empty());
}

// State builds up from picture to picture, so the order matters. The rewards are added just before
// the picture that shows the pot, and the booster only after the pictures of videos and specials,
// since it changes how the first offer is paid for.
TEST_F(GivingUpTest, Looks) {
    reachLevel(30);
    startAdverts();
    winInARow(2);
    Level* hard = makeLevel(30, LevelDifficulty::Hard);
    shootAtEveryShape("quit", [&] { openQuit(hard); });
    // The one press on Quit brings up the streak's warning, which exists thanks to the two wins
    // above.
    shootAtEveryShape("quit-streak", [this] {
        openQuit(makeLevel(30));
        tap(gameText("Common.Quit"));
    });
    LevelExtras::shared().challengeProgress = [](int, bool) { return namedPanel("challenge progress"); };
    shootAtEveryShape("quit-challenge",
                      [this] { openQuit(makeLevel(5, LevelDifficulty::Hard, LevelType::Challenge)); });
    user()->getDreamlandData()->addReward(Reward::create(RewardType::Coins, 300));
    user()->getDreamlandData()->addReward(Reward::create(RewardType::Booster1, 2));
    user()->getDreamlandData()->addReward(Reward::create(RewardType::UnlimitedLives, 30));
    shootAtEveryShape("quit-dream-ladder",
                      [this] { openQuit(makeLevel(3, LevelDifficulty::Normal, LevelType::DreamLadder)); });
    shootAtEveryShape("play-on-videos", [this] { openPlayOn(makeLevel(30), 1, PlayOnVideoType::Chain); });
    shootAtEveryShape("play-on-specials", [&] { openPlayOn(hard, 3); });
    user()->addBooster(BoosterType::PlayOnMoves, 1, false);
    shootAtEveryShape("play-on-booster", [this] { openPlayOn(makeLevel(30, LevelDifficulty::Hard)); });
    // Back does here what Quit does for the quit dialog: the first press shows the warning and
    // leaves the dialog open for the picture.
    shootAtEveryShape("play-on-streak", [this] {
        openPlayOn(makeLevel(30, LevelDifficulty::SuperHard));
        player::pressBack();
        player::wait(1);
    });
}

}  // namespace
}  // namespace plumvale
