/*
 * Checks the holiday sales, each opened by its id, for what their cards say, how they sell and how
 * their texts fit. The sales fall into two lists by how a purchase ends: one kind stays open and
 * shows the goods, the other sells a bundle and closes. The tests find labels and buttons across
 * the whole screen and then keep those that hang below a given card. The layout tests reopen the
 * sales in every language and window, as a word that fits in one may not fit in another.
 */
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "store/Purchase.h"
#include "store/sales/HolidayRewardItem.h"
#include "store/sales/HolidaySaleAlert.h"
#include "store/sales/SamePriceSaleAlert.h"
#include "support/StoreTest.h"
#include "ui/Widgets.h"
#include "ui/layout/GridNode.h"
#include "ui/layout/InkBox.h"

namespace plumvale {
namespace {

using Status = SpecialSaleCell::Status;

// Sales that stay open after a purchase. The first two open as a SamePriceSaleAlert.
constexpr HolidaySaleID kOwnLooks[] = {
    HolidaySaleID::FourthOfJuly, HolidaySaleID::Valentine3, HolidaySaleID::Summer, HolidaySaleID::Spring,
    HolidaySaleID::MothersDay,   HolidaySaleID::Christmas2, HolidaySaleID::Easter2};

// Sales whose dialog is a SpecialSaleAlert_BuyAll, which closes once the bundle is bought. An id
// belongs in one list only, since the pictures of both are named by id alone.
constexpr HolidaySaleID kOwnBuyAllLooks[] = {
    HolidaySaleID::SaintPatrick,     HolidaySaleID::FathersDay,   HolidaySaleID::Cowboy,
    HolidaySaleID::FifthAnniversary, HolidaySaleID::Autumn,       HolidaySaleID::Halloween2,
    HolidaySaleID::BlackFriday,      HolidaySaleID::NewYear2,     HolidaySaleID::LunarNewYear,
    HolidaySaleID::Valentine2,       HolidaySaleID::SaintPatrick2};

class HolidayGiftSalesTest : public StoreTest {
protected:
    // Climbs from the node through its parents, so a label nested at any depth counts as on the
    // card, and so does the card itself. A null node is on nothing.
    static bool isOn(const Node* node, const Node* card) {
        for (; node; node = node->getParent()) {
            if (node == card) return true;
        }
        return false;
    }
    /// The texts of the labels on a card, but for its price.
    static std::vector<std::string> textsOn(const SpecialSaleCell* card) {
        std::vector<std::string> texts;
        for (const LabelExt* label : player::findAll<LabelExt>()) {
            // The price is recognised by its text, as the product gives it, so the result doesn't
            // depend on where the label sits.
            if (isOn(label, card) && label->getString() != priceOf(card->getProduct()))
                texts.push_back(label->getString());
        }
        return texts;
    }
    /// Taps the buy button of the first card, whose price the others may share.
    static void buyFirstCard(const SpecialSaleAlert_Base* sale) {
        for (CommonIAPItem* button : player::findAll<CommonIAPItem>()) {
            // Tells the buttons apart by the card they hang on, not by the price they show.
            if (isOn(button, sale->getCells()[0])) player::tap(*button);
        }
        player::wait(2);
    }
    // Starts the sale as well as opening it, so callers need only the id. The cast gives null for
    // a holiday dialog of another class.
    SpecialSaleAlert_Base* openSale(HolidaySaleID id) {
        startHolidaySale(id);
        return open(dynamic_cast<SpecialSaleAlert_Base*>(HolidaySaleAlert::create()));
    }
};

TEST_F(HolidayGiftSalesTest, SamePriceCardsPastTheFirstSayHowMuchMoreTheyHoldWhateverTheirDiscount) {
    for (HolidaySaleID id : {HolidaySaleID::FourthOfJuly, HolidaySaleID::Valentine3}) {
        showBareScreen();
        const SpecialSaleAlert_Base* sale = openSale(id);
        ASSERT_NE(dynamic_cast<const SamePriceSaleAlert*>(sale), nullptr);
        const auto& cards = sale->getCells();
        ASSERT_EQ(cards.size(), 3u);
        const std::string more = gameText("Common.More");
        // The first card is the measure for the others, so it carries nothing but its price.
        EXPECT_EQ(textsOn(cards[0]), std::vector<std::string>{});
        EXPECT_EQ(textsOn(cards[1]), (std::vector<std::string>{"100%", more}));
        EXPECT_EQ(textsOn(cards[2]), (std::vector<std::string>{"200%", more}));
        // Shows that the "100%" on the second card doesn't come from its discount, which is some
        // other number.
        EXPECT_NE(cards[1]->getDiscount(), 100);
    }
}

TEST_F(HolidayGiftSalesTest, EachSellsWithItsOwnPayScene) {
    for (HolidaySaleID id : kOwnLooks) {
        showBareScreen();
        const SpecialSaleAlert_Base* sale = openSale(id);
        ASSERT_NE(sale, nullptr) << static_cast<int>(id);
        EXPECT_EQ(sale->getCells()[0]->getStatus(), Status::Buy);
        buyFirstCard(sale);
        EXPECT_EQ(lastPayScene(), holidayPayScene(id)) << static_cast<int>(id);
        EXPECT_TRUE(screen_->hasAlert()) << "it stays open and shows the goods";
    }
}

TEST_F(HolidayGiftSalesTest, BuyAllSalesSellTheBundleWithTheirPaySceneAndClose) {
    for (HolidaySaleID id : kOwnBuyAllLooks) {
        showBareScreen();
        // Starting the sale here is only to learn the bundle's product, which is the last of the
        // list; openSale then starts the same sale again.
        const IAPProductID all = startHolidaySale(id)->getProductIDs().back();
        // Held because the dialog leaves the screen when the bundle is bought, and its result is
        // read afterwards.
        const Retained<SpecialSaleAlert_Base> sale = openSale(id);
        ASSERT_NE(dynamic_cast<SpecialSaleAlert_BuyAll*>(sale.get()), nullptr) << static_cast<int>(id);
        buy(all);
        EXPECT_EQ(lastPayScene(), holidayPayScene(id)) << static_cast<int>(id);
        EXPECT_TRUE(sale->isPurchaseSuccess());
        EXPECT_FALSE(screen_->hasAlert());
    }
}

TEST_F(HolidayGiftSalesTest, TheFreePacksButtonsKeepTheirWordOnOneLineWithinTheirEndsInEveryLanguage) {
    // A long "Free" that the smallest size that reads leaves wider than the room beside the lock takes the room that
    // the ends leave, clear of the rim that rounds each, rather than a second line ("Miễn | phí", "Бесплатно").
    constexpr float kEnd = 20;
    for (HolidaySaleID id : kOwnLooks) {
        inEveryLanguageAndWindow([&] {
            showBareScreen();
            ASSERT_NE(openSale(id), nullptr);
            for (const StoreFreeItem* button : player::findAll<StoreFreeItem>()) {
                const LabelExt* word = nullptr;
                // Looks only at the button's direct children and keeps the last label among them
                // as its word.
                for (const Node* part : button->ownChildren()) {
                    if (const auto* label = dynamic_cast<const LabelExt*>(part)) word = label;
                }
                ASSERT_NE(word, nullptr) << static_cast<int>(id);
                EXPECT_EQ(word->lineCount(), 1) << static_cast<int>(id);
                // Measures the drawn glyphs and not the label's box, which may be wider or
                // narrower than what is seen. On a button 200 units wide the ink must lie between
                // 20 and 180.
                const std::optional<Rect> ink = glyphsInkBox(*word);
                ASSERT_TRUE(ink);
                EXPECT_GE(ink->left(), units(kEnd)) << static_cast<int>(id);
                EXPECT_LE(ink->right(), button->width() - units(kEnd)) << static_cast<int>(id);
            }
        });
    }
}

/// The scale at which each of the cards' reward lines fits its count, and its unit after a time.
std::vector<float> lineScales() {
    std::vector<float> scales;
    for (const HolidayRewardItem* line : player::findAll<HolidayRewardItem>()) {
        for (const Node* part : line->getChildren()) {
            // Only the grid inside a reward line is scaled to fit, so its scale stands for the
            // size of the text; the line's other children are passed over.
            if (dynamic_cast<const GridNode*>(part)) scales.push_back(part->getScale());
        }
    }
    return scales;
}

TEST_F(HolidayGiftSalesTest, ATimeAndItsUnitStandAsTallAsTheCountsBesideItInEveryLanguage) {
    inEveryLanguageAndWindow([this] {
        for (const HolidaySaleID id : kOwnLooks) {
            // Adds the sale's number to any failure below, including those raised without a
            // message of their own.
            SCOPED_TRACE(util::Format("sale {0}", static_cast<int>(id)));
            showBareScreen();
            openSale(id);
            const std::vector<float> scales = lineScales();
            // The smallest and largest of an empty list are undefined, so an empty one must stop
            // here. It would also mean that no reward line was found to compare.
            ASSERT_FALSE(scales.empty());
            const auto [smallest, largest] = std::ranges::minmax(scales);
            // Allows a tenth of difference between lines, which the eye doesn't catch. With a
            // largest scale of 0.8 the limit is 0.72, so 0.75 passes and 0.7 fails.
            EXPECT_GE(smallest, largest * 0.9f);
        }
    });
}

TEST_F(HolidayGiftSalesTest, BuyAllLooks) {
    for (HolidaySaleID id : kOwnBuyAllLooks) {
        // The sale is opened inside the callback, so each shape gets a dialog laid out for it.
        shootAtEveryShape("holiday-" + std::to_string(static_cast<int>(id)), [this, id] { openSale(id); });
    }
}

TEST_F(HolidayGiftSalesTest, Looks) {
    for (HolidaySaleID id : kOwnLooks) {
        shootAtEveryShape("holiday-" + std::to_string(static_cast<int>(id)), [this, id] { openSale(id); });
    }
}

}  // namespace
}  // namespace plumvale
