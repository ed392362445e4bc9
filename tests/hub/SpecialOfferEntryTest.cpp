/*
 * Follows the special offer on the hub: its button with the day's countdown, its daily reminder in
 * the popup chain, and its purchase from either of them or elsewhere. The tests start an offer in
 * the purchase data, build the hub and read the button, the chain and the coins. A second entry,
 * the coupon's, stands below the offer's button to show that the column closes up when the offer
 * leaves.
 */
#include "app/user/PurchaseData.h"
#include "engine/graphics/SpriteFrame.h"
#include "host/player/PictureInk.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "hub/buttons/SaleMenuItems.h"
#include "hub/entries/HubEntries.h"
#include "store/offers/SpecialOffer.h"
#include "store/offers/SpecialOfferAlert.h"
#include "store/results/PurchaseSuccessLayer.h"
#include "support/HubTest.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"
#include "ui/pictures/SpriteExt.h"

namespace plumvale {
namespace {

class SpecialOfferEntryTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        HubEntry::add(makeSpecialOfferEntry);
        addEntry({.slot = HubButtonSlot::LuckyCoupon});
    }

    // Looks the button up on the present hub each time, so the result changes when showHub builds
    // another. Null when the offer has no button.
    SpecialOfferMenuItem* button() const {
        return dynamic_cast<SpecialOfferMenuItem*>(hub_->getMenuItem(HubButtonSlot::SpecialOffer));
    }
    void showHubFrom(LayerType from) {
        showHub(from, [](TestHub& hub) { hub.order = {PopupCheck::SpecialOffer}; });
    }
};

TEST_F(SpecialOfferEntryTest, TheButtonCountsTheDayDownAndThenLeaves) {
    showHub();
    EXPECT_EQ(button(), nullptr);

    startSpecialOffer();
    showHub();
    ASSERT_NE(button(), nullptr);
    EXPECT_EQ(button()->getSaleTimeLabel()->getString(), "24:00:00");
    shoot("hub-special-offer-button");

    // Leaves 3600 seconds. The second waited next takes the countdown under an hour, where it
    // drops the hours and begins with 59.
    skip(kSecondsPerDay - 3600);
    player::wait(1);
    EXPECT_TRUE(button()->getSaleTimeLabel()->getString().starts_with("59:"));
    skip(3600);
    player::wait(1.5);
    EXPECT_EQ(button()->getSaleTimeLabel()->getString(), "00:00");
    // The hidden button keeps its index in the column, so the coupon is still at 1 while it stands
    // in place 0.
    EXPECT_FALSE(button()->isVisible());
    // The coupon's button below moves up into its place.
    EXPECT_EQ(hub_->getMenuItems(DirectionType::Right)[1]->getPosition(),
              hub_->getMenuItemPosition(0, DirectionType::Right));
}

/// The button's countdown, white, stands on a pill as the other buttons' do, not on the map's clouds.
TEST_F(SpecialOfferEntryTest, TheButtonsCountdownStandsOnAPill) {
    startSpecialOffer();
    showHub();
    ASSERT_NE(button(), nullptr);
    const Node* pill = player::find("MainMenuLayer/SpecialOffer/timeBg.png");
    ASSERT_NE(pill, nullptr);
    const std::optional<Rect> face = player::InkReader(*pill).bounds();
    ASSERT_TRUE(face);
    const Rect countdown = button()->getSaleTimeLabel()->getWorldBox();
    // Both boxes are upright, so having two opposite corners inside means that the whole countdown
    // is inside.
    EXPECT_TRUE(face->contains(countdown.origin) && face->contains({countdown.right(), countdown.top()}));
}

