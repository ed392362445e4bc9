#include <cmath>
#include <functional>

#include "app/DeviceTime.h"
#include "app/config/ConfigFiles.h"
#include "app/config/ConfigKeys.h"
#include "app/config/DataConfig.h"
#include "core/values/VTArray.h"
#include "core/values/VTNumber.h"
#include "host/player/PictureInk.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "store/Purchase.h"
#include "store/sales/EarlyHolidaySaleAlert.h"
#include "store/sales/EasterSaleAlert.h"
#include "store/sales/HolidayRewardItem.h"
#include "store/sales/HolidaySaleAlert.h"
#include "support/LogCapture.h"
#include "support/Pixels.h"
#include "support/StoreTest.h"
#include "ui/Widgets.h"
#include "ui/animation/UISpineAnimation.h"
#include "ui/layout/Fitting.h"
#include "ui/layout/InkBox.h"
#include "ui/layout/PictureFaces.h"
#include "ui/pictures/ScopedSheet.h"
#include "ui/time/TimerLabel.h"

namespace plumvale {
namespace {

using Status = SpecialSaleCell::Status;

class HolidaySalesTest : public StoreTest {
protected:
    static void tapCard(const SpecialSaleAlert_Base* sale, int index) {
        const SpecialSaleCell* card = sale->getCells()[index - 1];
        player::tap(card->toWorld(card->getButtonPosition()));
        player::wait(1);
    }
    /// In each language at each of the phones' windows, with the sale's dialog just opened.
    void inEveryLanguageAndWindowWith(HolidaySaleID sale, const std::function<void()>& look) {
        startHolidaySale(sale);
        inEveryLanguageAndWindow([&] {
            showBareScreen();
            ASSERT_TRUE(open(HolidaySaleAlert::create()));
            look();
        });
    }
    static std::vector<Status> statuses(const SpecialSaleAlert_Base* sale) {
        std::vector<Status> found;
        for (const SpecialSaleCell* card : sale->getCells()) found.push_back(card->getStatus());
        return found;
    }
};

TEST_F(HolidaySalesTest, TheOldestSalesSellTheirBundleWithTheirSceneAndClose) {
    for (int id = 1; id <= 4; ++id) {
        showBareScreen();
        const HolidaySaleData* record = startHolidaySale(HolidaySaleID{id});
        const IAPProductID product = record->getFirstProductID();
        setCoins(0);
        Retained<IAPAlert> sale = open(HolidaySaleAlert::create());
        ASSERT_TRUE(dynamic_cast<EarlyHolidaySaleAlert*>(sale.get())) << id;
        buy(product);
        EXPECT_EQ(lastPayScene(), TAPayScene{200 + id});
        EXPECT_TRUE(sale->isPurchaseSuccess()) << id;
        EXPECT_FALSE(screen_->hasAlert()) << id;
        EXPECT_EQ(user()->getCoinCount(), rewardCountOf(findProduct(product), RewardType::Coins)) << id;
        shootAtEveryShape(util::Format("holiday-sale-{0}", id), [this] { open(HolidaySaleAlert::create()); });
    }
}

/// As the web's guidelines weigh sRGB.
double luminanceOf(Color color) {
    const auto linear = [](std::uint8_t channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

double contrastBetween(Color a, Color b) {
    const double lighter = std::max(luminanceOf(a), luminanceOf(b));
    const double darker = std::min(luminanceOf(a), luminanceOf(b));
    return (lighter + 0.05) / (darker + 0.05);
}

/// What large text needs to stand out from what it is set on.
constexpr double kReadableContrast = 3;
/// Of the box of a sticker's number: letters whose rim alone stands out, a hairline round a pale fill, leave the face
/// showing through them.
constexpr double kLeastStandingOut = 0.3;
constexpr float kStep = 0.5f;
constexpr float kBesideSticker = 12;

TEST_F(HolidaySalesTest, TheDiscountOnAPaleFaceStandsOutFromIt) {
    for (const HolidaySaleID id : {HolidaySaleID::Christmas, HolidaySaleID::NewYear}) {
        SCOPED_TRACE(static_cast<int>(id));
        showBareScreen();
        const HolidaySaleData* record = startHolidaySale(id);
        open(HolidaySaleAlert::create());
        player::wait(1);
        const Node* number = player::find(std::to_string(discountOf(findProduct(record->getFirstProductID()))) + "%");
        ASSERT_NE(number, nullptr);
        const Rect box = number->getWorldBox();
        const Screenshot shot;
        const Color face = shot.at({box.right() + kBesideSticker, box.center().y});
        int standing = 0, all = 0;
        for (float y = box.bottom(); y < box.top(); y += kStep) {
            for (float x = box.left(); x < box.right(); x += kStep, ++all) {
                standing += contrastBetween(shot.at({x, y}), face) >= kReadableContrast;
            }
        }
        EXPECT_GE(static_cast<double>(standing) / all, kLeastStandingOut);
    }
}

TEST_F(HolidaySalesTest, EastersTwoBundlesSellOnceEach) {
    startHolidaySale(HolidaySaleID::Easter);
    Retained<EasterSaleAlert> sale = dynamic_cast<EasterSaleAlert*>(open(HolidaySaleAlert::create()));
    ASSERT_TRUE(sale);
    buy(IAPProductID::EasterSaleSmall);
    EXPECT_TRUE(sale->isPurchaseSuccess());

    showBareScreen();
    sale = dynamic_cast<EasterSaleAlert*>(open(HolidaySaleAlert::create()));
    shootAtEveryShape("holiday-sale-5", [this] { open(HolidaySaleAlert::create()); });
    showBareScreen();
    sale = dynamic_cast<EasterSaleAlert*>(open(HolidaySaleAlert::create()));
    EXPECT_FALSE(sale->getBuyItem(1)->isEnabled());
    EXPECT_TRUE(player::find(gameText("EasterSale.bought")));
    EXPECT_TRUE(sale->getBuyItem(2)->isEnabled());
    const int coins = user()->getCoinCount();
    player::tap(*sale->getBuyItem(1));
    player::wait(2);
    EXPECT_EQ(user()->getCoinCount(), coins) << "bought already";
    EXPECT_TRUE(screen_->hasAlert());
    buy(IAPProductID::EasterSaleLarge);
    EXPECT_EQ(lastPayScene(), TAPayScene{205});
    EXPECT_TRUE(sale->isPurchaseSuccess());
    EXPECT_FALSE(screen_->hasAlert());

    showBareScreen();
    sale = dynamic_cast<EasterSaleAlert*>(open(HolidaySaleAlert::create()));
    EXPECT_FALSE(sale->getBuyItem(1)->isEnabled());
    EXPECT_FALSE(sale->getBuyItem(2)->isEnabled());
}

/// A configuration whose store lacks the Easter sale's large bundle.
class EasterSaleWithoutItsLargeBundleTest : public HolidaySalesTest {
protected:
    void arrangeConfiguration() override {
        VTArray* kept = VTArray::create();
        VTArray* rows = readConfigArchive("Config/BaseConfig.bin")->get<VTArray>(kConfigKey_IAP);
        for (VTDictionary* row : rows->each<VTDictionary>()) {
            if (row->tryToGetIntValue("ID") != static_cast<int>(IAPProductID::EasterSaleLarge)) kept->add(row);
        }
        DataConfig::shareInstance()->parseIAPConfig(kept);
    }
};

TEST_F(EasterSaleWithoutItsLargeBundleTest, ItsButtonShowsNoPriceAndNoTagStandsStillAndSellsNothing) {
    ASSERT_EQ(findProduct(IAPProductID::EasterSaleLarge), nullptr);
    startHolidaySale(HolidaySaleID::Easter);
    const Retained<EasterSaleAlert> sale = dynamic_cast<EasterSaleAlert*>(open(HolidaySaleAlert::create()));
    ASSERT_TRUE(sale);
    const EasterSaleItem* lacking = sale->getBuyItem(2);
    EXPECT_EQ(lacking->getPriceLabel()->getString(), "");
    EXPECT_FALSE(lacking->getRepeatBonuceAction());
    EXPECT_EQ(player::findAll<DiscountNode>().size(), 1u) << "only the small bundle tells of its discount";
    shoot("holiday-sale-5-without-large-bundle");

    player::tap(*lacking);
    player::wait(2);
    EXPECT_EQ(lastPayScene(), TAPayScene::None);
    EXPECT_EQ(screen_->getAlert(), sale.get());
    buy(IAPProductID::EasterSaleSmall);
    EXPECT_TRUE(sale->isPurchaseSuccess()) << "the other bundle sells as ever";
}

TEST_F(HolidaySalesTest, AnOldSaleWhoseProductTheStoreLacksOpensNoDialog) {
    VTArray* products = VTArray::create();
    products->add(VTNumber::create(9999));
    currentHolidaySale()->initWithCoder(HolidaySaleID::NewYear, deviceNow() + kSecondsPerDay, products, 0);
    EXPECT_EQ(HolidaySaleAlert::create(), nullptr);
}

// An old save's sale keeps what its kind sells, and what it adopted reads whole at the next launch.
TEST_F(HolidaySalesTest, AnOldSaleKeepsOnlyItsOwnKindsProducts) {
    const std::vector<IAPProductID> kept = startHolidaySale(HolidaySaleID::NewYear)->getProductIDs();
    ASSERT_FALSE(kept.empty());
    VTArray* products = VTArray::create();
    products->add(VTNumber::create(static_cast<int>(IAPProductID::Coins1)));
    for (const IAPProductID id : kept) products->add(VTNumber::create(static_cast<int>(id)));
    currentHolidaySale()->initWithCoder(HolidaySaleID::NewYear, deviceNow() + kSecondsPerDay, products, 0);
    EXPECT_EQ(currentHolidaySale()->getProductIDs(), kept);
    const engine::LogCapture log;
    relaunch();
    EXPECT_EQ(currentHolidaySale()->getProductIDs(), kept);
    EXPECT_EQ(log.errors, std::vector<std::string>{});
}

TEST_F(HolidaySalesTest, HalloweensClockComesToRestAtZeroAndTheDialogSellsOn) {
    HolidaySaleData* record = startHolidaySale(HolidaySaleID::Halloween);
    // Kept: the dialog closes after the purchase.
    const Retained<EarlyHolidaySaleAlert> sale(dynamic_cast<EarlyHolidaySaleAlert*>(open(HolidaySaleAlert::create())));
    ASSERT_TRUE(sale);
    skip(record->getRemainSeconds() + 1);
    player::wait(2);
    EXPECT_TRUE(player::find(gameText("Common.Finished")));
    shoot("holiday-sale-4-finished");
    buy(record->getFirstProductID());
    EXPECT_TRUE(sale->isPurchaseSuccess());
}

/// How many pixels of a text's glyphs, drawn at four to a point, stand where `counts` says, at their middles in the
/// world.
int glyphPixelsWhere(const Label& label, const std::function<bool(Vec2)>& counts) {
    const Transform toWorld = label.toWorldTransform();
    const float pixelsPerPoint = kInkPixelsPerPoint * toWorld.xAxis.length();
    int count = 0;
    for (const Label::GlyphInk& glyph : label.glyphInks()) {
        const Label::GlyphPicture drawn = label.glyphPicture(glyph, pixelsPerPoint);
        const Transform glyphToWorld = toWorld * drawn.toLabel;
        for (int y = 0; y < drawn.image.height(); ++y) {
            for (int x = 0; x < drawn.image.width(); ++x) {
                if (drawn.image.at(x, y).a < kHalfCovered) continue;
                const Vec2 middle(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                count += counts(glyphToWorld.apply(middle));
            }
        }
    }
    return count;
}

/// The second Halloween sale's subtitle stands in the band that its picture leaves between the title's ribbon and the
/// purple panel, none of its ink on either, above the timer that hangs from the panel's rim.
TEST_F(HolidaySalesTest, TheSecondHalloweensSubtitleStandsBetweenTheRibbonAndThePanel) {
    inEveryLanguageAndWindowWith(HolidaySaleID::Halloween2, [] {
        const Node* picture = player::find("Alert/HolidaySale/HalloweenSale2AlertBg.webp");
        const auto* subtitle = dynamic_cast<const Label*>(player::find(gameText("SpecialOffer.Info1")));
        ASSERT_TRUE(picture && subtitle);
        const std::optional<Rect> ink = glyphsInkBox(*subtitle);
        ASSERT_TRUE(ink);
        const player::InkReader background(*picture);
        EXPECT_EQ(glyphPixelsWhere(*subtitle, [&background](Vec2 at) { return background.isInkedAt(at); }), 0);
        const Node* timer = player::find("HalloweenSale2Alert/timeBg.png");
        ASSERT_TRUE(timer);
        EXPECT_GT(subtitle->getParent()->toWorld({0, ink->bottom()}).y, timer->getWorldBox().top());
    });
}

/// What a colour of a plate strays from its middle's before it is the ground around it, channel by channel.
constexpr int kPlateShading = 64;
/// How near, in points, a text's ink may come to the ground around its plate before the eye joins the two.
constexpr float kPlateClearance = 2;

/// The fifth anniversary sale's subtitle keeps its ink on the purple plate that its picture paints under it and clear
/// of the plate's edge, its two lines included: the plate holds them at a size that reads.
TEST_F(HolidaySalesTest, TheFifthAnniversarysSubtitleKeepsToItsPlate) {
    inEveryLanguageAndWindowWith(HolidaySaleID::FifthAnniversary, [] {
        const auto* picture =
            dynamic_cast<const Sprite*>(player::find("Alert/HolidaySale/FifthAnniversaryOfferAlertBg.webp"));
        const auto* subtitle = dynamic_cast<const Label*>(player::find(gameText("SpecialOffer.Info1")));
        ASSERT_TRUE(picture && subtitle);
        const std::optional<Rect> ink = glyphsInkBox(*subtitle);
        ASSERT_TRUE(ink);
        const std::optional<Color> plate =
            player::colourOfPictureAt(*picture, picture->toLocal(subtitle->getParent()->toWorld(ink->center())));
        ASSERT_TRUE(plate);
        const auto isOffPlate = [&](Vec2 at) {
            const std::optional<Color> under = player::colourOfPictureAt(*picture, picture->toLocal(at));
            return !under || std::max({std::abs(under->r - plate->r), std::abs(under->g - plate->g),
                                       std::abs(under->b - plate->b)}) > kPlateShading;
        };
        // The world's points are the screen's.
        const int nearEdge = glyphPixelsWhere(*subtitle, [&](Vec2 at) {
            for (const Vec2 way : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1), Vec2(0.7f, 0.7f),
                                   Vec2(-0.7f, 0.7f), Vec2(0.7f, -0.7f), Vec2(-0.7f, -0.7f)}) {
                if (isOffPlate(at + way * kPlateClearance)) return true;
            }
            return isOffPlate(at);
        });
        EXPECT_EQ(nearEdge, 0);
        EXPECT_GE(subtitle->getFontSize() * subtitle->toWorldTransform().yAxis.length() * phonePointsPerPoint(),
                  kSmallestTextSize - 0.01f);
    });
}

/// The second Christmas sale's plus signs between its cards stand clear of every text, its lines of goods ("30 m") and
/// its coins' counts included.
TEST_F(HolidaySalesTest, TheSecondChristmassPlusSignsStandClearOfItsTexts) {
    inEveryLanguageAndWindowWith(HolidaySaleID::Christmas2, [] {
        std::vector<Rect> texts;
        for (const Node* node : player::visibleNodes()) {
            std::optional<Rect> ink;
            if (const auto* label = dynamic_cast<const Label*>(node)) {
                if (const std::optional<Rect> own = glyphsInkBox(*label)) {
                    ink = Rect::spanning(label->getParent()->toWorld(own->origin),
                                         label->getParent()->toWorld({own->right(), own->top()}));
                }
            } else if (player::className(*node) == "VTLabelSpriteFrame") {
                ink = player::inkOfPictureText(*node);
            } else if (player::className(*node) == "GridNode") {
                // A row of a count and its unit's picture, as "30 m".
                ink = node->getWorldBox();
            }
            if (ink) texts.push_back(*ink);
        }
        int signs = 0;
        for (const auto* sprite : player::findAll<Sprite>()) {
            if (!sprite->getFrame() || sprite->getFrame()->name() != "ChristmasSale2Alert/icon_add.png") continue;
            ++signs;
            const std::optional<Rect> sign = player::InkReader(*sprite).bounds();
            ASSERT_TRUE(sign);
            for (const Rect& text : texts)
                EXPECT_FALSE(sign->intersects(text)) << text.origin.x << ", " << text.origin.y;
        }
        EXPECT_EQ(signs, 2);
    });
}

TEST_F(HolidaySalesTest, TheSecondEastersCountsKeepOffTheirCardsRim) {
    // The lives' count with its unit ("30 m", "30 phút") ends well inside its card, clear of the rim that it draws.
    constexpr float kRim = 30;
    inEveryLanguageAndWindowWith(HolidaySaleID::Easter2, [] {
        const auto* sale = player::find<SpecialSaleAlert_Base>();
        ASSERT_NE(sale, nullptr);
        int counts = 0;
        for (const SpecialSaleCell* card : sale->getCells()) {
            const Transform toCard = card->toWorldTransform().inverse();
            for (const Node* node : player::visibleNodes()) {
                const Node* up = node;
                while (up && up != card) up = up->getParent();
                if (player::className(*node) != "GridNode" || !up) continue;
                ++counts;
                const Rect count = toCard.applyToRect(node->getWorldBox());
                EXPECT_LE(count.right(), card->width() - units(kRim));
            }
        }
        EXPECT_GT(counts, 0);
    });
}

TEST_F(HolidaySalesTest, TheValentineTitlesTakeOneLineWhereItReadsAndElseTwoEvenLinesOnTheirRibbon) {
    // The third sale's ribbon holds the longest title on one line; the second's would set it under the smallest size
    // that reads there, and it takes two lines, each less than half as wide again as the other.
    struct Case {
        HolidaySaleID sale;
        VTLanguageType language;
        int lines;
    };
    using enum VTLanguageType;
    const Case cases[] = {{HolidaySaleID::Valentine3, Portuguese, 1},
                          {HolidaySaleID::Valentine3, Russian, 1},
                          {HolidaySaleID::Valentine2, Portuguese, 1},
                          {HolidaySaleID::Valentine2, Russian, 2}};
    for (const auto& [sale, language, lines] : cases) {
        SCOPED_TRACE(
            formatText("%d, %s", static_cast<int>(sale), VTLanguageManager::getLanguageCode(language).c_str()));
        setLanguage(language);
        startHolidaySale(sale);
        showBareScreen();
        ASSERT_TRUE(open(HolidaySaleAlert::create()));
        const auto* title = dynamic_cast<const LabelExt*>(player::find(gameText("ValentineSale.title")));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->lineCount(), lines);
        EXPECT_GT(title->getFontSize() * title->getScale() * shownScaleOfParents(*title), kSmallestTextSize);
        const std::vector<std::string> set = player::linesAsSet(*title);
        if (set.size() == 2) {
            EXPECT_LT(std::max(set[0].size(), set[1].size()), 3 * std::min(set[0].size(), set[1].size()) / 2);
        }
    }
}

/// The Lunar New Year sale's countdown, white, stands on a pill of its own rather than on the cream.
TEST_F(HolidaySalesTest, TheLunarNewYearsCountdownStandsOnItsPill) {
    inEveryLanguageAndWindowWith(HolidaySaleID::LunarNewYear, [] {
        const Node* pill = player::find("LunarNewYearSaleAlert/timeBg.png");
        const auto* countdown = player::find<TimerLabel>();
        ASSERT_TRUE(pill && countdown);
        const std::optional<Rect> face = player::InkReader(*pill).bounds();
        ASSERT_TRUE(face);
        const Rect text = countdown->getWorldBox();
        EXPECT_TRUE(face->contains(text.origin) && face->contains({text.right(), text.top()}));
    });
}

/// Once a sale has ended while it is open, its clock stands beside the word for it, in the middle where the countdown
/// stood, as near as it stood to the countdown, rather than where the countdown's first figure began.
TEST_F(HolidaySalesTest, AnEndedSalesClockStandsBesideItsWord) {
    /// What the clock keeps from a countdown, give or take its pose.
    constexpr float kNearby = 6;
    /// Father's Day's clock is a picture of its own; the Lunar New Year's the clock that ticks, and the cowboys'
    /// summer's that of the timer's panel that most sales share.
    constexpr std::pair<HolidaySaleID, const char*> kSales[] = {
        {HolidaySaleID::FathersDay, "FathersDaySaleAlert/icon_time.png"},
        {HolidaySaleID::LunarNewYear, nullptr},
        {HolidaySaleID::Cowboy, nullptr}};
    for (const auto& [sale, picture] : kSales) {
        inEveryLanguageAndWindow([&, sale = sale, picture = picture] {
            showBareScreen();
            HolidaySaleData* record = startHolidaySale(sale);
            ASSERT_TRUE(open(HolidaySaleAlert::create()));
            skip(record->getRemainSeconds() + 1);
            player::wait(2);
            const auto* word = dynamic_cast<const Label*>(player::find(gameText("Common.Finished")));
            ASSERT_TRUE(word) << toInt(sale);
            const std::optional<Rect> ink = glyphsInkBox(*word);
            ASSERT_TRUE(ink);
            // The skeleton in the word's row.
            const float row = word->getParent()->toWorld(ink->center()).y;
            const Node* clock = picture ? player::find(picture) : nullptr;
            for (const UISpineAnimation* skeleton : player::findAll<UISpineAnimation>()) {
                if (!picture && std::abs(skeleton->toWorld({}).y - row) < kNearby * 3) clock = skeleton;
            }
            ASSERT_TRUE(clock) << toInt(sale);
            const std::optional<Rect> drawn = player::InkReader(*clock).bounds();
            ASSERT_TRUE(drawn);
            const float gap = word->getParent()->toWorld(ink->origin).x - drawn->right();
            EXPECT_GE(gap, 0) << toInt(sale);
            EXPECT_LE(gap, kNearby) << toInt(sale);
        });
    }
}

/// Once a sale has ended, the word for it stands in the middle of the timer's plate that most sales share, within the
/// face that the package lists for the plate, at a size that reads: where the face is too narrow for it, the plate
/// widens about its middle. The cowboys' summer and the second Valentine's sales show it at its smallest.
TEST_F(HolidaySalesTest, AnEndedSalesWordKeepsToTheMiddleOfItsTimersPlate) {
    constexpr float kHair = 0.05f;
    for (const HolidaySaleID sale : {HolidaySaleID::Cowboy, HolidaySaleID::Valentine2}) {
        inEveryLanguageAndWindow([&] {
            showBareScreen();
            HolidaySaleData* record = startHolidaySale(sale);
            ASSERT_TRUE(open(HolidaySaleAlert::create()));
            const Node* plate = player::find("Common/timerBg.png");
            ASSERT_TRUE(plate);
            const Vec2 middle = plate->toWorld(Rect({}, plate->getContentSize()).center());
            skip(record->getRemainSeconds() + 1);
            player::wait(2);
            const auto* word = dynamic_cast<const Label*>(player::find(gameText("Common.Finished")));
            ASSERT_TRUE(word) << toInt(sale);
            const std::optional<Rect> ink = glyphsInkBox(*word);
            const std::vector<Rect> faces = facesOf(*plate);
            ASSERT_TRUE(ink && faces.size() == 1) << toInt(sale);
            const Rect onPlate =
                (plate->toWorldTransform().inverse() * word->getParent()->toWorldTransform()).applyToRect(*ink);
            // Give or take the float's error, where the word is fitted to the face's very edge.
            const Rect face(faces[0].origin - Vec2(kHair, kHair), faces[0].size + Size(2 * kHair, 2 * kHair));
            EXPECT_TRUE(face.contains(onPlate.origin) && face.contains({onPlate.right(), onPlate.top()}))
                << toInt(sale);
            EXPECT_NEAR(onPlate.center().x, plate->getContentSize().width / 2, 1) << toInt(sale);
            EXPECT_NEAR(plate->toWorld(Rect({}, plate->getContentSize()).center()).x, middle.x, 0.1f) << toInt(sale);
            EXPECT_GE(word->getFontSize() * word->toWorldTransform().yAxis.length() * phonePointsPerPoint(),
                      kSmallestTextSize - 0.01f)
                << toInt(sale);
        });
    }
}

TEST_F(HolidaySalesTest, EachGiftPaysTheProductOnceMoreAfterThePurchase) {
    HolidaySaleData* record = startHolidaySale(HolidaySaleID::Christmas2);
    const IAPProductID product = record->getFirstProductID();
    const int coins = rewardCountOf(findProduct(product), RewardType::Coins);
    ASSERT_GT(coins, 0);
    setCoins(0);

    auto* sale = dynamic_cast<SpecialSaleAlert_Base*>(open(HolidaySaleAlert::create()));
    ASSERT_TRUE(sale);
    shoot("holiday-one-plus-two");
    EXPECT_EQ(statuses(sale), (std::vector{Status::Buy, Status::FreeLocked, Status::FreeLocked}));
    tapCard(sale, 3);
    EXPECT_TRUE(player::find(gameText("SpecialOffer.Tip1")));

    buy(product);
    claimPurchase();
    EXPECT_EQ(lastPayScene(), TAPayScene{216});
    EXPECT_EQ(statuses(sale), (std::vector{Status::Completed, Status::FreeUnlocked, Status::FreeUnlocked}));

    tapCard(sale, 3);
    claimPurchase();
    EXPECT_EQ(statuses(sale), (std::vector{Status::Completed, Status::FreeUnlocked, Status::Completed}));
    tapCard(sale, 3);
    EXPECT_FALSE(sale->hasAlert());
    tapCard(sale, 2);
    claimPurchase();
    EXPECT_EQ(user()->getCoinCount(), 3 * coins);
    EXPECT_FALSE(record->hasUnclaimedRewards());
    EXPECT_TRUE(sale->isClaimedReward());
    EXPECT_FALSE(sale->isPurchaseSuccess());
}

TEST_F(HolidaySalesTest, AGiftTakenBeforeAKillIsNeitherLostNorPaidAgain) {
    HolidaySaleData* record = startHolidaySale(HolidaySaleID::Summer);
    const IAPProductID product = record->getFirstProductID();
    const int coins = rewardCountOf(findProduct(product), RewardType::Coins);
    setCoins(0);
    auto* sale = dynamic_cast<SpecialSaleAlert_Base*>(open(HolidaySaleAlert::create()));
    ASSERT_TRUE(sale);
    buy(product);
    claimPurchase();

    // Killed with the gift waiting: it waits on.
    relaunch();
    ASSERT_TRUE(currentHolidaySale()->canClaimFreeReward_1());
    EXPECT_EQ(user()->getCoinCount(), coins);
    showBareScreen();
    sale = dynamic_cast<SpecialSaleAlert_Base*>(open(HolidaySaleAlert::create()));
    EXPECT_EQ(statuses(sale), (std::vector{Status::Completed, Status::FreeUnlocked}));
    tapCard(sale, 2);
    claimPurchase();

    // Killed once it is taken: the gift and its mark came in one save.
    relaunch();
    EXPECT_FALSE(currentHolidaySale()->canClaimFreeReward_1());
    EXPECT_EQ(user()->getCoinCount(), 2 * coins);
}

TEST_F(HolidaySalesTest, SamePriceCardsAreBoughtInTurnAndTheDialogShowsTheGoodsItself) {
    HolidaySaleData* record = startHolidaySale(HolidaySaleID::FourthOfJuly);
    auto* sale = dynamic_cast<SpecialSaleAlert_Base*>(open(HolidaySaleAlert::create()));
    ASSERT_TRUE(sale);
    EXPECT_EQ(statuses(sale), (std::vector{Status::Buy, Status::Locked, Status::Locked}));
    tapCard(sale, 3);
    EXPECT_TRUE(player::find(gameText("SpecialOffer.Tip2")));
    tapCard(sale, 1);
    claimPurchase();
    EXPECT_EQ(lastPayScene(), TAPayScene{209});
    EXPECT_EQ(record->getPurchasedCount(), 1);
    EXPECT_EQ(statuses(sale), (std::vector{Status::Completed, Status::Buy, Status::Locked}));
    EXPECT_TRUE(screen_->hasAlert());
}

TEST_F(HolidaySalesTest, ALineReadsLivesInHoursOrInMinutesAndOtherGoodsByTheirCount) {
    struct Case {
        RewardType type;
        int count;
        const char* digits;
        const char* sign;
    };
    const ScopedSheet sheet{"Alert/HolidaySale/HolidaySaleAlert"};
    for (const auto& [type, count, digits, sign] : {
             Case{RewardType::UnlimitedLives, 120, "2", "HolidaySaleAlert/Hour_4/hour-En.png"},
             Case{RewardType::UnlimitedLives, 30, "30", "HolidaySaleAlert/Hour_4/minute-En.png"},
             Case{RewardType::Booster5, 5, "x5", nullptr},
         }) {
        showBareScreen();
        show(HolidayRewardItem::createWithLabelType(type, count, 4));
        EXPECT_TRUE(player::find(digits)) << count;
        if (sign) {
            EXPECT_TRUE(player::find(sign)) << count;
        }
    }
}

}  // namespace
}  // namespace plumvale
