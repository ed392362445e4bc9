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
const std::string kBank = R"({"VTCK":"VTC","VTVK":{"1":)" + std::to_string(kBankedCoins) + R"(,"6":1,"7":2,"8":1}})";

/// The store holds the first purchase back and arrives with it a few seconds later, while the bank that the second
/// purchase opened is on screen; the player breaks it, claims its coins and goes home through what the map opens.
const std::string kHost = R"({"adverts": {"available": false}, "store": {"purchases": ["pending", "completed"],
                             "pendingSeconds": 7}})";
const std::string kScript = "reach PiggyBankAlert\nwait 2\ntap $1.99\nwait 2\ntap $1.99\nwait 4\n" +
                            std::string(Journey::kBreakTheBank) + "home 30\nstate\n";

/// The transactions that the game credited, by their `pay` reports in the host's log.
std::multiset<std::string> creditedTransactions(const std::string& hostLog, const std::string& product) {
    std::multiset<std::string> transactions;
    const std::regex pay("^pay " + product + " .* (\\S+)$");
    std::istringstream lines(engine::Files::readText(hostLog).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (std::regex_match(line, match, pay)) transactions.insert(match[1]);
    }
    return transactions;
}

TEST(BankBoughtTwice, ThePurchaseThatArrivesWhileTheBankIsOpenIsCreditedAfterTheClaim) {
    JourneyPlan plan = planOf("level 30\n", kHost, kScript);
    plan.prepare = [](const std::string& data) { writeSave(data + "/Data/piggybankdata.bin", kBank); };
    const Journey journey(plan);
    const std::string data = journey.freshCopy("data");
    const ProgramRun run = runShell("./plumvale-drive " + journey.optionsFor(data), kScript);
    ASSERT_EQ(run.status, 0) << run.errors;

    // The store took two payments: the game credits each on its own transaction, and keeps none waiting.
    const std::multiset<std::string> credited = creditedTransactions(data + "/host.log", "plumvale.piggy_bank_1");
    EXPECT_EQ(credited.size(), 2u) << engine::Files::readText(data + "/host.log").value_or("");
    EXPECT_EQ(std::set<std::string>(credited.begin(), credited.end()).size(), credited.size());
    const std::optional<Progress> progress = lastProgress(run.out);
    ASSERT_TRUE(progress) << run.out;
    EXPECT_EQ(progress->pending, 0);
    // The bank's coins were paid out once at least, whichever bank the later purchase then opened.
    EXPECT_GE(progress->coins, kBankedCoins);
    // Every order was finished, so that no later launch is handed one again.
    for (const auto& order : std::filesystem::directory_iterator(data + "/Orders"))
        ADD_FAILURE() << "unfinished order " << order.path();
}

}  // namespace
}  // namespace plumvale