TEST_F(SpecialOfferEntryTest, ItsReminderComesOnceADayFromLevelTen) {
    struct Case {
        int level;
        LayerType from;
        TAPayScene scene;
    };
    // Level 9 is one short of the reminder, and None stands for no dialog. At level 10 the
    // recorded pay scene depends on whether the hub opens at launch or after a level.
    for (const Case& c :
         {Case{9, LayerType::None, TAPayScene::None}, Case{10, LayerType::None, TAPayScene::SpecialOfferAtLaunch},
          Case{10, LayerType::LevelScene, TAPayScene::SpecialOfferPopup}}) {
        // A new day, with a new offer.
        skip(kSecondsPerDay);
        reachLevel(c.level);
        startSpecialOffer();
        setCoins(0);
        showHubFrom(c.from);
        if (c.scene == TAPayScene::None) {
            EXPECT_TRUE(chainFinished()) << c.level;
            continue;
        }
        ASSERT_TRUE(dynamic_cast<SpecialOfferAlert*>(waitForAlert()));
        // A player who has paid is offered a dearer bundle.
        buy(runningSpecialOffer());
        EXPECT_EQ(lastPayScene(), c.scene);
        ASSERT_TRUE(player::waitUntil([] { return player::find<PurchaseSuccessLayer>(); }, 5));
        // Read before Claim is tapped: the purchase has already paid, and the tap must not pay
        // again.
        const int credited = user()->getCoinCount();
        EXPECT_GT(credited, 0);
        EXPECT_FALSE(button()->isVisible());
        tap(gameText("Common.Claim"));
        EXPECT_TRUE(player::waitUntil([this] { return chainFinished(); }, 5));
        EXPECT_EQ(user()->getCoinCount(), credited);
    }
}

TEST_F(SpecialOfferEntryTest, TheButtonSellsTheOfferOfTheDay) {
    reachLevel(10);
    startSpecialOffer();
    // Counts today's reminder as given, so the chain ends without a dialog and the one below comes
    // from the button.
    user()->getPurchaseData()->didReminderSpecialOffer();
    showHubFrom(LayerType::LevelScene);
    ASSERT_TRUE(chainFinished());
    player::tap(*button());
    ASSERT_TRUE(dynamic_cast<SpecialOfferAlert*>(waitForAlert()));
    shoot("hub-special-offer");
    buy(IAPProductID::SpecialOffer1);
    EXPECT_EQ(lastPayScene(), TAPayScene::SpecialOfferButton);
    EXPECT_FALSE(button()->isVisible());
}

TEST_F(SpecialOfferEntryTest, AnOfferBoughtInTheCoinStoreTakesItsButtonToo) {
    startSpecialOffer();
    showHub();
    // Changes the data alone, with no dialog on the hub. The button has to find out by itself
    // within the wait.
    user()->getPurchaseData()->didPurchaseSpecialOffer();
    player::wait(1.5);
    EXPECT_FALSE(button()->isVisible());
}

TEST_F(SpecialOfferEntryTest, ClosingItLeavesTheButtonAndRestartsTheChain) {
    reachLevel(10);
    startSpecialOffer();
    showHubFrom(LayerType::None);
    closeAlert();
    EXPECT_TRUE(chainFinished());
    EXPECT_TRUE(button()->isVisible());
    // The same day and the same offer: the reminder is used up, so the chain runs out at once.
    showHubFrom(LayerType::None);
    EXPECT_TRUE(chainFinished()) << "once a day";
}

TEST_F(SpecialOfferEntryTest, TheSaleSignTakesALanguagesOwnAfterAChange) {
    startSpecialOffer();
    const auto signOf = [this] { return button()->getSaleSprite()->getFrame()->name(); };
    setLanguage(VTLanguageType::Indonesian);
    showHub();
    EXPECT_EQ(signOf(), "MainMenuLayer/SpecialOffer/sale-En.png");
    // Setting the same language again still counts as a change. The sign is built with the English
    // picture and takes the Indonesian one only now; French has none of its own and goes back to
    // English.
    setLanguage(VTLanguageType::Indonesian);
    EXPECT_EQ(signOf(), "MainMenuLayer/SpecialOffer/sale-Id.png");
    setLanguage(VTLanguageType::French);
    EXPECT_EQ(signOf(), "MainMenuLayer/SpecialOffer/sale-En.png");
}

}  // namespace
}  // namespace plumvale
