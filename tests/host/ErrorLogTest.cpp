#include "host/common/ErrorLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "engine/base/Log.h"
#include "engine/system/Files.h"
#include "support/TemporaryFolder.h"

namespace host {
namespace {

using engine::Files;

class ErrorLogTest : public ::testing::Test {
protected:
    /// One run of the game, which logs these errors.
    void run(const std::vector<std::string>& errors) const {
        ErrorLog::keepIn(folder_.path());
        for (const std::string& error : errors) engine::Log::error(error);
        engine::Log::info("Not an error");
        ErrorLog::stop();
    }

    std::vector<std::string> lines() const {
        std::istringstream log(Files::readText(file_).value_or(""));
        std::vector<std::string> lines;
        for (std::string line; std::getline(log, line);) lines.push_back(line);
        return lines;
    }

    int runs() const {
        return static_cast<int>(
            std::ranges::count_if(lines(), [](const std::string& line) { return line.starts_with("== Plumvale "); }));
    }

    const engine::TemporaryFolder folder_;
    const std::string file_ = folder_.path(ErrorLog::kFileName);
};

TEST_F(ErrorLogTest, KeepsTheErrorsOfTheLastRunsThatHadAny) {
    run({"The first run's error"});
    run({});
    EXPECT_EQ(runs(), 1);
    for (int number = 2; number <= ErrorLog::kRunsKept + 1; ++number) run({"Run " + std::to_string(number)});

    EXPECT_EQ(runs(), ErrorLog::kRunsKept);
    const std::string log = Files::readText(file_).value_or("");
    EXPECT_EQ(log.find("first run"), std::string::npos) << log;
    EXPECT_NE(log.find("Run 2"), std::string::npos) << log;
    EXPECT_EQ(log.find("Not an error"), std::string::npos) << log;
    EXPECT_FALSE(Files::fileExists(file_ + ".tmp"));
}

TEST_F(ErrorLogTest, ARunKeepsALineForEachOfItsErrorsUpToItsShare) {
    std::vector<std::string> errors{"Two\nlines", std::string(2 * ErrorLog::kLongestLine, 'x'),
                                    std::string(ErrorLog::kLongestLine - 1, 'y') + "é"};
    while (errors.size() < ErrorLog::kLinesPerRun + 10) errors.push_back("Again");
    run(errors);

    const std::vector<std::string> kept = lines();
    ASSERT_EQ(kept.size(), 1 + ErrorLog::kLinesPerRun + 1);
    // After the time of day.
    EXPECT_TRUE(kept[1].ends_with(" Two lines")) << kept[1];
    EXPECT_EQ(kept[2].substr(9), std::string(ErrorLog::kLongestLine, 'x') + "…");
    // Cut where a character ends.
    EXPECT_EQ(kept[3].substr(9), std::string(ErrorLog::kLongestLine - 1, 'y') + "…");
    EXPECT_NE(kept.back().find("keeps no more"), std::string::npos) << kept.back();
}

TEST_F(ErrorLogTest, ALogThatCannotBeWrittenCostsNothingButItself) {
    ASSERT_TRUE(Files::createFolder(file_));
    ErrorLog::keepIn(folder_.path());
    engine::Log::error("Lost");
    EXPECT_TRUE(engine::Log::flush(10));
    ErrorLog::stop();
    EXPECT_TRUE(Files::folderExists(file_));
    EXPECT_FALSE(Files::fileExists(file_ + ".tmp"));
}

}  // namespace
}  // namespace host
