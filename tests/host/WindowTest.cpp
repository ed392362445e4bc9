#include <csignal>
#include <regex>
#include <sstream>
#include <thread>

#include "app/save/SaveWriter.h"
#include "engine/graphics/Surface.h"
#include "engine/input/Listener.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "engine/system/Random.h"
#include "host/driver/Command.h"
#include "host/player/TutorialPlay.h"
#include "host/window/WindowEvents.h"
#include "host/window/WindowGame.h"
#include "host/window/WindowSize.h"
#include "merge-ui/guide/MergeGuideLayer.h"
#include "merge/guide/MergeGuideData.h"
#include "startup/Launch.h"
#include "support/DriverOutput.h"
#include "support/Program.h"
#include "support/StageTest.h"
#include "support/TemporaryFolder.h"
#include "support/WindowUser.h"
#include "ui-lib/resolution/VTResolutionManager.h"

namespace plumvale {
namespace {

using namespace engine;

/// The cash that the merge tutorial's order pays.
constexpr int kFirstOrderCash = 4;

/// A real X server, as the display of this process and of those that it starts.
class WindowTest : public StageTest {
protected:
    void SetUp() override {
        const std::string number = folder_.path("display");
        const ProgramRun run =
            runShell("Xvfb -displayfd 3 -noreset -screen 0 720x1280x24 3>" + number + " >/dev/null 2>&1 & echo $!");
        server_ = std::stoi(run.out);
        ASSERT_TRUE(eventually([&] { return Files::readText(number).value_or("").ends_with('\n'); }));
        setenv("DISPLAY", (":" + std::to_string(std::stoi(*Files::readText(number)))).c_str(), true);
        setenv("SDL_VIDEODRIVER", "x11", true);
    }

    void TearDown() override {
        if (server_ > 0) kill(server_, SIGTERM);
    }

