#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "app/save/FileConfig.h"
#include "app/save/SaveStep.h"
#include "app/save/SaveWriter.h"
#include "engine/base/EngineThread.h"
#include "engine/base/HostCall.h"
#include "engine/system/Clock.h"
#include "engine/system/FileFaults.h"
#include "engine/system/Files.h"
#include "support/HeldWriter.h"
#include "support/TemporaryFolder.h"

namespace plumvale {
namespace {

using engine::FileFaults;
using engine::Files;

/// Noon, 26 December 2026, as a virtual clock.
constexpr double kSomeDay = 1798286400;

class Writer : public ::testing::Test {
protected:
    Writer() { Files::createFolder(FileConfig::getDataDirectory()); }

    /// A call of the host into the game, whose saves are one commit.
    template <class Saves>
    static std::uint64_t step(Saves saves) {
        const engine::HostCall call;
        saves();
        return engine::HostCall::number();
    }

    static int commitPoints(const std::vector<FileFaults::Step>& steps) {
        return static_cast<int>(std::ranges::count_if(steps, [](const FileFaults::Step& step) {
            return step.change == FileFaults::Change::Rename && step.path == FileConfig::getCommitListPath();
        }));
    }

    const engine::DataFolder data_;
    const std::string user_ = FileConfig::getUserDataFilePath();
    const std::string app_ = FileConfig::getAppDataFilePath();
    const std::string adverts_ = FileConfig::getDataFilePath(FileConfig::kDataFileName_VideoAdData);
};

TEST_F(Writer, StepsMadeWhileItWritesJoinIntoOneCommitAndTheGameReadsThemBeforeTheyAreWritten) {
    HeldWriter held;
    step([&] {
        SaveStep::write(user_, "user 1");
        SaveStep::write(app_, "app 1");
    });
    held.waitUntilHeld();
    step([&] { SaveStep::write(user_, "user 2"); });
    const std::uint64_t last = step([&] {
        SaveStep::write(adverts_, "adverts 3");
        SaveStep::write(app_, SaveStep::read(app_).value() + ", 3");
    });

    EXPECT_EQ(SaveStep::read(user_), "user 2");
    EXPECT_EQ(SaveStep::read(app_), "app 1, 3");
    EXPECT_FALSE(Files::fileExists(adverts_));
    held.letGo();
    ASSERT_TRUE(SaveWriter::flush(10));

    EXPECT_EQ(Files::readText(user_), "user 2");
    EXPECT_EQ(Files::readText(app_), "app 1, 3");
    EXPECT_EQ(Files::readText(adverts_), "adverts 3");
    // Three steps, two commits: the second step's and the third's were written as one, and as the third's.
    const std::vector<FileFaults::Step> steps = FileFaults::steps();
    EXPECT_EQ(commitPoints(steps), 2);
    EXPECT_EQ(steps.back().call, last);
}

TEST_F(Writer, MakesAgainTheFoldersThatWereRemovedWhileTheGameRan) {
    const std::string backup = FileConfig::getDataFilePathForBackup(FileConfig::kDataFileName_VideoAdData);
    step([&] { SaveStep::write(adverts_, "adverts 1"); });
    Files::removeFolder(FileConfig::getDataDirectory());
    step([&] {
        SaveStep::write(adverts_, "adverts 2");
        SaveStep::write(backup, "adverts 2");
    });

    ASSERT_TRUE(SaveWriter::flush(10));
    EXPECT_EQ(Files::readText(adverts_), "adverts 2");
    EXPECT_EQ(Files::readText(backup), "adverts 2");
}

TEST_F(Writer, AFailingDiskIsTriedAgainAfterAGrowingPauseAndWhatWaitsOnTheWriteWaitsForIt) {
    SaveWriter::setPace(SaveWriter::Pace::Free);
    std::mutex mutex;
    std::vector<double> tries;
    FileFaults::killWhen([&](const FileFaults::Step& step) {
        const std::lock_guard lock(mutex);
        if (step.change == FileFaults::Change::Write) tries.push_back(engine::Clock::steady());
        return false;
    });
    FileFaults::fillDisk(true);
    int failures = 0;
    bool written = false;
    SaveWriter::submit({{{user_, "user 0"}}, {[&] { ++failures; }}});
    SaveWriter::whenWritten([&] { written = true; });

    // A frame's worth of saves, as the game would go on making them, for 1.2 s.
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 1; std::chrono::steady_clock::now() - start < std::chrono::milliseconds(1200); ++frame) {
        SaveWriter::submit({{{user_, "user " + std::to_string(frame)}}, {}});
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    engine::EngineThread::runPosted();
    {
        const std::lock_guard lock(mutex);
        ASSERT_GE(tries.size(), 2u);
        EXPECT_LE(tries.size(), 3u);
        EXPECT_GE(tries[1] - tries[0], SaveWriter::kFirstRetrySeconds * 0.9);
    }
    EXPECT_GE(failures, 1);
    EXPECT_FALSE(written);
    EXPECT_FALSE(Files::fileExists(user_));

    FileFaults::fillDisk(false);
    ASSERT_TRUE(SaveWriter::flush(10));
    FileFaults::killWhen(nullptr);
    EXPECT_TRUE(written);
    EXPECT_EQ(SaveStep::read(user_), Files::readText(user_));
    EXPECT_NE(Files::readText(user_), "user 0");
}

TEST_F(Writer, AFlushWritesWhatRunsOnceTheCommitsAreWrittenCommitsAgain) {
    HeldWriter held;
    step([&] { SaveStep::write(user_, "user 1"); });
    held.waitUntilHeld();
    // As the store forgets an order once its record is written, and what that changes is a commit of its own.
    SaveWriter::whenWritten([&] { step([&] { SaveStep::write(app_, "app 2"); }); });
    held.letGo();

    EXPECT_TRUE(SaveWriter::flush(10));
    EXPECT_FALSE(SaveWriter::isWriting());
    EXPECT_EQ(Files::readText(user_), "user 1");
    EXPECT_EQ(Files::readText(app_), "app 2");
}

TEST_F(Writer, StopsOnceTheCommitUnderWayIsWrittenAndLeavesTheNextUnwrittenUntilItStartsAgain) {
    HeldWriter held;
    step([&] { SaveStep::write(user_, "user 1"); });
    held.waitUntilHeld();
    step([&] { SaveStep::write(app_, "app 2"); });

    EXPECT_FALSE(SaveWriter::stop(0.2));
    held.letGo();
    EXPECT_TRUE(SaveWriter::stop(10));
    EXPECT_EQ(Files::readText(user_), "user 1");
    EXPECT_FALSE(Files::fileExists(app_));
    EXPECT_TRUE(SaveWriter::isWriting());

    ASSERT_TRUE(SaveWriter::flush(10));
    EXPECT_EQ(Files::readText(app_), "app 2");
}

TEST_F(Writer, StopsAtOnceHoweverLittleTimeIsLeftWhenItIsNotWriting) {
    SaveWriter::setPace(SaveWriter::Pace::Free);
    // Once everything is written, as when the game has sat in the background since its save.
    step([&] { SaveStep::write(user_, "user 1"); });
    ASSERT_TRUE(SaveWriter::flush(10));
    EXPECT_TRUE(SaveWriter::stop(0));

    // Between two tries of a commit that the disk refused: it stays for the writer's next start.
    FileFaults::fillDisk(true);
    step([&] { SaveStep::write(app_, "app 1"); });
    ASSERT_FALSE(SaveWriter::flush(10));
    EXPECT_TRUE(SaveWriter::stop(0));
    EXPECT_TRUE(SaveWriter::isWriting());
    FileFaults::fillDisk(false);
    ASSERT_TRUE(SaveWriter::flush(10));
    EXPECT_EQ(Files::readText(app_), "app 1");
}

TEST_F(Writer, TheWayOutsTimeRunsOnlyWhileOneOfItsStepsWaitsUntilTheAppIsBack) {
    using namespace std::chrono_literals;
    const auto held = [](std::chrono::milliseconds wait) {
        const SaveWriter::Leaving leaving;
        std::this_thread::sleep_for(wait);
    };
    EXPECT_EQ(SaveWriter::leavingSecondsLeft(), SaveWriter::kLeavingSeconds);
    {
        // A step within a step, as a quit's save within the touch that quits, counts once.
        const SaveWriter::Leaving leaving;
        held(300ms);
    }
    const double afterTheFirst = SaveWriter::leavingSecondsLeft();
    EXPECT_LE(afterTheFirst, SaveWriter::kLeavingSeconds - 0.3);
    EXPECT_GT(afterTheFirst, SaveWriter::kLeavingSeconds - 1.3);

    // Sitting in the background, with nothing waiting.
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(SaveWriter::leavingSecondsLeft(), afterTheFirst);
    held(200ms);
    EXPECT_LE(SaveWriter::leavingSecondsLeft(), afterTheFirst - 0.2);

    SaveWriter::cameBack();
    EXPECT_EQ(SaveWriter::leavingSecondsLeft(), SaveWriter::kLeavingSeconds);
}

TEST_F(Writer, TheHeldWriterTriesACommitThatFailedAgainOnceItsPauseIsOverThoughNoOtherComes) {
    // The driver's pace, on its virtual clock: a purchase credited on a full disk is written once space is back.
    engine::Clock::useVirtual(kSomeDay);
    SaveWriter::setPace(SaveWriter::Pace::Held);
    FileFaults::fillDisk(true);
    step([&] { SaveStep::write(user_, "user 1"); });
    bool written = false;
    SaveWriter::whenWritten([&] { written = true; });
    engine::EngineThread::runPosted();
    ASSERT_TRUE(SaveWriter::isWriting());

    FileFaults::fillDisk(false);
    constexpr double kFrame = 1.0 / 60;
    for (double waited = 0; waited < 2 * SaveWriter::kFirstRetrySeconds && !written; waited += kFrame) {
        engine::Clock::advance(kFrame);
        engine::EngineThread::runPosted();
    }
    EXPECT_TRUE(written);
    EXPECT_EQ(Files::readText(user_), "user 1");
}

TEST_F(Writer, AProcessThatEndsWhileItWritesLetsTheCommitUnderWayFinishBeforeAnythingItUsesIsDestroyed) {
    // As a test or a benchmark ends, by `exit` and without the game's own end, on a slow disk.
    const pid_t child = fork();
    if (child == 0) {
        SaveWriter::setPace(SaveWriter::Pace::Free);
        FileFaults::slowDown(std::chrono::milliseconds(100));
        step([&] {
            SaveStep::write(user_, "user 1");
            SaveStep::write(app_, "app 1");
        });
        while (!Files::fileExists(user_ + Files::kDraftSuffix)) std::this_thread::yield();
        std::exit(EXIT_SUCCESS);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), EXIT_SUCCESS);
    EXPECT_EQ(Files::readText(user_), "user 1");
    EXPECT_EQ(Files::readText(app_), "app 1");
}

}  // namespace
}  // namespace plumvale
