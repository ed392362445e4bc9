// The coin store as the map opens it, in every language at the widest and the narrowest store: the remove-ads card's
// message, two lines in most languages, keeps its dark outline off the card's dark foot and its shaded top.

#include <gtest/gtest.h>

#include <string>

#include "support/DeviceLanguages.h"
#include "support/Program.h"
#include "support/TemporaryFolder.h"

namespace plumvale {
namespace {

constexpr const char* kShapes[] = {"720x1280", "960x1280"};

class CoinStore : public testing::TestWithParam<const char*> {};

/// Nothing in the store as it opens misfits, the card's message included.
TEST_P(CoinStore, FitsAsItOpens) {
    for (const char* shape : kShapes) {
        engine::TemporaryFolder folder;
        const ProgramRun run = drive(
            "level 151\nback\nuntil MainMenuLayer\nhome 60\ntap MainCoinPanel\nuntil CoinStoreAlert\nwait 2\n"
            "fit\ntree\n",
            std::string("--language ") + GetParam() + " --size " + shape + " --data " + folder.path("data"));
        ASSERT_EQ(run.status, 0) << shape << ": " << run.errors;
        // What the check prints comes before the tree, which shows that the card was there to be read.
        const std::size_t tree = run.out.find("Scene [");
        ASSERT_NE(tree, std::string::npos) << shape << ": " << run.out;
        EXPECT_EQ(run.out.substr(0, tree), "") << shape;
        EXPECT_NE(run.out.find("\"CoinStoreLayer/removeAdsBg.png\"", tree), std::string::npos) << shape;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, CoinStore, layoutDeviceLanguages(), languageCaseName);

}  // namespace
}  // namespace plumvale