    static bool eventually(const std::function<bool()>& condition) {
        for (int tries = 0; tries < 3000; ++tries) {
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    /// A game of the data folder in this process's window, launched on the virtual clock 15 minutes after the driver's
    /// runs begin, under the first chance, with its saves written as a phone writes them; and the player at the
    /// window, whose mouse and keys play the driver's commands.
    struct AtTheWindow {
        std::unique_ptr<host::WindowGame> game;
        std::unique_ptr<WindowUser> user;

        /// What the commands said; a command that fails fails the test.
        std::string play(const std::string& commands) const {
            player::useHand(user.get());
            std::istringstream script(commands);
            std::ostringstream said;
            for (std::string line; std::getline(script, line);) {
                if (const auto failure = host::runCommand(line, said)) {
                    ADD_FAILURE() << line << ": " << *failure << "\n" << said.str();
                    break;
                }
            }
            player::useHand(nullptr);
            return said.str();
        }

        /// Ends the game as the way given ends it, and waits until it has ended.
        void end(void (*way)(WindowUser& user)) {
            way(*user);
            game->play();
            game.reset();
        }
    };

    static std::optional<AtTheWindow> launchInTheWindow(const std::string& data) {
        Clock::useVirtual(kStageTestTime + 15 * 60);
        SaveWriter::setPace(SaveWriter::Pace::Free);
        Random::shared().seed(1);
        AtTheWindow at{host::WindowGame::launch({.dataFolder = data, .size = PixelSize{720, 1280}, .language = "en"})};
        if (!at.game) return std::nullopt;
        at.user = WindowUser::atTheWindow();
        if (!at.user) return std::nullopt;
        return at;
    }

    TemporaryFolder folder_;

private:
    pid_t server_ = 0;
};

/// The ways that a game ends without its player pressing back, brought about from outside it: the window's close
/// button, a logout's SIGTERM, a task manager that destroys the window, and a SIGTERM in the background.
struct Ending {
    const char* name;
    void (*end)(WindowUser& user);
};

void closeTheWindow(WindowUser& user) {
    user.closeTheWindow();
}

void terminate(WindowUser&) {
    kill(getpid(), SIGTERM);
}

void destroyTheWindow(WindowUser&) {
    runShell("xdotool search --name Plumvale windowclose");
}

void terminateInTheBackground(WindowUser&) {
    std::ostringstream said;
    host::runCommand("background", said);
    kill(getpid(), SIGTERM);
}

const auto kEndings = testing::Values(Ending{"Closed", closeTheWindow}, Ending{"Terminated", terminate},
                                      Ending{"DestroyedByAnotherProgram", destroyTheWindow},
                                      Ending{"TerminatedInTheBackground", terminateInTheBackground});

std::string nameOf(const testing::TestParamInfo<Ending>& info) {
    return info.param.name;
}

/// Where a click at that point of the window lands in the game.
std::optional<Vec2> touchAfterClickAt(Surface& surface, const std::string& title, Vec2 inWindow, Node& listening) {
    std::optional<Vec2> touched;
    TouchListener* listener = listening.addTouchListener();
    listener->onBegan = [](Touch&) { return true; };
    listener->onEnded = [&touched](Touch& touch) { touched = touch.location(); };
    host::WindowEvents events(surface);
    const std::string click = "xdotool search --name " + title + " mousemove --window %1 " +
                              std::to_string(static_cast<int>(inWindow.x)) + " " +
                              std::to_string(static_cast<int>(inWindow.y)) + " click 1";
    // The first click may only give the window the focus.
    for (int tries = 0; tries < 300 && !touched; ++tries) {
        runShell(click);
        events.pump();
        Stage::step();
        surface.present();
    }
    return touched;
}

TEST_F(WindowTest, AClickIsATouchWhereverTheFrameIsDrawnToTheWindow) {
    struct Case {
        PixelSize window;
        Size frame;
    };
    // A window narrower than a phone of the full look is told that it is one, and shows it scaled down.
    for (const Case& c :
         {Case{{720, 1280}, {720, 1280}}, Case{{360, 640}, {720, 1280}}, Case{{518, 921}, {720, 1280}}}) {
        SCOPED_TRACE(c.window.width);
        const std::string title = "Click" + std::to_string(c.window.width);
        const auto surface = Surface::openWindow(title, c.window);
        ASSERT_TRUE(surface);
        View::setFrameSize(host::deviceFrameFor(surface->pixelSize()));
        EXPECT_NEAR(View::frameSize().width, c.frame.width, 0.5f);
        EXPECT_NEAR(View::frameSize().height, c.frame.height, 2);
        EXPECT_FALSE(VTResolutionManager::sharedInstance()->isPoorDevice());

        const std::optional<Vec2> touched = touchAfterClickAt(
            *surface, title, Vec2(c.window.width / 4.f, c.window.height * 0.25f), *show(make<Node>()));
        ASSERT_TRUE(touched.has_value());
        EXPECT_TRUE(near(*touched, {View::size().width / 4, View::size().height * 3 / 4}, 3)) << *touched;
    }
}

TEST_F(WindowTest, AFrameTallerThanTheDesktopOpensAWindowThatFitsItInItsShape) {
    // The server's screen is 1280 high.
    const auto surface = Surface::openWindow("Tall", host::windowSizeFor(PixelSize{720, 1560}, Surface::displaySize()));
    ASSERT_TRUE(surface);
    const PixelSize window = surface->pixelSize();
    EXPECT_LE(window.height, 1280 * 9 / 10);
    View::setFrameSize(host::deviceFrameFor(window));
    EXPECT_NEAR(View::frameSize().width, 720, 0.5f);
    EXPECT_NEAR(View::frameSize().height, 1560, 3);
}

TEST_F(WindowTest, TheGameSavesAndEndsCleanlyWhenItIsToldToOrItsWindowIsDestroyed) {
    // A logout, and a task manager or a window manager that destroys the window, as its close button may when the
    // game is slow to answer.
    for (const char* end : {"kill -TERM $game", "xdotool search --name Plumvale windowclose"}) {
        SCOPED_TRACE(end);
        const std::string data = folder_.path(end[0] == 'k' ? "told" : "destroyed");
        const ProgramRun run =
            runShell("./plumvale --data " + data + " & game=$!; for i in $(seq 300); do grep -qsi launch " + data +
                     "/host.log && break; sleep 0.1; done; " + end + "; wait $game && ls -R " + data);
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_NE(run.out.find("userdata.bin"), std::string::npos) << run.out;
        EXPECT_EQ(run.errors.find("X Error"), std::string::npos) << run.errors;
    }
}

/// What keeps a game from its data folder: the shell's steps that bring it about, the game's command, and what it says.
struct Refusal {
    std::string arrange;
    std::string game;
    const char* complaint;
};

std::vector<Refusal> refusals(const TemporaryFolder& folder) {
    const std::string saves = folder.path("saves");
    const WithoutRights player = asAPlayerWithoutRights(folder.path());
    return {
        {"exec 9>" + folder.path(".lock") + "; flock 9; ", "./plumvale --data " + folder.path(),
         "Another Plumvale is running"},
        {"", "./plumvale --data " + folder.write("file", "") + "/data", "Cannot write to the data folder"},
        // The data folder is the player's, and the folder of its saves is read-only to them.
        {"mkdir -p " + saves + "/Data; " + player.handOver + "chmod 555 " + saves + "/Data; ",
         player.runAs + "./plumvale --data " + saves, "Cannot write to Data/ in the data folder"},
    };
}

/// The shell's steps that start the game as the leader of a process group of its own, which ends whole with a kill of
/// the group, with the signals' own ways (a shell's background command would ignore an interrupt), as `$game`; and then
/// wait for its box, as `$box`. The game's own window bears the box's title, but only the box is a dialog.
std::string startUntilTheBox(const Refusal& refusal) {
    return refusal.arrange + "setsid env --default-signal " + refusal.game +
           " & game=$!; for i in $(seq 100); do box=$(for w in $(xwininfo -root -tree | grep -o '0x[0-9a-f]* " +
           "\"Plumvale\"' | cut -d' ' -f1); do xprop -id $w _NET_WM_WINDOW_TYPE | grep -q _DIALOG && echo $w; " +
           "done); [ -n \"$box\" ] && break; sleep 0.1; done; [ -n \"$box\" ] && echo box; ";
}

/// Waits 5 s for the game to end, and says whether it had to be killed; then gives its status.
constexpr char kAwaitTheEnd[] =
    "for i in $(seq 50); do kill -0 $game 2>/dev/null || break; sleep 0.1; done; "
    "kill -0 $game 2>/dev/null && echo alive && kill -KILL $game; wait $game; echo $?; ";
/// Ends whatever is left in the game's group.
constexpr char kEndTheRest[] = "kill -KILL -$game 2>/dev/null";

TEST_F(WindowTest, WhatKeepsTheGameFromItsDataFolderIsSaidInABoxThatItEndsAfter) {
    for (const Refusal& refusal : refusals(folder_)) {
        SCOPED_TRACE(refusal.game);
        const ProgramRun run =
            runShell(startUntilTheBox(refusal) + "[ -n \"$box\" ] && xdotool key --window $box Return; " +
                     kAwaitTheEnd + kEndTheRest);
        EXPECT_EQ(run.out, "box\n1\n") << run.errors;
        EXPECT_NE(run.errors.find(refusal.complaint), std::string::npos) << run.errors;
    }
}

TEST_F(WindowTest, TheBoxThatKeepsTheGameFromItsDataFolderEndsWithTheGame) {
    // A logout, a terminal's hang-up and its Ctrl+C end the game at once, and a kill ends it outright: nothing of it
    // stays on the desktop.
    for (const char* signal : {"TERM", "HUP", "INT", "KILL"}) {
        for (const Refusal& refusal : refusals(folder_)) {
            SCOPED_TRACE(std::string(signal) + " " + refusal.game);
            const ProgramRun run =
                runShell(startUntilTheBox(refusal) + "kill -" + signal + " $game; " + kAwaitTheEnd +
                         "for i in $(seq 50); do xwininfo -id $box >/dev/null 2>&1 || break; sleep 0.1; done; " +
                         "xwininfo -id $box >/dev/null 2>&1 && echo shown; " + kEndTheRest);
            // Whatever its status: the game may end by the signal itself.
            EXPECT_TRUE(std::regex_match(run.out, std::regex("box\n\\d+\n"))) << run.out << run.errors;
        }
    }
}

TEST_F(WindowTest, ClosedWhileASlowDiskWritesItEndsInTheTimeToLeaveAndTheSavesStayWhole) {
    const std::string data = " --data " + folder_.path("data");
    const auto levelOn = [&] {
        const ProgramRun launched = drive("state\n", data.substr(1));
        EXPECT_EQ(launched.status, 0) << launched.errors;
        std::smatch level;
        return std::regex_search(launched.out, level, std::regex(R"("level": \d+)")) ? level.str() : launched.out;
    };
    const ProgramRun played = drive("level 12\nautoplay\nuntil GameSuccessLayer 60\nwait 3\nflush\n", data.substr(1));
    ASSERT_EQ(played.status, 0) << played.errors;
    const std::string level = levelOn();
    ASSERT_EQ(level, R"("level": 13)");

    // Every sync takes 3 s, so the first commit after the launch, whose draft shows that the writer has begun it, is
    // still being written when the window is closed, and so is the way out's. The launch itself finishes what the
    // last run left on the game's thread, before it reads a save.
    const std::string drafts = folder_.path("data/Data") + "/*.tmp " + folder_.path("data/Data/Backup") + "/*.tmp";
    const ProgramRun closed = runShell("./plumvale --slow-disk 3000" + data + " & game=$!; for i in $(seq 600); do " +
                                       "ls " + drafts + " >/dev/null 2>&1 && break; sleep 0.1; done; " +
                                       "start=$(date +%s%N); kill -TERM $game; wait $game; " +
                                       "echo $? $(( ($(date +%s%N) - start) / 1000000 ))");
    std::istringstream ending(closed.out);
    int status = 0;
    int milliseconds = 0;
    ASSERT_TRUE(ending >> status >> milliseconds) << closed.out << closed.errors;
    EXPECT_EQ(status, EXIT_FAILURE);
    EXPECT_NE(closed.errors.find("before its saves are all written"), std::string::npos) << closed.errors;
    // Its last line too, though the process ends without its destructors.
    const std::string log = Files::readText(folder_.path("data/errors.log")).value_or("");
    EXPECT_NE(log.find("before its saves are all written"), std::string::npos) << log;
    // No address check or undefined behaviour reported: nothing was destroyed under the writer.
    EXPECT_EQ(closed.errors.find("Sanitizer"), std::string::npos) << closed.errors;
    EXPECT_EQ(closed.errors.find("runtime error"), std::string::npos) << closed.errors;
    // 8 s when the background and the game's end each waited the whole time.
    EXPECT_LT(milliseconds, 1000 * (SaveWriter::kLeavingSeconds + 2));

    EXPECT_EQ(levelOn(), level);
}

TEST_F(WindowTest, ClosedAfterSittingMinimisedLongerThanTheWayOutsTimeItStillHasWhatTheBackgroundLeftOfIt) {
    // Minimised, the game saves at once; then it sits in the background for longer than the way out may wait, and
    // the window is closed, as a system ends an app in its background. Where the disk refused the background's save
    // and takes writes again, the close writes it.
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "written");
        const std::string data = folder_.path(refused ? "refused" : "written");
        // The folder of the saves read-only to the player refuses every draft in it while it sits.
        const WithoutRights player = asAPlayerWithoutRights(folder_.path());
        const std::string saves = data + "/Data";
        const std::string sitting = std::to_string(SaveWriter::kLeavingSeconds + 0.5);
        // Until the launch's commits are written: a second with no draft in the folder.
        const std::string quiet = "q=0; for i in $(seq 300); do if ls " + saves + "/*.tmp* >/dev/null 2>&1; " +
                                  "then q=0; else q=$((q+1)); fi; [ $q -ge 10 ] && break; sleep 0.1; done; ";
        const ProgramRun closed = runShell(
            "mkdir -p " + data + "; " + player.handOver + player.runAs + "./plumvale --slow-disk 100 --data " + data +
            " & game=$!; for i in $(seq 300); do grep -qsi launch " + data + "/host.log && break; sleep 0.1; done; " +
            quiet + (refused ? "chmod 555 " + saves + "; cp " + saves + "/userdata.bin " + data + "/before; " : "") +
            "xdotool search --name Plumvale windowunmap; sleep " + sitting + "; " +
            (refused ? "chmod 755 " + saves + "; " : "") + "kill -TERM $game; wait $game; echo $?" +
            (refused ? "; cmp -s " + data + "/before " + saves + "/userdata.bin && echo unchanged" : ""));
        EXPECT_EQ(closed.out, "0\n") << closed.errors;
        EXPECT_EQ(closed.errors.find("before its saves are all written"), std::string::npos) << closed.errors;
        if (!refused) continue;
        // A game started from a launcher keeps what its standard error said.
        const std::string log = Files::readText(data + "/errors.log").value_or("");
        EXPECT_NE(log.find("Could not save"), std::string::npos) << log;
    }
}

/// A moment of a win's celebration, and the commands that wait for it.
struct Celebration {
    const char* moment;
    const char* wait;
};

class WindowClosedInAWin : public WindowTest, public testing::WithParamInterface<Celebration> {};

TEST_P(WindowClosedInAWin, KeepsTheWinItsStreakAndItsDepositAndCostsNoLife) {
    const std::string data = folder_.path("data");
    // Two wins make a streak of two and fill the piggy bank a little.
    const ProgramRun before =
        drive("level 33\nautoplay\nhome 90\nlevel 34\nautoplay\nhome 90\nliveops\n", "--data " + data);
    ASSERT_EQ(before.status, 0) << before.errors;
    ASSERT_EQ(stateNumber(before.out, "streak"), 2) << before.out;

    // The third is played in the window, with the mouse, by the driver's commands, under a chance with which the bot
    // wins it. The player clicks the level on the map and plays it: the plain Play, as the other shows a video first.
    auto window = launchInTheWindow(data);
    ASSERT_TRUE(window);
    ASSERT_EQ(window->play("until MainMenuLayer 60\nhome 60\ntap PlayMenuItem\nuntil GameStartAlert 30\nwait 1\n"
                           "tap Common/buttonBg_7_1.png\nuntil GameLayer 30\nautoplay\n" +
                           std::string(GetParam().wait)),
              "won\n");
    window->end(closeTheWindow);

    // Minutes later, while a life taken for the level would not yet be back.
    const ProgramRun back =
        drive("until MainMenuLayer\nliveops\nstate\n", "--time 2026-12-26T12:30:00Z --data " + data);
    ASSERT_EQ(back.status, 0) << back.errors;
    EXPECT_EQ(stateNumber(back.out, "level"), 36) << back.out;
    EXPECT_EQ(stateNumber(back.out, "lives"), 5) << back.out;
    EXPECT_EQ(stateNumber(back.out, "streak"), 3) << back.out;
    EXPECT_GT(stateNumber(back.out, "piggy"), stateNumber(before.out, "piggy")) << back.out << before.out;
}

INSTANTIATE_TEST_SUITE_P(Moments, WindowClosedInAWin,
                         testing::Values(Celebration{"InTheBanner", "until LevelCompletedAlert 30\nwait 1\n"},
                                         Celebration{"InTheBonusTime", "until SkipBonusMenuItem 30\nwait 1\n"}),
                         [](const testing::TestParamInfo<Celebration>& info) { return info.param.moment; });

class WindowEndedInALevel : public WindowTest, public testing::WithParamInterface<Ending> {};

TEST_P(WindowEndedInALevel, BeforeItsFirstMoveReturnsThePreBoosterAsTheBackKeyDoes) {
    const std::string data = folder_.path("data");
    const ProgramRun before = drive("level 20\nback\nhome 60\nstate\n", "--data " + data);
    ASSERT_EQ(before.status, 0) << before.errors;
    const int boosters = stateNumber(before.out, "boosters");

    // The player picks the butterflies, of which the start spends one, and plays the plain Play.
    auto window = launchInTheWindow(data);
    ASSERT_TRUE(window);
    const std::string said = window->play(
        "until MainMenuLayer 60\nhome 60\ntap PlayMenuItem\nuntil GameStartAlert 30\nwait 1\n"
        "tap PreBoostersNode/Booster_3.png\nwait 1\ntap Common/buttonBg_7_1.png\nuntil GameLayer 30\n"
        "wait 5\nstate\n");
    ASSERT_EQ(stateNumber(said, "boosters"), boosters - 1) << said;
    window->end(GetParam().end);

    const ProgramRun back = drive("until MainMenuLayer\nstate\n", "--time 2026-12-26T12:30:00Z --data " + data);
    ASSERT_EQ(back.status, 0) << back.errors;
    EXPECT_EQ(stateNumber(back.out, "boosters"), boosters) << back.out;
    EXPECT_EQ(stateNumber(back.out, "lives"), 5) << back.out;
}

INSTANTIATE_TEST_SUITE_P(Ways, WindowEndedInALevel, kEndings, nameOf);

/// A way out of the game, after the tutorial's merge and as many of the orchard's taps.
class WindowEndedInTheMergeTutorial : public WindowTest, public testing::WithParamInterface<std::tuple<Ending, int>> {};

TEST_P(WindowEndedInTheMergeTutorial, GoesOnWhereItWasAtTheNextLaunchAndPaysNoStepTwice) {
    const auto [ending, taps] = GetParam();
    const std::string data = folder_.path("data");
    const ProgramRun before = drive("level 12\nautoplay\nwait 5\nhome 60\nstate\n", "--data " + data);
    ASSERT_EQ(before.status, 0) << before.errors;

    // The player makes the tutorial's first merge, and taps the orchard on its next step.
    auto window = launchInTheWindow(data);
    ASSERT_TRUE(window);
    window->play(
        "home 30\ntap MergeCommon/button_merge.png\nuntil MergeGameLayer 10\nuntil MergeGuideLayer 5\nwait 1\n");
    const MergeGuideLayer* guide = player::find<MergeGuideLayer>();
    ASSERT_TRUE(guide && guide->getGuideData());
    ASSERT_EQ(guide->getGuideData()->getGuideID(), MergeGuideID::FirstMerges);
    const auto progress = [&] {
        const MergeGuideStepCfg* shown = guide->getGuideData()->currentStepCfg();
        return std::pair(shown ? shown->getStep() : 0, guide->getGuideData()->getProduceItems());
    };
    ASSERT_EQ(progress(), std::pair(1, 0));
    for (int tries = 0; tries < 10 && progress() != std::pair(2, taps); ++tries) {
        player::useHand(window->user.get());
        player::playTutorialStep(player::TutorialWay::Follow);
        player::wait(1);
        player::useHand(nullptr);
    }
    ASSERT_EQ(progress(), std::pair(2, taps));
    window->end(ending.end);

    // The next launch shows the orchard's step with the taps that it still asks, and then the hand-in, and once they
    // are done the tutorial is: its two taps cost their energy once and grew two fruit, which the merged pair and the
    // order's item leave even.
    const ProgramRun back = drive(
        "until MainMenuLayer 30\nhome 30\ntap MergeCommon/button_merge.png\nuntil MergeGameLayer 10\n"
        "until MergeGuideLayer 5\nguide 90\nstate\n",
        "--time 2026-12-26T12:30:00Z --data " + data);
    ASSERT_EQ(back.status, 0) << back.out << back.errors;
    EXPECT_EQ(stateNumber(back.out, "cash"), kFirstOrderCash) << back.out;
    EXPECT_EQ(stateNumber(back.out, "energy"), stateNumber(before.out, "energy") - 2) << back.out;
    EXPECT_EQ(stateNumber(back.out, "items"), stateNumber(before.out, "items")) << back.out;
}

INSTANTIATE_TEST_SUITE_P(Ways, WindowEndedInTheMergeTutorial, testing::Combine(kEndings, testing::Values(0, 1)),
                         [](const testing::TestParamInfo<std::tuple<Ending, int>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_AfterTaps" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace plumvale
