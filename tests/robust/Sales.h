#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "robust/Calendar.h"
#include "robust/SceneTree.h"

namespace plumvale {

/// What the store answers a purchase, as the host scripts it.
enum class StoreOutcome { Completed, Cancelled, Failed, Pending, Redelivered };

/// Every kind of sale that the game has: the days on which its dialog offered it, and each purchase in it, by the
/// store's outcome and the day on which it was credited. The host log says what was asked of the store (`staticPurchase
/// Product`) and what the game credited (`pay`); each purchase that the store paid for must be credited once, on its
/// transaction, and none that it did not.
class Sales {
public:
    static std::vector<StoreOutcome> outcomes();
    static std::string nameOf(StoreOutcome outcome);
    /// Whether the store took the money.
    static bool isPaid(StoreOutcome outcome);

    /// A new launch, whose log is read from its start and whose store answers its purchases in this order, then
    /// completes them.
    void launched(const Moment& moment, std::vector<StoreOutcome> script);
    /// A dialog in front, and what it shows.
    void sawDialog(const Moment& moment, const std::string& dialog, const std::vector<TreeNode>& shown);
    /// The outcome that the store gives the next purchase of this launch.
    StoreOutcome nextOutcome() const;
    /// Whether the player, early in the year, pays nothing until it has met the offer that only those who have never
    /// paid get.
    bool holdsPayments() const;
    /// Whether this dialog offers any kind of sale.
    bool sells(const std::string& dialog, const std::vector<TreeNode>& shown) const;
    /// Whether a purchase in this dialog would be one of a kind that has not yet met the store's next outcome.
    bool wants(const std::string& dialog, const std::vector<TreeNode>& shown) const;
    /// Whether what this dialog sells pays for one thing, a payment for which waits to be credited: the game takes no
    /// tap on its price meanwhile.
    bool waitsForACredit(const std::string& dialog, const std::vector<TreeNode>& shown) const;
    /// Whether the player leaves the buttons of this dialog alone, but for the prices that it wants: one that could buy
    /// what the player holds back, or in a stretch one that offers another kind.
    bool leavesAlone(const std::string& dialog, const std::vector<TreeNode>& shown) const;
    /// What of the dialog holds the prices that the player may want: in a stretch only those of its kind.
    std::vector<TreeNode> pricedPart(const std::string& dialog, const std::vector<TreeNode>& shown) const;

    /// From now on the player buys in this kind alone, as a stretch of the year that meets it on its dates does.
    void buyOnlyIn(std::string kind) { only_ = std::move(kind); }
    /// The outcomes with which the kind has been bought.
    std::set<StoreOutcome> outcomesMet(const std::string& kind) const;

    /// Takes what the log holds beyond what was taken: the purchases asked in the dialog that stood in front, and the
    /// credits. The merge energy that the command gained, where it is known, tells whether an energy pack paid its
    /// energy.
    void check(const std::string& hostLog, const std::string& dialog, std::optional<int> energyGained,
               const std::string& where);
    /// The year is over: what was paid for and is still not credited is lost.
    void finish();

    /// A table: for each kind, the days on which it was offered, and those of each outcome; then why a kind that was
    /// never bought could not be.
    void print(std::ostream& out) const;
    const std::vector<std::string>& faults() const { return faults_; }
    /// Purchases asked of the store over the year.
    int purchases() const { return purchases_; }

    /// Its books, to a keeper that writes or reads them (`Kept.h`).
    template <class Keeper>
    void keep(Keeper& keeper) {
        keeper(moment_, launches_, script_, asked_, taken_, owed_, transactions_, namedAs_, rows_, energyCredits_,
               faults_, purchases_, only_);
    }

private:
    struct Purchase {
        std::string kind;
        std::string product;
        StoreOutcome outcome;
        int day = 0;
        /// The launch, counted from 1, in which it was asked of the store.
        int launch = 0;

        template <class Keeper>
        void keep(Keeper& keeper) {
            keeper(kind, product, outcome, day, launch);
        }
    };
    struct Row {
        std::set<int> offered;
        std::map<StoreOutcome, std::set<int>> bought;

        template <class Keeper>
        void keep(Keeper& keeper) {
            keeper(offered, bought);
        }
    };
    /// Whether a purchase in the kind is paid for and not yet credited.
    bool isOwedIn(const std::string& kind) const;
    /// The purchase paid for and not yet credited that a credit of the product settles.
    std::vector<Purchase>::iterator owedFor(const std::string& product);
    void credit(const Purchase& purchase, int coinsCredited, int coinsOfProduct, std::optional<int> energyGained,
                const std::string& where);

    Moment moment_;
    int launches_ = 0;
    std::vector<StoreOutcome> script_;
    std::size_t asked_ = 0;
    std::size_t taken_ = 0;
    /// Paid for and waiting for the game to credit them, in order.
    std::vector<Purchase> owed_;
    std::set<std::string> transactions_;
    /// Each kind by the name under which its dialog last offered it, with its design.
    std::map<std::string, std::string> namedAs_;
    std::map<std::string, Row> rows_;
    /// What each energy pack paid: its coins, which the ledger holds, and its energy, which the board's counter shows.
    std::vector<std::string> energyCredits_;
    std::vector<std::string> faults_;
    int purchases_ = 0;
    /// The only kind in which a stretch buys.
    std::optional<std::string> only_;
};

}  // namespace plumvale
