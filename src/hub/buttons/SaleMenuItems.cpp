#include "hub/buttons/SaleMenuItems.h"

#include "app/DataManager.h"
#include "app/user/PurchaseData.h"
#include "app/user/UserData.h"
#include "engine/graphics/SheetCache.h"
#include "liveops/sales/EndlessSaleData.h"
#include "liveops/sales/HolidaySaleData.h"
#include "liveops/sales/LuckyCouponData.h"
#include "liveops/sales/PiggyBankData.h"
#include "liveops/sales/WeekendSaleData.h"
#include "merge/MergeData.h"
#include "merge/economy/MergeEnergySaleData.h"
#include "store/offers/SpecialOffer.h"
#include "ui-lib/text/VTLocalizedFile.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"
#include "ui/motion/SaleFlourishes.h"

namespace plumvale {
namespace {

/// In units.
constexpr float kLabelWidth = 220;
/// In units: the room of a sale's own clock in text, which holds its widest, "00:00:00", at the buttons' timer size,
/// as the plate under it is stretched to. In a narrower room the clock would sit at the smallest size that reads, and
/// still run over it.
constexpr float kOwnClockWidth = 290;
constexpr float kCouponRateY = 165;
constexpr float kSaleTimeY = 50;
constexpr const char* kSaleTimePlate = "MainMenuLayer/SpecialOffer/timeBg.png";

PiggyBankData* piggyBank() {
    return DataManager::currentUser()->getPiggyBankData();
}

/// The sign in the player's language where it has one of its own, else in English.
std::string saleSignFrame(LanguageSet ownSigns) {
    if (!ownSigns.isCurrent()) return "MainMenuLayer/SpecialOffer/sale-En.png";
    return VTLocalizedFile::sharedInstance()->getLocalizedFile("MainMenuLayer/SpecialOffer/sale.png", false);
}

/// The sales' countdowns fit this width, and their own sit at the top of the button.
constexpr int kOwnCountdownZOrder = 9;

/// The seconds that a sale's record has left, read each time; the button keeps the record.
template <class Record>
std::function<int()> secondsLeftOf(Record* record) {
    return [record = Retained<Record>(record)] { return record ? record->getRemainSeconds() : 0; };
}

// The looks of the sales' buttons

using Countdown = SaleButtonLook::Countdown;
using Wave = SaleButtonLook::Wave;

constexpr TimerOptions kOwnCountdown{
    .fontSize = kButtonTimerSize, .textColor = color::kWhite, .offsetY1 = 1, .offsetY2 = 1};

std::optional<SaleButtonLook> holidaySaleLook(HolidaySaleID id) {
    const auto button = [](std::string name) { return "MainMenuLayer/Button/button_" + name + ".png"; };
    switch (id) {
        using enum HolidaySaleID;
        case Christmas: return SaleButtonLook{button("christmas")};
        case NewYear: return SaleButtonLook{button("newYearSale")};
        case Valentine: return SaleButtonLook{button("valentine")};
        // The second Halloween sale wears the first one's picture.
        case Halloween:
        case Halloween2: return SaleButtonLook{button("halloween")};
        case Easter: return SaleButtonLook{button("easter")};
        case SaintPatrick: return SaleButtonLook{button("saintPatrick")};
        case MothersDay: return SaleButtonLook{button("mothersDaySale")};
        case FathersDay:  // FathersDaySaleMenuItem
            return SaleButtonLook{button("fathersDaySale"), Countdown{{.fontSize = kButtonTimerSize,
                                                                       .textColor = {252, 237, 255},
                                                                       .outlineColor = {117, 19, 216},
                                                                       .outlineSize = 2},
                                                                      55}};
        case FourthOfJuly: return SaleButtonLook{button("fourthOfJulySale")};
        case Summer: return SaleButtonLook{button("summerSale")};
        case Cowboy: return SaleButtonLook{button("cowboyThemeSale")};
        case FifthAnniversary: return SaleButtonLook{button("fifthAnniversary")};
        case Autumn: return SaleButtonLook{button("autumnSale")};
        case BlackFriday:  // BlackFridayMenuItem: on the light pill in the hubs' brick, as its neighbours' countdowns.
            return SaleButtonLook{button("blackFridaySale"),
                                  Countdown{{.fontSize = kButtonTimerSize, .textColor = kHubBrick}, 63}};
        case Christmas2: return SaleButtonLook{button("christmas2")};
        case NewYear2: return SaleButtonLook{button("newYearSale2")};
        case LunarNewYear:  // LunarNewYearSaleMenuItem
            return SaleButtonLook{button("lunarNewYear"), Countdown{{.fontSize = kButtonTimerSize,
                                                                     .textColor = color::kWhite,
                                                                     .outlineColor = {159, 22, 0},
                                                                     .outlineSize = 4},
                                                                    68}};
        case Valentine2: return SaleButtonLook{button("valentine_2")};
        case Valentine3: return SaleButtonLook{button("valentine_3")};
        case Spring:  // SpringSaleMenuItem
            return SaleButtonLook{
                .picture = "MainMenuLayer/SpringSale/button_spring.png",
                .wave = Wave{{"MainMenuLayer/SpringSale/icon_1.png", "MainMenuLayer/SpringSale/icon_add.png",
                              "MainMenuLayer/SpringSale/icon_1.png"},
                             {-62, 0, 58},
                             165}};
        case SaintPatrick2: return SaleButtonLook{button("saintPatrick2")};
        case Easter2: return SaleButtonLook{button("easter2")};
        case None: break;
    }
    return std::nullopt;
}

std::optional<SaleButtonLook> weekendSaleLook(const WeekendSaleData& sale) {
    // Every sale that opens sells one product; the other kinds live on only in old saves.
    if (sale.getWeekendSaleType() != WeekendSaleType::Single) return std::nullopt;
    SaleButtonLook look{util::Format("MainMenuLayer/WeekendSale/{0}_{1}.png",
                                     static_cast<int>(sale.getWeekendSaleType()), sale.getWeekendSaleID())};
    constexpr int kOwnClockDesign = 3;
    if (sale.getWeekendSaleType() == WeekendSaleType::Single && sale.getWeekendSaleID() == kOwnClockDesign) {
        // WeekendSaleItem_3
        TimerOptions options = kOwnCountdown;
        options.outlineColor = {25, 102, 197};
        options.outlineSize = 2;
        look.countdown = Countdown{options, 70, kOwnCountdownZOrder};
    }
    return look;
}

std::optional<SaleButtonLook> endlessSaleLook(EndlessSaleID id) {
    const auto button = [](int n) { return util::Format("MainMenuLayer/EndlessSale/button_endlessSale_{0}.png", n); };
    switch (id) {
        case EndlessSaleID::SixCells: return SaleButtonLook{button(1)};
        case EndlessSaleID::ThreeCells: return SaleButtonLook{button(2)};
        case EndlessSaleID::ThreeCellsMay: {  // EndlessSaleItem_3
            TimerOptions options = kOwnCountdown;
            options.outlineColor = {193, 26, 72};
            options.outlineSize = 3;
            return SaleButtonLook{button(3), Countdown{options, 65}};
        }
        case EndlessSaleID::None: break;
    }
    return std::nullopt;
}

std::optional<SaleButtonLook> energySaleLook(EnergySaleType type) {
    switch (type) {
        case EnergySaleType::BuyAll:  // MergeEnergySaleItem3X
            return SaleButtonLook{"MainMenuLayer/Button/button_mergeEnergySale.png"};
        case EnergySaleType::OnePlusOne:  // MergeEnergySaleItem1X1
            return SaleButtonLook{
                .picture = "MainMenuLayer/MergeHuntSale/button_mergeHuntSale.png",
                .wave = Wave{{"MainMenuLayer/MergeHuntSale/icon_1.png", "MainMenuLayer/MergeHuntSale/icon_2.png",
                              "MainMenuLayer/MergeHuntSale/icon_1.png"},
                             {-73, 0, 73},
                             170}};
        case EnergySaleType::OnePlusTwo:  // MergeEnergySaleItem1X2
            return SaleButtonLook{
                "MainMenuLayer/MergeSnowSale/button_mergeSnowSale.png",
                Countdown{{.fontSize = kButtonTimerSize,
                           .textColor = {10, 113, 229},
                           .outlineColor = {135, 254, 255},
                           .outlineSize = 2,
                           .offsetY1 = 1,
                           .offsetY2 = 1},
                          70,
                          kOwnCountdownZOrder},
                Wave{{"MainMenuLayer/MergeSnowSale/icon_1.png", "MainMenuLayer/MergeSnowSale/icon_2.png",
                      "MainMenuLayer/MergeSnowSale/icon_3.png"},
                     {-70, 0, 70},
                     170,
                     10}};
        case EnergySaleType::None: break;
    }
    return std::nullopt;
}

}  // namespace

// The dated sales

bool SaleMenuItem::initMenuItem() {
    if (!initWithImage(look_.picture, nullptr)) return false;
    if (look_.wave) {
        const Wave& wave = *look_.wave;
        for (std::size_t i = 0; i < wave.pictures.size(); ++i) {
            SpriteExt* icon = place(wave.pictures[i], this, {kMid + wave.x[i], wave.y}, wave.zOrder);
            runTitleWave(icon, static_cast<int>(i) + 1);
        }
    }
    showTimeLabel();
    return true;
}

void SaleMenuItem::initTimerLabel() {
    if (!look_.countdown || timeLabel_) return MainMenuItem::initTimerLabel();
    const Countdown& countdown = *look_.countdown;
    timeLabel_ = place(TimerLabel::create(countdown.options), this, {kMid, countdown.y}, countdown.zOrder);
    timeLabel_->setPerfectWidth(units(kOwnClockWidth));
}

HolidaySaleItem* HolidaySaleItem::create() {
    HolidaySaleData* sale = DataManager::currentUser()->getPurchaseData()->getHolidaySaleData();
    if (!sale) return nullptr;
    return createSaleItem<HolidaySaleItem>(holidaySaleLook(sale->getHolidaySaleID()), secondsLeftOf(sale));
}

WeekendSaleItem* WeekendSaleItem::create() {
    WeekendSaleData* sale = DataManager::currentUser()->getPurchaseData()->getWeekendSaleData();
    if (!sale) return nullptr;
    return createSaleItem<WeekendSaleItem>(weekendSaleLook(*sale), secondsLeftOf(sale));
}

EndlessSaleItem* EndlessSaleItem::create() {
    EndlessSaleData* sale = DataManager::currentUser()->getEndlessSaleData();
    if (!sale) return nullptr;
    return createSaleItem<EndlessSaleItem>(endlessSaleLook(sale->getEndlessSaleID()), secondsLeftOf(sale));
}

MergeEnergySaleItem* MergeEnergySaleItem::create() {
    MergeData* merge = DataManager::currentMergeData();
    MergeEnergySaleData* sale = merge ? merge->getEnergySaleData() : nullptr;
    if (!sale) return nullptr;
    return createSaleItem<MergeEnergySaleItem>(energySaleLook(sale->getEnergySaleType()), secondsLeftOf(sale));
}

// The piggy bank

bool PiggyBankMenuItem::initMenuItem() {
    PiggyBankData* bank = piggyBank();
    if (!bank) return false;
    if (!initWithImage("MainMenuLayer/PiggyBank/button_piggyBank_" + std::to_string(bank->getPiggyID()) + ".png",
                       nullptr)) {
        return false;
    }
    coinsBg_ = place("MainMenuLayer/RaceButton/timerBg.png", this, {kMid, 70});
    place("MainMenuLayer/PiggyBank/coins.png", coinsBg_, {40, kMid});
    // The coins as they are now; the hub is built anew before the player sees more.
    place(VTLabelSpriteFrame::create(std::to_string(bank->getSavedCoins()), "MainMenuLayer/Button/Number/"), coinsBg_,
          {160, kMid});
    updateMenuItem();
    return true;
}

void PiggyBankMenuItem::updateMenuItem() {
    PiggyBankData* bank = piggyBank();
    if (!bank) return;
    if (bank->isFull()) {
        showClaim();
        hiddenCoins();
    } else {
        hiddenClaim();
        showCoins();
    }
    setRepeatRemindAction(bank->isFull());
}

void PiggyBankMenuItem::showClaim() {
    claim_.show(this);
}

void PiggyBankMenuItem::hiddenClaim() {
    claim_.hide();
}

void PiggyBankMenuItem::showCoins() {
    coinsBg_->setVisible(true);
}

void PiggyBankMenuItem::hiddenCoins() {
    coinsBg_->setVisible(false);
}

void PiggyBankMenuItem::createClaimLabel() {
    claim_.relabel();
}

// The special offer

bool SpecialOfferMenuItem::initMenuItem() {
    if (!initWithImage("MainMenuLayer/SpecialOffer/button_SpecialOffer.png", nullptr)) return false;
    saleSprite_ = place(saleSignFrame(lang::Chinese | lang::Th), this, {kMid, 165});
    // On a pill, as the other buttons' countdowns are: white digits over the map's clouds read faintly.
    place(kSaleTimePlate, this, {kMid, kSaleTimeY});
    saleTimeLabel_ = place(VTLabelSpriteFrame::create(CommonUtil::secondsFormatting(getRemainSeconds(), true),
                                                      "MainMenuLayer/SpecialOffer/Time/"),
                           this, {kMid, kSaleTimeY});
    saleTimeLabel_->setCharacterOffset(units(-6, 0));
    saleTimeLabel_->setPerfectWidth(units(kLabelWidth));
    startTicking();
    return true;
}

int SpecialOfferMenuItem::getRemainSeconds() const {
    // Bought, in its dialog or in the coin store, the offer is over for the day: its dialog would sell another.
    return runningSpecialOffer() == IAPProductID::None ? 0 : specialOfferSecondsLeft();
}

void SpecialOfferMenuItem::updateTime(float) {
    const int seconds = getRemainSeconds();
    if (seconds >= 1) return saleTimeLabel_->setString(CommonUtil::secondsFormatting(seconds, true));
    saleTimeLabel_->setString(CommonUtil::secondsFormatting(0, true));
    stopTicking();
    if (timeFinishedCallback) timeFinishedCallback();
}

void SpecialOfferMenuItem::listenUpdatedLanguage() {
    // More languages have a sign of their own than the first drawing picks.
    const std::string frame = saleSignFrame(lang::Chinese | lang::Th | lang::Id | lang::Hi);
    if (SheetCache::find(frame)) saleSprite_->setSpriteFrame(frame);
}

// The lucky coupon

bool LuckyCouponMenuItem::initMenuItem() {
    couponData_ = DataManager::currentUser()->getPurchaseData()->getLuckyCouponData();
    if (!initWithImage("MainMenuLayer/LuckyCoupon/button_luckyCoupon.png", nullptr)) return false;
    showTimeLabel();
    const int rate = couponData_ ? couponData_->getCouponRate() : 0;
    // Over the ticket, clear of the countdown's plate below it and of the button's rim also at "+200%".
    rateLabel_ = place(
        VTLabelSpriteFrame::create("+" + std::to_string(rate) + "%", "MainMenuLayer/LuckyCoupon/LuckyCouponNumber/"),
        this, {kMid, kCouponRateY});
    rateLabel_->setPerfectWidth(units(kLabelWidth));
    // Even at zero, so that the hub hears at once that the coupon is over.
    startTicking();
    return true;
}

int LuckyCouponMenuItem::getRemainSeconds() const {
    return couponData_ ? couponData_->getRemainSeconds() : 0;
}

}  // namespace plumvale
