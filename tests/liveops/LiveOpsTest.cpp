/*
 * Gives the live-ops suites a shared text form for rewards and saved records, so that tests
 * compare whole states as strings. The fixture's steps drive the running game: a restart saves
 * before it relaunches, wins go through the current main level, and a purchase passes through the
 * store's callback as a completed and then a pending transaction.
 */
#include "liveops/LiveOpsTest.h"

#include "core/json/VTJson.h"
#include "engine/base/Log.h"
#include "level/Level.h"
#include "platform/purchases/IAPCallback.h"
#include "platform/purchases/IAPTransaction.h"

namespace plumvale {

std::string describe(const RewardList& rewards) {
    std::string text;
    for (const Reward* reward : rewards) {
        text += formatText("%s%d_%d", text.empty() ? "" : " ", static_cast<int>(reward->getType()), reward->getCount());
        if (reward->getItemID()) text += formatText("_%d_%d", reward->getItemID(), reward->getItemLevel());
    }
    return text;
}

VTDictionary* parse(std::string_view json) {
    return VTJson::parseJson(json)->dictionaryValue();
}

std::string savedForm(VTCoding& record) {
    VTCoder coder;
    record.encodeWithCoder(&coder);
    return VTJson::writeJson(coder.getEncodeDic())->getString();
}

void load(VTCoding& record, std::string_view json) {
    record.initWithCoder(VTCoder::create(parse(json)));
}

void LiveOpsTest::restart() {
    DataManager::saveDataManager();
    relaunch();
}

void LiveOpsTest::expectOpensOnlyAfter(const std::function<bool()>& opens, double seconds) {
    restart();
    EXPECT_FALSE(opens()) << "at once";
    skip(seconds - kSecondsPerMinute);
    EXPECT_FALSE(opens()) << "a minute before";
    // The first skip stopped 60 seconds short, so these 120 end 60 seconds past the due time.
    skip(2 * kSecondsPerMinute);
    EXPECT_TRUE(opens()) << "a minute after";
}

void LiveOpsTest::winLevels(int count) {
    for (int i = 0; i < count; ++i) {
        Level* level = user()->getCurrentLevel();
        level->checkBonusReward();
        level->markFirstPassLevel();
        level->updateLevelStatus();
    }
}

void LiveOpsTest::passAllLevels() {
    reachLevel(kMaxLevelID);
    // Reaching the last level leaves it unpassed; its star is what counts as passing it.
    user()->getCurrentLevel()->getLevelStar()->setStar(1);
    user()->saveAllLevelData();
}

void LiveOpsTest::buy(IAPProductID product) {
    // Static, so that each purchase in the process has a transaction ID of its own.
    static int purchases = 0;
    IAPTransaction* transaction = IAPTransaction::create(std::to_string(++purchases), product);
    IAPCallback::purchaseCompleted(transaction);
    IAPCallback::handlePendingTransaction(transaction);
}

}  // namespace plumvale
