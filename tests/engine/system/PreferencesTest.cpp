/*
 * Checks that preferences are readable as soon as they are set, while a writer puts them on disk
 * behind the caller. Launches are played by forked children, whose exit codes carry what they
 * read, and file faults hold, kill or refuse a write at a chosen step. The tests then compare
 * memory, the file and the answers given to those who asked to hear about the writing.
 */
#include "engine/system/Preferences.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <optional>
#include <vector>

#include "engine/base/EngineThread.h"
#include "engine/system/FileFaults.h"
#include "engine/system/Files.h"
#include "engine/system/PropertyList.h"
#include "support/HeldChange.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

// Outside 0 to 255, so it cannot be mistaken for a real exit code.
constexpr int kKilled = -1;
constexpr double kLongestWrite = 10;

class PreferencesTest : public ::testing::Test {
protected:
    PreferencesTest() { Preferences::setPace(Preferences::Pace::Free); }

    /// Runs a launch of the game in a process of its own, which reads the preferences afresh, and gives its exit code,
    /// or `kKilled`.
    static int launch(const std::function<int()>& life) {
        const pid_t child = fork();
        // Leaves without running destructors or exit handlers, so the child does not tear down its
        // copies of the fixture and the test runner.
        if (child == 0) _exit(life());
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : kKilled;
    }

    /// What the file holds, read as the next launch would read it; nothing when it does not read.
    std::optional<Value> onDisk() const { return PropertyList::read(file_); }

    // Matches by prefix, so that steps on a draft, named after the file with a suffix, count as
    // well.
    static bool isTheFile(const FileFaults::Step& step, const std::string& file) { return step.path.starts_with(file); }

    int renames() const {
        // Here the path must match exactly: each rename onto the file marks one finished write.
        return static_cast<int>(std::ranges::count_if(FileFaults::steps(), [&](const FileFaults::Step& step) {
            return step.change == FileFaults::Change::Rename && step.path == file_;
        }));
    }

    // Must stay ahead of the file's path, which is built from it during initialisation.
    const DataFolder data_;
    const std::string file_ = data_.path("Preferences.plist");
};

TEST_F(PreferencesTest, ASetIsReadAtOnceAndIsOnDiskOnceTheWriterIsDoneWithTheNewestWinning) {
    Preferences::setInt("section", 1);
    ASSERT_TRUE(Preferences::flush(kLongestWrite));
    // Set up after the first flush, so that it catches the write of 2 and not that of 1.
    HeldChange held([&](const FileFaults::Step& step) { return isTheFile(step, file_); });
    Preferences::setInt("section", 2);
    // The writer must already be busy with 2 before the next sets; otherwise it could take all
    // three in one write and the count of renames would differ.
    held.waitUntilHeld();
    std::optional<bool> afterWriting;
    Preferences::afterWriting([&](bool written) { afterWriting = written; });
    Preferences::setInt("section", 3);
    Preferences::setInt("definition", 4);

    EXPECT_EQ(Preferences::getInt("section"), 3);
    EXPECT_EQ(Preferences::getInt("definition"), 4);
    EXPECT_EQ((*onDisk())["section"].asInt(), 1);
    // Gives a callback that was posted too early the chance to run and be noticed.
    EngineThread::runPosted();
    EXPECT_EQ(afterWriting, std::nullopt);

    held.letGo();
    ASSERT_TRUE(Preferences::flush(kLongestWrite));
    EXPECT_EQ(afterWriting, true);
    EXPECT_EQ(onDisk(), Value(Value::Map{{"definition", 4}, {"section", 3}}));
    // The held set's write, then one for the two sets made while it was held.
    EXPECT_EQ(renames(), 3);
    // A set that changes nothing writes nothing.
    Preferences::setInt("section", 3);
    ASSERT_TRUE(Preferences::flush(kLongestWrite));
    EXPECT_EQ(renames(), 3);
}

TEST_F(PreferencesTest, TheNextLaunchReadsWhatALaunchSetAndFlushed) {
    EXPECT_EQ(launch([] {
                  Preferences::setInt("section", 3);
                  Preferences::setInt("definition", 2);
                  return Preferences::flush(kLongestWrite) ? 0 : 1;
              }),
              0);
    // Packs both values into one exit code: 3 * 10 + 2 = 32.
    EXPECT_EQ(launch([] { return Preferences::getInt("section") * 10 + Preferences::getInt("definition"); }), 32);
}

TEST_F(PreferencesTest, AKillInAWriteLosesAtMostItsSetAndLeavesTheFileWhole) {
    // Death at the write leaves the draft unfinished; death at the rename leaves the new contents
    // without the file's name. Both must keep the old file.
    for (const FileFaults::Change fatal : {FileFaults::Change::Write, FileFaults::Change::Rename}) {
        const DataFolder data;
        const std::string file = data.path("Preferences.plist");
        const auto setAndDie = [&] {
            Preferences::setInt("section", 3);
            if (!Preferences::flush(kLongestWrite)) return 1;
            // Armed only after the first set is on disk, so it is the second write that dies.
            FileFaults::killWhen(
                [&](const FileFaults::Step& step) { return step.change == fatal && isTheFile(step, file); });
            Preferences::setInt("definition", 5);
            Preferences::flush(kLongestWrite);
            // Reached only if the kill did not strike, and the exit code then differs from the
            // expected one.
            return 0;
        };
        EXPECT_EQ(launch(setAndDie), kKilled);
        const std::optional<Value> kept = PropertyList::read(file);
        ASSERT_TRUE(kept);
        EXPECT_EQ(*kept, Value(Value::Map{{"section", 3}}));
        // The default 7 stands in for the lost set, giving 3 * 10 + 7 = 37; had the 5 survived, it
        // would be 35.
        EXPECT_EQ(launch([] { return Preferences::getInt("section") * 10 + Preferences::getInt("definition", 7); }),
                  37);
    }
}

TEST_F(PreferencesTest, AWriteThatTheDiskRefusedIsNeitherTakenForWrittenNorForgotten) {
    const LogCapture log;
    FileFaults::fillDisk(true);
    Preferences::setInt("section", 3);
    std::vector<bool> answers;
    const auto answer = [&](bool written) { answers.push_back(written); };
    // One that waits for the write, and one that comes once the writer has given up.
    Preferences::afterWriting(answer);
    EXPECT_FALSE(Preferences::flush(kLongestWrite));
    // No write is under way any more, so the answer comes at once, and it is still false because
    // the set is not on disk.
    Preferences::afterWriting(answer);
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    // The refused value stays in memory, where the game goes on reading it.
    EXPECT_EQ(Preferences::getInt("section"), 3);
    EXPECT_FALSE(onDisk());

    FileFaults::fillDisk(false);
    // No new set is made: flushing alone must try the refused one again.
    EXPECT_TRUE(Preferences::flush(kLongestWrite));
    Preferences::afterWriting(answer);
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(onDisk(), Value(Value::Map{{"section", 3}}));
    EXPECT_FALSE(log.errors.empty());
}

TEST_F(PreferencesTest, BelongToTheDataFolder) {
    Preferences::setInt("section", 0);
    Preferences::setInt("definition", 2);
    // The default of 1 tells a stored zero apart from a missing key.
    EXPECT_EQ(Preferences::getInt("section", 1), 0);
    EXPECT_EQ(Preferences::getInt("definition"), 2);

    const DataFolder second;
    // The newer folder has taken over and holds no such key, so the default comes back and nothing
    // carries over from the first.
    EXPECT_EQ(Preferences::getInt("section", 1), 1);
}

}  // namespace
}  // namespace engine
