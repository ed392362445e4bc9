/*
 * Drives the life store dialog as a player would, tapping its coin and video buttons and scripting
 * purchases, then checks lives, coins and which dialogs remain open. Tests share a fixture that
 * opens the store with two lives, so each way of gaining lives has a known start. The promotion
 * strip is tested both inside the store and shown by itself. State such as level, coins and
 * running offers is set before the dialog opens, and waits let its animations and page turns pass
 * before anything is checked.
 */
#include "host/player/PictureInk.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "liveops/sales/PiggyBankData.h"
#include "liveops/sales/PlayOnOfferData.h"
#include "store/coins/CoinStoreAlert.h"
#include "store/lives/LifeStoreAlert.h"
#include "store/offers/LuckyCoupon.h"
#include "store/promotion/IAPPromotionLayer.h"
#include "support/StoreTest.h"
#include "ui/Widgets.h"
#include "ui/layout/IconGap.h"
#include "ui/pictures/Scale9SpriteExt.h"
#include "ui/video/CommonVideoItem.h"

namespace plumvale {
namespace {

class LifeStoreTest : public StoreTest {
protected:
    // Refilling first makes the count independent of what the test did before: five full lives
    // less three leaves two.
    LifeStoreAlert* openWithTwoLives() {
        user()->refillLife(false);
        user()->costLife(3, false);
        return open(LifeStoreAlert::create(TAPayScene::HubLives));
    }
    static IAPPromotionLayer* strip() { return player::find<IAPPromotionLayer>(); }
};

TEST_F(LifeStoreTest, ARefillCostsNineHundredCoins) {
    // One coin short of the price: the tap opens the coin store and must change neither coins nor
    // lives.
    setCoins(899);
    LifeStoreAlert* store = openWithTwoLives();
    tap("CommonCoinsItem");
    ASSERT_TRUE(player::find<CoinStoreAlert>());
    EXPECT_EQ(user()->getCoinCount(), 899);
    EXPECT_EQ(user()->getLifeCount(), 2);

    // Back closes only the coin store, so the same life store must answer again. With exactly 900
    // coins the refill leaves 0, and the button turns off once lives are full.
    player::pressBack();
    player::wait(1);
    ASSERT_TRUE(store->isEnabled());
    setCoins(900);
    tap("CommonCoinsItem");
    EXPECT_EQ(user()->getCoinCount(), 0);
    EXPECT_EQ(user()->getLifeCount(), 5);
    EXPECT_TRUE(player::find(gameText("LifeStore.tip_1")));
    EXPECT_FALSE(player::find<CommonCoinsItem>()->isEnabled());
}

TEST_F(LifeStoreTest, OnlyTheCoinStoreOnTopAnswersAPurchase) {
    setCoins(0);
    // Retained because the purchase closes the dialog, and its result is still read afterwards.
    const Retained<LifeStoreAlert> store = openWithTwoLives();
    tap("CommonCoinsItem");
    scriptPurchases(R"("cancelled")");
    buy(IAPProductID::Bundle1);
    // The life store, the coin store above it and the message about the cancelled purchase. A
    // second answer from the life store beneath would add a fourth.
    EXPECT_EQ(player::findAll<AlertBoard>().size(), 3u);
    tap(gameText("Common.OK"));
    tap("CoinStoreLayer/button_close.png");

    buy(IAPProductID::UnlimitedLives2HR);
    EXPECT_TRUE(store->isPurchaseSuccess());
    EXPECT_FALSE(screen_->hasAlert());
    EXPECT_TRUE(user()->isUnlimitedLife());
}

TEST_F(LifeStoreTest, AVideoGivesALife) {
    reachLevel(30);
    openWithTwoLives();
    player::wait(3);
    tap("CommonVideoItem");
    // Polls for the reward layer rather than counting on a fixed length for the video.
    ASSERT_TRUE(player::waitUntil([] { return player::find("ClaimRewardsLayer"); }));
    EXPECT_EQ(user()->getLifeCount(), 3);
}

/// The video's word, at the smallest size that reads where it must shrink, keeps inside its button, the gap off its
/// right end that a text keeps from an icon.
TEST_F(LifeStoreTest, TheVideosWordKeepsInsideItsButtonInEveryLanguage) {
    reachLevel(30);
    inEveryLanguageAndWindow([this] {
        LifeStoreAlert* store = openWithTwoLives();
        player::wait(3);
        const auto* video = player::find<CommonVideoItem>();
        ASSERT_TRUE(video);
        const Node* plate = nullptr;
        const Label* word = nullptr;
        // Hidden labels are passed over, so the word measured is the one the player sees.
        for (const Node* child : video->ownChildren()) {
            if (dynamic_cast<const Scale9SpriteExt*>(child)) plate = child;
            if (const auto* text = dynamic_cast<const Label*>(child); text && text->isVisible()) word = text;
        }
        ASSERT_TRUE(plate && word);
        const std::optional<Rect> plateInk = player::InkReader(*plate).bounds();
        ASSERT_TRUE(plateInk);
        // Subtracting two converted points cancels the button's position and leaves the gap at its
        // scale on screen, comparable with the ink's world coordinates.
        const float gap = video->toWorld({units(kIconGap), 0}).x - video->toWorld({0, 0}).x;
        const float end = plateInk->right() - gap;
        for (const Label::GlyphInk& glyph : word->glyphInks())
            EXPECT_LE(word->toWorldTransform().applyToRect(glyph.box).right(), end) << word->getString();
        // The body runs again for the next language or window, so this store must be gone before
        // another opens.
        store->dismiss(false);
        player::wait(0.5);
    });
}

TEST_F(LifeStoreTest, TheHeartShowsUnlimitedLivesUntilTheyEnd) {
    user()->addUnlimitedLife(1, false);
    open(LifeStoreAlert::create(TAPayScene::HubLives));
    EXPECT_TRUE(player::find("LifeStoreAlert/icon_unlimitedLives.png"));
    EXPECT_FALSE(player::find<CommonCoinsItem>()->isEnabled());
    // One minute of unlimited lives was added, so sixty seconds use it up; the wait then lets the
    // open dialog notice.
    skip(60);
    player::wait(2);
    EXPECT_FALSE(player::find("LifeStoreAlert/icon_unlimitedLives.png"));
}

TEST_F(LifeStoreTest, TheStripTurnsItsPagesAndSellsThem) {
    PiggyBankData* bank = fillPiggyBank();
    startSpecialOffer();
    openWithTwoLives();
    ASSERT_EQ(strip()->getPageCount(), 2);
    // Pages count from 0, so after one turn the second page has index 1.
    player::wait(6);
    EXPECT_EQ(strip()->getCurrentPage(), 1);
    shoot("life-store-piggy");

    scriptPurchases(R"("cancelled")");
    buy(IAPProductID::PiggyBank1);
    EXPECT_EQ(lastPayScene(), TAPayScene::LifeStorePiggyBank);

    // Marks the bank as bought directly on its data, then rebuilds the strip. Two pages become
    // one, so the current index must fall from 1 back to 0.
    bank->didPurchaseSuccess(bank->getIAPProductID());
    strip()->createPageLayer();
    EXPECT_EQ(strip()->getPageCount(), 1);
    EXPECT_EQ(strip()->getCurrentPage(), 0);
}

TEST_F(LifeStoreTest, Looks) {
    reachLevel(60);
    startSpecialOffer();
    shootAtEveryShape("life-store", [this] { openWithTwoLives(); });

    setWindow({720, 1280});
    // The offer is activated before the strip is created, which then counts it beside the special
    // offer.
    user()->getPurchaseData()->getPlayOnOfferData()->checkActive();
    show(IAPPromotionLayer::create(AlertType::PlayOn, nullptr, 1, {}))->setEnabled(true);
    EXPECT_EQ(strip()->getPageCount(), 2);
    shoot("strip-play-on");
    player::wait(6);
    shoot("strip-special-offer");
}

}  // namespace
}  // namespace plumvale
