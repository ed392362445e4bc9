#include "robust/Sales.h"

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>

#include "engine/system/Files.h"
#include "platform/analytics/TAIds.h"

namespace plumvale {
namespace {

/// A kind of sale: the dialogs that offer it, the store's products that it sells, and why a year from a new
/// installation may not buy in it, where it may not.
struct Kind {
    const char* name;
    /// Its own dialogs, which offer it by a price.
    std::regex dialog;
    std::regex product;
    /// The dialogs of others in which it stands, as this node.
    std::regex strip = std::regex("$^");
    const char* node = nullptr;
    /// Its dialog offers it without a price: it raises what others sell.
    bool announces = false;
    /// Bought when the coupon raised the coins of a product of the coin store.
    bool byCoupon = false;
    const char* unreachable = nullptr;
    /// Offered only to a player who has never paid: it can meet the outcomes that leave it unpaid, then one other.
    bool beforeAnyPayment = false;
};

const std::vector<Kind>& kinds() {
    using std::regex;
    const regex none("$^");
    // The strip of offers under the play-on dialog and the life store.
    const regex promotions("PlayOnAlert.*|LifeStoreAlert");
    static const std::vector<Kind> kKinds = {
        {"coin store, packs", regex("CoinStoreAlert"), regex(R"(.*\.coins_\d)")},
        {"coin store, bundles", regex("CoinStoreAlert"), regex(R"(.*\.bundle_\d)")},
        {"lucky coupon", regex("LuckyCouponAlert"), regex(R"(.*\.(coins|bundle)_\d)"), regex("CoinStoreAlert"),
         "CoinsDiscountBanner", true, true},
        {"life store", regex("LifeStoreAlert"), regex(R"(.*\.unlimited_lives)")},
        {"special offer", regex("SpecialOfferAlert"), regex(R"(.*\.special_offer_\d)"), promotions,
         "PlayOnSpecialOfferNode"},
        {"piggy bank", regex("PiggyBank.*Alert"), regex(R"(.*\.piggy_bank_.*)"), promotions, "PlayOnPiggyBankNode"},
        {"play-on offer", none, regex(R"(.*\.play_on_offer)"), regex("PlayOnAlert.*"), "PlayOnOfferNode", false, false,
         "only a player who has never paid gets it, on a level lost: a stretch of its own buys in it", true},
        {"weekend sale", regex("WeekendSaleAlert.*"), regex(R"(.*\.weekend_\d)")},
        {"holiday sale, single", regex("EarlyHolidaySaleAlert"), regex(R"(.*\.holiday_(single_)?\d)"), none, nullptr,
         false, false,
         "its holidays, Christmas, New Year, Valentine's Day and Halloween in their first design, fall before the "
         "year's first day or after its last: a stretch of its own buys in it"},
        {"holiday sale, buy all", regex("HolidaySaleAlert_BuyAll"), regex(R"(.*\.holiday_all_.*)")},
        {"Saint Patrick's sale", regex("SaintPatrickSaleAlert"), regex(R"(.*\.holiday_all_.*)"), none, nullptr, false,
         false,
         "its own dialog is that of 2028 and 2030: the year's Saint Patrick's Day has the buy-all one; a stretch in "
         "each buys in it"},
        {"holiday sale, same price", regex("HolidaySaleAlert_SamePrice|SamePriceSaleAlert"),
         regex(R"(.*\.holiday_same_.*)")},
        {"holiday sale, one plus one", regex("HolidaySaleAlert_1X1"), regex(R"(.*\.holiday_double_\d)")},
        {"holiday sale, one plus two", regex("HolidaySaleAlert_1X2"), regex(R"(.*\.holiday_triple_\d)")},
        {"Easter sale", regex("EasterSaleAlert"), regex(R"(.*\.easter_\d)")},
        {"fifth anniversary sale", regex("FifthAnniversaryOfferAlert"), regex(R"(.*\.holiday_all_.*)"), none, nullptr,
         false, false, "its only date is in September 2030: a stretch of its own buys in it"},
        {"endless sale", regex("EndlessSaleAlert"), regex(R"(.*\.endless_\d)"), none, nullptr, false, false,
         "a player whose first draw gave it the endless treasure never gets it: a stretch of its own buys in it"},
        {"endless treasure", regex("EndlessTreasureLayer"), regex(R"(.*\.endless_\d)"), none, nullptr, false, false,
         "a player whose first draw gave it the endless sale never gets it: a stretch of its own buys in it"},
        {"season pass's golden ticket", regex("TreasureSeason.*"), regex(R"(.*\.golden_ticket)")},
        {"star challenge", regex("StarChallengeAlert"), regex(R"(.*\.star_challenge_\d)")},
        {"merge energy sale, buy all", regex("EnergySaleAlert_BuyAll"), regex(R"(.*\.energy_\d)")},
        {"merge energy sale, one plus one", regex("EnergySaleAlert_1X1"), regex(R"(.*\.energy_double_\d)")},
        {"merge energy sale, one plus two", regex("EnergySaleAlert_1X2"), regex(R"(.*\.energy_triple_\d)")},
        {"paid spin", regex("PaidSpinAlert"), none, none, nullptr, false, false, "nothing in the game opens it"},
    };
    return kKinds;
}

/// Kinds whose products all pay for the one thing on offer: while a payment in one waits to be credited, the game
/// greys their prices, and a player leaves them be.
bool paysForOneThing(const std::string& kind) {
    static const std::set<std::string> kOneThing = {
        "special offer", "play-on offer", "endless sale", "endless treasure", "season pass's golden ticket",
        "star challenge"};
    return kOneThing.contains(kind);
}

/// The weekend sale comes in designs, which its dialog's background tells apart.
const std::regex kWeekendDesign(R"(WeekendSaleBg_(\d+))");

bool shows(const std::vector<TreeNode>& shown, const std::string& what) {
    return std::ranges::any_of(shown, [&](const TreeNode& node) { return node.className == what; });
}

bool showsPrice(const std::vector<TreeNode>& shown) {
    return std::ranges::any_of(shown, [](const TreeNode& node) { return node.text.starts_with('$'); });
}

/// The name of the kind as this dialog offers it, with its design where it has designs.
std::string offeredName(const Kind& kind, const std::vector<TreeNode>& shown) {
    for (const TreeNode& node : shown) {
        std::smatch design;
        if (std::regex_search(node.text, design, kWeekendDesign))
            return std::string(kind.name) + ", design " + design[1].str();
    }
    return kind.name;
}

/// The kinds that this dialog offers, as kinds and by their names: its own by a price, or by announcing itself, and
/// those whose node stands in it.
std::vector<std::pair<std::string, std::string>> offeredIn(const std::string& dialog,
                                                           const std::vector<TreeNode>& shown) {
    std::vector<std::pair<std::string, std::string>> names;
    for (const Kind& kind : kinds()) {
        const bool own = std::regex_match(dialog, kind.dialog) && (kind.announces || showsPrice(shown));
        const bool offers = own || (std::regex_match(dialog, kind.strip) && shows(shown, kind.node));
        if (offers) names.emplace_back(kind.name, offeredName(kind, shown));
    }
    return names;
}

/// The kind of a purchase of that product in that dialog: the one whose dialog it is, else any that sells it. The
/// coupon sells nothing of its own.
std::string kindOf(const std::string& product, const std::string& dialog) {
    const Kind* sells = nullptr;
    for (const Kind& kind : kinds()) {
        if (kind.byCoupon || !std::regex_match(product, kind.product)) continue;
        if (std::regex_match(dialog, kind.dialog) || std::regex_match(dialog, kind.strip)) return kind.name;
        if (!sells) sells = &kind;
    }
    return sells ? sells->name : "other, " + product + " in " + dialog;
}

/// The offer that only a player who has never paid gets.
const Kind& offeredBeforeAnyPayment() {
    return *std::ranges::find_if(kinds(), &Kind::beforeAnyPayment);
}

/// The player holds its payments back for the offer that only a player who has never paid gets, for so many days.
constexpr int kHoldsPaymentsFor = 14;

/// pay PRODUCT NAME... FIRST PRICE LEVEL TYPE SCENE LEVEL_ID PAY_SCENE COINS_BEFORE COINS TRANSACTION
struct Pay {
    std::string product;
    int coins = 0;
    std::string transaction;
};
constexpr std::size_t kPayFieldsAfterName = 10;

std::optional<Pay> readPay(std::istringstream& words) {
    std::vector<std::string> fields;
    for (std::string field; words >> field;) fields.push_back(field);
    if (fields.size() < kPayFieldsAfterName + 1) return std::nullopt;
    return Pay{fields.front(), std::stoi(fields[fields.size() - 2]), fields.back()};
}

}  // namespace

std::vector<StoreOutcome> Sales::outcomes() {
    using enum StoreOutcome;
    return {Completed, Cancelled, Failed, Pending, Redelivered};
}

std::string Sales::nameOf(StoreOutcome outcome) {
    switch (outcome) {
        case StoreOutcome::Completed: return "completed";
        case StoreOutcome::Cancelled: return "cancelled";
        case StoreOutcome::Failed: return "failed";
        case StoreOutcome::Pending: return "pending";
        case StoreOutcome::Redelivered: return "redelivered";
    }
    return "";
}

void Sales::launched(const Moment& moment, std::vector<StoreOutcome> script) {
    moment_ = moment;
    ++launches_;
    script_ = std::move(script);
    asked_ = 0;
    taken_ = 0;
}

StoreOutcome Sales::nextOutcome() const {
    // Past its script the host asks the player, and nobody there takes the first answer: buy.
    return asked_ < script_.size() ? script_[asked_] : StoreOutcome::Completed;
}

void Sales::sawDialog(const Moment& moment, const std::string& dialog, const std::vector<TreeNode>& shown) {
    for (const auto& [kind, name] : offeredIn(dialog, shown)) {
        rows_[name].offered.insert(moment.day);
        namedAs_[kind] = name;
    }
}

bool Sales::isPaid(StoreOutcome outcome) {
    return outcome != StoreOutcome::Cancelled && outcome != StoreOutcome::Failed;
}

bool Sales::holdsPayments() const {
    if (moment_.day >= kHoldsPaymentsFor) return false;
    const auto row = rows_.find(offeredBeforeAnyPayment().name);
    return row == rows_.end() ||
           !std::ranges::any_of(row->second.bought, [](const auto& outcome) { return isPaid(outcome.first); });
}

bool Sales::sells(const std::string& dialog, const std::vector<TreeNode>& shown) const {
    return !offeredIn(dialog, shown).empty();
}

bool Sales::wants(const std::string& dialog, const std::vector<TreeNode>& shown) const {
    // A stretch meets the outcomes of its script and no more.
    if (only_ && asked_ >= script_.size()) return false;
    const StoreOutcome next = nextOutcome();
    return std::ranges::any_of(offeredIn(dialog, shown), [&](const auto& offered) {
        if (only_ && offered.first != *only_) return false;
        if (paysForOneThing(offered.first) && isOwedIn(offered.first)) return false;
        const auto row = rows_.find(offered.second);
        const auto met = [&](StoreOutcome outcome) {
            return row != rows_.end() && row->second.bought.contains(outcome);
        };
        if (offered.first == offeredBeforeAnyPayment().name) {
            // Its one payment comes after the outcomes that leave it unpaid.
            return !met(next) && (!isPaid(next) || (met(StoreOutcome::Cancelled) && met(StoreOutcome::Failed)));
        }
        return !met(next) && !(isPaid(next) && holdsPayments());
    });
}

bool Sales::waitsForACredit(const std::string& dialog, const std::vector<TreeNode>& shown) const {
    return std::ranges::any_of(offeredIn(dialog, shown), [&](const auto& offered) {
        return (!only_ || offered.first == *only_) && paysForOneThing(offered.first) && isOwedIn(offered.first);
    });
}

bool Sales::isOwedIn(const std::string& kind) const {
    return std::ranges::any_of(owed_, [&](const Purchase& purchase) { return purchase.kind == kind; });
}

bool Sales::leavesAlone(const std::string& dialog, const std::vector<TreeNode>& shown) const {
    const auto offered = offeredIn(dialog, shown);
    if (only_) return std::ranges::any_of(offered, [&](const auto& kind) { return kind.first != *only_; });
    return !offered.empty() && holdsPayments() && isPaid(nextOutcome());
}

std::vector<TreeNode> Sales::pricedPart(const std::string& dialog, const std::vector<TreeNode>& shown) const {
    if (!only_) return shown;
    const auto kind = std::ranges::find_if(kinds(), [&](const Kind& kind) { return kind.name == *only_; });
    if (kind == kinds().end()) return {};
    if (std::regex_match(dialog, kind->dialog)) return shown;
    return kind->node && std::regex_match(dialog, kind->strip) ? subtreeOf(shown, kind->node) : std::vector<TreeNode>{};
}

std::set<StoreOutcome> Sales::outcomesMet(const std::string& kind) const {
    std::set<StoreOutcome> met;
    for (const auto& [name, row] : rows_) {
        if (!name.starts_with(kind)) continue;
        for (const auto& [outcome, days] : row.bought) met.insert(outcome);
    }
    return met;
}

void Sales::check(const std::string& hostLog, const std::string& dialog, std::optional<int> energyGained,
                  const std::string& where) {
    std::istringstream lines(engine::Files::readText(hostLog).value_or(""));
    std::size_t number = 0;
    int coinsCredited = 0;
    for (std::string line; std::getline(lines, line); ++number) {
        std::istringstream words(line);
        std::string method;
        words >> method;
        // The coins that a purchase pays come before its report.
        if (method == "coinsChanged") {
            std::string spent;
            int spentScene = 0, earnedScene = 0, coins = 0;
            if (words >> spent >> spentScene >> earnedScene >> coins && spent == "false" &&
                earnedScene == static_cast<int>(TACoinBonus::Purchase))
                coinsCredited += coins;
        }
        if (number < taken_) {
            if (method == "pay") coinsCredited = 0;
            continue;
        }
        if (method == "staticPurchaseProduct") {
            std::string product;
            words >> product;
            const StoreOutcome outcome = nextOutcome();
            ++asked_;
            ++purchases_;
            const std::string kind = kindOf(product, dialog);
            const auto named = namedAs_.find(kind);
            Purchase purchase{named == namedAs_.end() ? kind : named->second, product, outcome, moment_.day, launches_};
            if (only_ && kind != *only_) faults_.push_back(where + ": " + product + " was bought outside " + *only_);
            coinsCredited = 0;
            if (isPaid(outcome)) {
                owed_.push_back(purchase);
            } else {
                rows_[purchase.kind].bought[outcome].insert(moment_.day);
            }
        } else if (method == "pay") {
            const std::optional<Pay> pay = readPay(words);
            if (!pay) continue;
            if (!transactions_.insert(pay->transaction).second)
                faults_.push_back(where + ": " + pay->product + " was credited twice, on " + pay->transaction);
            const auto owed = owedFor(pay->product);
            if (owed == owed_.end()) {
                faults_.push_back(where + ": " + pay->product + " was credited with no purchase paid for");
            } else {
                credit(*owed, coinsCredited, pay->coins, energyGained, where);
                owed_.erase(owed);
            }
            coinsCredited = 0;
        }
    }
    taken_ = number;
}

std::vector<Sales::Purchase>::iterator Sales::owedFor(const std::string& product) {
    // The log names no purchase by its transaction. One of this launch is the likelier, and taking it keeps a purchase
    // that was never credited under its own day, where an older one left owed would take the blame.
    const auto ofProduct = [&](const Purchase& purchase) { return purchase.product == product; };
    const auto thisLaunch = std::ranges::find_if(
        owed_, [&](const Purchase& purchase) { return ofProduct(purchase) && purchase.launch == launches_; });
    return thisLaunch != owed_.end() ? thisLaunch : std::ranges::find_if(owed_, ofProduct);
}

void Sales::credit(const Purchase& purchase, int coinsCredited, int coinsOfProduct, std::optional<int> energyGained,
                   const std::string& where) {
    Row& row = rows_[purchase.kind];
    // A pending purchase counts on the day that it arrived.
    row.bought[purchase.outcome].insert(purchase.outcome == StoreOutcome::Pending ? moment_.day : purchase.day);
    if (coinsCredited > coinsOfProduct &&
        std::regex_match(purchase.product, std::ranges::find_if(kinds(), &Kind::byCoupon)->product))
        rows_["lucky coupon"].bought[purchase.outcome].insert(moment_.day);
    // The analytics log counts coins only: the energy that an energy pack brings is what the board's counter gained.
    if (!purchase.kind.starts_with("merge energy sale")) return;
    energyCredits_.push_back("day " + std::to_string(moment_.day) + ": " + purchase.product + ", " +
                             nameOf(purchase.outcome) + ", " + std::to_string(coinsCredited) + " coins, " +
                             (energyGained ? std::to_string(*energyGained) : "unseen") + " energy");
    if (energyGained && *energyGained <= 0)
        faults_.push_back(where + ": " + purchase.product + " was credited without its energy");
}

void Sales::finish() {
    for (const Purchase& purchase : owed_) {
        faults_.push_back("day " + std::to_string(purchase.day) + ": " + purchase.product + " (" +
                          nameOf(purchase.outcome) + ") was paid for and never credited");
    }
}

void Sales::print(std::ostream& out) const {
    out << "sale | offered";
    for (StoreOutcome outcome : outcomes()) out << " | " << nameOf(outcome);
    out << '\n';
    for (const auto& [name, row] : rows_) {
        out << name << " | " << dayRanges(row.offered);
        for (StoreOutcome outcome : outcomes()) {
            const auto days = row.bought.find(outcome);
            out << " | " << (days == row.bought.end() ? "-" : dayRanges(days->second));
        }
        out << '\n';
    }
    for (const std::string& line : energyCredits_) out << "energy pack credited on " << line << '\n';
    for (const Kind& kind : kinds()) {
        const bool met = std::ranges::any_of(
            rows_, [&](const auto& row) { return row.first.starts_with(kind.name) && !row.second.bought.empty(); });
        if (!met)
            out << kind.name << ": never bought" << (kind.unreachable ? std::string(": ") + kind.unreachable : "")
                << '\n';
    }
}

}  // namespace plumvale
