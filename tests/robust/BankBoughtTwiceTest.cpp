// The piggy bank bought a second time while the store still holds the first purchase back, through the driver.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "robust/Journey.h"

namespace plumvale {
namespace {

/// A player at level 30 whose first bank holds 3000 coins, enough to be opened.
constexpr int kBankedCoins = 3000;
const std::string kBank = R"({"VTCK":"VTC","VTVK":{"1":)" + std::to_string(kBankedCoins) + R"(,"6":1,"7":2,"8":true}})";

/// The store holds the first purchase back and arrives with it a few seconds later, while the bank that the second
/// purchase opened is on screen.
std::string hostHolding(int seconds) {
    return R"({"adverts": {"available": false}, "store": {"purchases": ["pending", "completed"], "pendingSeconds": )" +
           std::to_string(seconds) + "}}";
}
constexpr int kArrivesWhileTheBankIsOpen = 7;
/// Or only at a later launch.
constexpr int kArrivesLater = 3600;

/// The player buys the bank, buys it again while the store holds the first purchase, and breaks the bank that the
/// second opened.
const std::string kBuyTwiceAndBreak =
    "reach PiggyBankAlert\nwait 2\ntap $1.99\nwait 2\ntap $1.99\nwait 4\n" + std::string(Journey::kBreakTheBank);
/// The first purchase is credited once the bank is closed, and opens a bank of its own.
const std::string kUpToTheSecondBank = kBuyTwiceAndBreak + "until PiggyBankOpenAlert 5\nwait 2\n";

/// The transactions that the game credited, by their `pay` reports in the host's logs.
std::multiset<std::string> creditedTransactions(const std::string& hostLogs, const std::string& product) {
    std::multiset<std::string> transactions;
    const std::regex pay("^pay " + product + " .* (\\S+)$");
    std::istringstream lines(hostLogs);
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (std::regex_match(line, match, pay)) transactions.insert(match[1]);
    }
    return transactions;
}

/// A player with a bank of 3000 coins who buys it twice while the store holds the first purchase back.
class BankBoughtTwice : public testing::Test {
protected:
    /// Plays the script in a fresh copy of the player, and gives its folder.
    std::string play(int heldSeconds, const std::string& script) {
        JourneyPlan plan = planOf("level 30\n", hostHolding(heldSeconds), script);
        plan.prepare = [](const std::string& data) { writeSave(data + "/Data/piggybankdata.bin", kBank); };
        journey_.emplace(plan);
        const std::string data = journey_->freshCopy("data");
        const ProgramRun before =
            runShell("./plumvale-drive " + journey_->optionsFor(journey_->freshCopy("before")), "state\n");
        const std::optional<Progress> start = lastProgress(before.out);
        EXPECT_TRUE(start) << before.out << before.errors;
        startCoins_ = start ? start->coins : 0;
        run_ = runShell("./plumvale-drive " + journey_->optionsFor(data), script);
        EXPECT_EQ(run_.status, 0) << run_.errors;
        keepHostLog(data);
        return data;
    }

    /// Where the next launch finds the player, having gone home through what the map opens.
    std::optional<Progress> relaunch(const std::string& data) {
        const std::optional<Progress> next = journey_->relaunch(data);
        keepHostLog(data);
        return next;
    }

    /// Each launch writes its log afresh.
    void keepHostLog(const std::string& data) { hostLogs_ += engine::Files::readText(data + "/host.log").value_or(""); }

    /// Both payments were credited, each on its own transaction, each paid a bank of 3000 coins, none waits, and
    /// every order was finished so that no later launch is handed one again.
    void expectBothBanksPaid(const std::string& data, const std::optional<Progress>& end) const {
        const std::multiset<std::string> credited = creditedTransactions(hostLogs_, "plumvale.piggy_bank_1");
        EXPECT_EQ(credited.size(), 2u) << hostLogs_;
        EXPECT_EQ(std::set<std::string>(credited.begin(), credited.end()).size(), credited.size());
        ASSERT_TRUE(end);
        EXPECT_EQ(end->pending, 0);
        EXPECT_EQ(end->coins, startCoins_ + 2 * kBankedCoins);
        for (const auto& order : std::filesystem::directory_iterator(data + "/Orders"))
            ADD_FAILURE() << "unfinished order " << order.path();
    }

    std::optional<Journey> journey_;
    ProgramRun run_;
    std::string hostLogs_;
    int startCoins_ = 0;
};

TEST_F(BankBoughtTwice, ThePurchaseThatArrivesWhileTheBankIsOpenIsCreditedAfterTheClaimAndOpensABankOfItsOwn) {
    const std::string data = play(kArrivesWhileTheBankIsOpen, kBuyTwiceAndBreak + "home 30\nstate\n");
    expectBothBanksPaid(data, lastProgress(run_.out));
    // And the map that the next launch builds finds nothing more to pay.
    expectBothBanksPaid(data, relaunch(data));
}

TEST_F(BankBoughtTwice, TheSecondBankOpensAgainAfterAKillWhileItShows) {
    const std::string data = play(kArrivesWhileTheBankIsOpen, kUpToTheSecondBank);
    expectBothBanksPaid(data, relaunch(data));
}

TEST_F(BankBoughtTwice, APurchaseHeldUntilALaterLaunchPaysTheBankItWasBoughtFor) {
    const std::string data = play(kArrivesLater, kBuyTwiceAndBreak + "home 30\nstate\n");
    expectBothBanksPaid(data, relaunch(data));
}

}  // namespace
}  // namespace plumvale
