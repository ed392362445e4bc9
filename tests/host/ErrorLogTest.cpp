#include "host/common/ErrorLog.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <sstream>
#include <vector>

#include "engine/base/Log.h"
#include "engine/system/Files.h"
#include "engine/system/OwnFile.h"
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
    const std::string draft_ = file_ + ".tmp";
};

/// Has the log look at its file for as long as it lives. The log would keep the look past the test, with whatever of
/// the test it holds gone, and call it in the next test that writes a file.
class LookWhenInPlace {
public:
    explicit LookWhenInPlace(std::function<void()> look) { ErrorLog::whenInPlace(std::move(look)); }
    LookWhenInPlace(const LookWhenInPlace&) = delete;
    LookWhenInPlace& operator=(const LookWhenInPlace&) = delete;
    ~LookWhenInPlace() { ErrorLog::whenInPlace(nullptr); }
};

/// Whatever stands in the way of the file or of its draft, the run's errors are kept, in a file of their own that no
/// one else can read, and the game ends.
TEST_F(ErrorLogTest, NothingInTheWayOfTheFileOrItsDraftHoldsTheGameOrIsWrittenThrough) {
    const std::string other = folder_.write("other", "Not the log's");
    const struct {
        const char* what;
        std::function<int()> put;
        const std::string& at;
    } cases[] = {
        {"a hard link as the draft", [&] { return link(other.c_str(), draft_.c_str()); }, draft_},
        {"a symbolic link as the draft", [&] { return symlink(other.c_str(), draft_.c_str()); }, draft_},
        {"a FIFO as the file", [&] { return mkfifo(file_.c_str(), 0600); }, file_},
        {"a FIFO as the draft", [&] { return mkfifo(draft_.c_str(), 0600); }, draft_},
        {"a folder as the file", [&] { return mkdir(file_.c_str(), 0700); }, file_},
    };
    for (const auto& [what, put, at] : cases) {
        SCOPED_TRACE(what);
        ASSERT_EQ(put(), 0);
        ErrorLog::keepIn(folder_.path());
        engine::Log::error(what);
        const bool written = engine::Log::flush(5);
        // Frees an open that waits on a FIFO, so that a thread held there ends and the test with it.
        const int freeing = ::open(at.c_str(), O_RDWR | O_NONBLOCK);
        ErrorLog::stop();
        if (freeing >= 0) ::close(freeing);

        EXPECT_TRUE(written);
        struct stat about {};
        ASSERT_EQ(lstat(file_.c_str(), &about), 0);
        // Before it is read, which a FIFO would hold.
        ASSERT_TRUE(S_ISREG(about.st_mode));
        // What stood in the file's way was moved aside, and the line that says so follows.
        const std::vector<std::string> kept = lines();
        ASSERT_GE(kept.size(), 2u);
        EXPECT_EQ(kept[1].substr(9), what);
        if (at == file_) {
            const std::string kind = std::string(what).substr(0, std::string(what).find(" as "));
            EXPECT_TRUE(kept.back().ends_with(": " + kind + " stood where the game saves")) << kept.back();
        }
        EXPECT_EQ(about.st_mode & 0777, 0600);
        EXPECT_EQ(about.st_nlink, 1);
        EXPECT_EQ(Files::readText(other), "Not the log's");
        EXPECT_EQ(lstat(draft_.c_str(), &about), -1);
        ::unlink(file_.c_str());
        std::filesystem::remove_all(file_ + engine::OwnFile::kAsideSuffix);
    }
}

TEST_F(ErrorLogTest, ADiskTooFullForTheNewFileLeavesTheOldOneAsItWas) {
    run(std::vector<std::string>(ErrorLog::kLinesPerRun, std::string(ErrorLog::kLongestLine, 'x')));
    const std::optional<std::string> before = Files::readText(file_);

    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit nearlyFull{1000, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    run({"Written on a full disk"});
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(Files::readText(file_), before);
    EXPECT_FALSE(Files::fileExists(draft_));
}

TEST_F(ErrorLogTest, ARunsFirstErrorsAreInTheFileFromTheMomentThatItTakesItsPlace) {
    // A game that ends while the disk is slow to answer the rename leaves the file as it is then.
    std::string inPlace;
    const LookWhenInPlace look([&] { inPlace = Files::readText(file_).value_or(""); });
    run({"The last steps are lost"});
    EXPECT_NE(inPlace.find("The last steps are lost"), std::string::npos) << inPlace;
}

TEST_F(ErrorLogTest, FilesAreNamedFromTheDataFolderWhichIsNotNamed) {
    // As the file layer names them, and the folder's own name without its closing slash.
    const std::string folder = folder_.path().substr(0, folder_.path().size() - 1);
    const struct {
        std::string error;
        std::string line;
    } cases[] = {
        {"cannot write " + folder + "/Data/userdata.bin: No space left",
         "cannot write Data/userdata.bin: No space left"},
        {"cannot sync " + folder + "/: Input/output error", "cannot sync the data folder: Input/output error"},
        {"Could not read '" + folder + "' or " + folder, "Could not read 'the data folder' or the data folder"},
        {"A copy in " + folder + "-old/Data stays", "A copy in " + folder + "-old/Data stays"},
    };
    std::vector<std::string> errors;
    for (const auto& c : cases) errors.push_back(c.error);
    run(errors);
    const std::vector<std::string> kept = lines();
    ASSERT_EQ(kept.size(), 1 + std::size(cases));
    for (std::size_t at = 0; at < std::size(cases); ++at) EXPECT_EQ(kept[at + 1].substr(9), cases[at].line);
}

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
    // A folder in the file's way is moved aside; one that is not there cannot be written into.
    const std::string absent = folder_.path("absent");
    ErrorLog::keepIn(absent);
    engine::Log::error("Lost");
    EXPECT_TRUE(engine::Log::flush(10));
    ErrorLog::stop();
    EXPECT_FALSE(Files::folderExists(absent));
}

}  // namespace
}  // namespace host
