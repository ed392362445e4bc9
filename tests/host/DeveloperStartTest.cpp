/*
 * Runs the game program on short scripts of touches, keys and waits, then judges each run by its
 * exit status, its printout and what it leaves in its data folder. The runs start the developer
 * menu, apart from one plain start that serves as a comparison. State passes between runs only
 * through the folder given as --data: runs that share a path act as restarts of one installation,
 * and runs with paths of their own start fresh. Small helpers cut the scene, the matching lines or
 * the captured entries out of the raw output, so that a test compares plain values.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <sstream>

#include "core/archive/VTPlistHelper.h"
#include "engine/graphics/Image.h"
#include "engine/system/Files.h"
#include "level-document/EditerLevelCfg.h"
#include "support/DeviceLanguages.h"
#include "support/Program.h"
#include "support/TemporaryFolder.h"

namespace plumvale {
namespace {

/// The scene that `state` printed last.
std::string sceneOf(const std::string& out) {
    // The key with its opening quote is 10 characters long, so the name starts at at + 10. In
    // {"scene": "GameLayer"} the match is at 1, the name starts at 11, the closing quote is at 20,
    // and 20 - 1 - 10 gives the 9 characters of GameLayer. Without a match the result is empty,
    // which fails a comparison with a scene's name instead of throwing.
    const std::size_t at = out.rfind("\"scene\": \"");
    return at == std::string::npos ? "" : out.substr(at + 10, out.find('"', at + 10) - at - 10);
}

int countLines(const std::string& out, const std::string& part) {
    std::istringstream lines(out);
    int count = 0;
    // The bool from the comparison adds 0 or 1, so a line that holds the text twice still counts
    // once.
    for (std::string line; std::getline(lines, line);) count += line.find(part) != std::string::npos;
    return count;
}

TEST(DeveloperStart, TheMenuFollowsTheSplashAndStartsTheGameWhereTheSplashWould) {
    const engine::TemporaryFolder folder;
    const ProgramRun menu = drive("until TestLayer\ntree\n", "--developer --data " + folder.path("menu"));
    ASSERT_EQ(menu.status, 0) << menu.errors;
    for (const char* entry : {"选择语言分辨率测试", "当前语言 : ", "清晰度: 自动", "机器分辨率: (720x1280)",
                              "测试工具GM", "广告测试", "测试弹出框界面", "合成主界面", "小镇主界面", "关卡引导测试",
                              "关卡编辑器", "副本编辑器", "开始游戏", "机器语言: ", "游戏语言: ", "适配分辨率: "})
        EXPECT_NE(menu.out.find(entry), std::string::npos) << entry;

    // The same script runs twice on the folder "developer": first as a first launch, then as a
    // restart that finds the first run's save. The only difference between the two is that save,
    // so it accounts for the different scenes expected.
    const std::string start = "until TestLayer\ntap 开始游戏\nwait 3\nstate\n";
    const ProgramRun started = drive(start, "--developer --data " + folder.path("developer"));
    // The plain start needs a folder of its own, or it would find the developer run's save and no
    // longer be a first launch.
    const ProgramRun played = drive("wait 5\nstate\n", "--data " + folder.path("player"));
    ASSERT_EQ(started.status, 0) << started.errors;
    EXPECT_EQ(sceneOf(started.out), "GameLayer") << "a first launch plays the first level";
    EXPECT_EQ(sceneOf(played.out), "GameLayer");
    EXPECT_EQ(played.out.find("TestLayer"), std::string::npos);

    const ProgramRun later = drive(start, "--developer --data " + folder.path("developer"));
    EXPECT_EQ(sceneOf(later.out), "MainMenuLayer") << later.errors;
}

TEST(DeveloperStart, TheBackKeySavesAndQuitsOnce) {
    const engine::TemporaryFolder folder;
    // Plays the keys on a fresh data folder and counts the lines of the `steps` printout that
    // report a write of the user data file. Each name gives a separate folder, so the three counts
    // start from the same state and can be compared.
    const auto userSaves = [&folder](const std::string& name, const std::string& keys) {
        const ProgramRun run = drive("until TestLayer\n" + keys + "steps\n", "--developer --data " + folder.path(name));
        EXPECT_EQ(run.status, 0) << run.errors;
        return countLines(run.out, "write " + folder.path(name) + "/Data/userdata.bin");
    };
    // The launch has committed all that it changed: the save on the way out writes only what changed since.
    const int launched = userSaves("none", "");
    // The count without a key is the baseline, since the launch itself may write. If it were 3,
    // one key might give 3 or 4, and two keys must give exactly what one gave.
    const int once = userSaves("once", "back\nwait 1\n");
    EXPECT_LE(once, launched + 1);
    EXPECT_EQ(userSaves("twice", "back\nwait 1\nback\nwait 1\n"), once);
}

TEST(DeveloperStart, AChosenDefinitionIsAppliedAgainAtTheNextDeveloperStart) {
    const engine::TemporaryFolder folder;
    const std::string options = "--developer --data " + folder.path();
    ASSERT_EQ(drive("until TestLayer\ntap 清晰度: 自动\nwait 1\n", options).status, 0);
    // The second run gets the same options and so the same folder. It touches nothing before it
    // prints the tree, so the definition it shows can only come from what the first run stored.
    const ProgramRun next = drive("until TestLayer\ntree\n", options);
    EXPECT_NE(next.out.find("清晰度: 720P"), std::string::npos) << next.out;
    // The label has a space before the colon when the menu is first built and none once it has
    // been fitted again, so this spelling tells the two apart.
    EXPECT_NE(next.out.find("当前语言: "), std::string::npos) << "the menu was fitted again";
}

}  // namespace
}  // namespace plumvale

namespace plumvale {
namespace {

TEST(DeveloperTools, ALanguagePickedHoldsAtOnceAndAfterARestart) {
    const engine::TemporaryFolder folder;
    const std::string options = "--developer --data " + folder.path();
    const ProgramRun picked = drive("until TestLayer\ntap 当前语言 : 英语\nwait 1\ntap 德语\ntree\n", options);
    ASSERT_EQ(picked.status, 0) << picked.errors;
    // The tree is printed only after the pick, and the spelling without a space before the colon
    // is that of the refitted menu. The restart below is checked with the spaced spelling of a
    // menu just built.
    EXPECT_NE(picked.out.find("当前语言: 德语"), std::string::npos) << picked.out;
    EXPECT_NE(picked.out.find("游戏语言: 德语"), std::string::npos);
    const ProgramRun again = drive("until TestLayer\ntree\n", options);
    EXPECT_NE(again.out.find("当前语言 : 德语"), std::string::npos) << again.out;
}

TEST(DeveloperTools, ASimulatedSizeHoldsUntilTheDeviceIsChosenAgain) {
    const engine::TemporaryFolder folder;
    // The second tap looks for the entry by its new text, 720x1558, so the script can go on only
    // if the simulated size still holds after the return to the menu.
    const ProgramRun run = drive(
        "until TestLayer\ntap 机器分辨率: (720x1280)\nwait 1\ntap 720x1558\nwait 0.2\nback\nwait 1\n"
        "tree\ntap 机器分辨率: (720x1558)\nwait 1\ntap 当前设备: 720x1280\nwait 0.2\ntree\n",
        "--developer --data " + folder.path());
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::size_t backOnMenu = run.out.find("机器分辨率: (720x1558)");
    EXPECT_NE(backOnMenu, std::string::npos) << run.out;
    // Searching from the first tree's match onward finds the label of the later tree. The text
    // without parentheses also differs from the first label's form, so the two cannot be confused.
    // If the first search failed, its npos makes this one fail too.
    EXPECT_NE(run.out.find("机器分辨率: 720x1280", backOnMenu), std::string::npos) << run.out;
}

}  // namespace
}  // namespace plumvale

namespace plumvale {
namespace {

TEST(DeveloperTools, TheGuideTesterWritesEveryBubbleInEachDefinitionAndSaysWhenItIsDone) {
    const engine::TemporaryFolder folder;
    const ProgramRun run = drive("until TestLayer\ntap 关卡引导测试\nwait 1\ntap 测试全部分辨率\nwait 3\n",
                                 "--developer --data " + folder.path());
    ASSERT_EQ(run.status, 0) << run.errors;
    std::vector<std::string> sets;
    for (const char* definition : {"720P", "1080P"}) {
        std::string names;
        // Only the file names are kept, because the folders differ by definition and full paths
        // could never compare equal.
        for (const std::string& file : engine::Files::list(folder.path("TestLevelGuide/") + definition + "/English"))
            names += file.substr(file.rfind('/') + 1) + " ";
        sets.push_back(names);
    }
    // Two empty sets would be equal as well, so the bubbles named below are what prove that
    // anything was written.
    EXPECT_EQ(sets[0], sets[1]);
    for (const char* bubble : {"Guide_1_1.png", "Guide_1_3.png", "Guide_19_1.png", "Guide_24_1.png"})
        EXPECT_NE(sets[0].find(bubble), std::string::npos) << bubble;
    EXPECT_EQ(engine::Files::list(folder.path("TestLevelGuide/720P")).size(), 1u) << "in the language in force";
    // A missing log reads as empty text, so the check below fails with a message instead of
    // reading an empty optional.
    const std::string log = engine::Files::readText(folder.path("host.log")).value_or("");
    EXPECT_NE(log.find("showAlert 测试完毕 关卡引导测试完毕"), std::string::npos) << log;
}

}  // namespace
}  // namespace plumvale

namespace plumvale {
namespace {

/// The entries of the folder's captures, without the language code: "设置" for "设置-En.jpg".
std::vector<std::string> capturedEntries(const std::string& folder) {
    std::vector<std::string> entries;
    for (const std::string& file : engine::Files::list(folder)) {
        const std::string name = file.substr(file.rfind('/') + 1);
        EXPECT_TRUE(name.ends_with(".jpg")) << name;
        // The cut is at the last hyphen, so an entry with a hyphen of its own keeps it. A name
        // without any hyphen is kept whole, because substr then runs to the end.
        entries.push_back(name.substr(0, name.rfind('-')));
    }
    return entries;
}

TEST(DeveloperTools, TheGalleryKeepsAPictureOfEachDialogOfASectionAndEachRunStartsAfresh) {
    const engine::TemporaryFolder folder;
    const std::string captures = folder.path("TestGameAlert/720P/English/");
    ASSERT_TRUE(engine::Files::createFolder(captures));
    // An older capture stands in the folder before the run. It would read back as the entry
    // "stale", which is expected below with a count of 0, so the run has to clear the folder
    // first.
    ASSERT_TRUE(engine::Files::write(captures + "stale-En.jpg", "old"));
    const ProgramRun run = drive(
        "until TestLayer\ntap 测试弹出框界面\nwait 1\ntap 其他\nwait 0.5\ntap 测试全部界面\nwait 150\ntap 返回\nwait "
        "1\nstate\n",
        "--developer --data " + folder.path());
    ASSERT_EQ(run.status, 0) << run.errors << "; back leads to the menu";
    const std::vector<std::string> entries = capturedEntries(captures);
    EXPECT_EQ(entries.size(), 36u) << "the dialogs of the section, less those that a run leaves out";
    for (const char* shown : {"设置", "退出游戏", "购买道具", "充值成功1", "每日奖励", "潜水艇视频广告", "幸运转盘",
                              "热气球视频广告", "新手闯关", "新手闯关帮助", "新手闯关结束"})
        EXPECT_EQ(std::ranges::count(entries, shown), 1) << shown;
    for (const char* passed : {"免费视频道具", "星星宝箱领取", "任务完成提醒", "stale"})
        EXPECT_EQ(std::ranges::count(entries, passed), 0) << passed;
    // The extra parentheses keep the comma inside the braces from being taken as a separator of
    // the macro's arguments.
    EXPECT_EQ(engine::Image::measure(captures + "设置-En.jpg"), (engine::PixelSize{720, 1280}));
    const std::string log = engine::Files::readText(folder.path("host.log")).value_or("");
    EXPECT_NE(log.find("showAlert 测试完毕 弹出框界面测试完毕"), std::string::npos) << log;
}

TEST(DeveloperTools, AGalleryFolderThatLeadsElsewhereGoesAsideAndWhatItLeadsToIsNeitherClearedNorWritten) {
    const engine::TemporaryFolder folder;
    const std::string elsewhere = folder.write("elsewhere/keep.jpg", "another's");
    // The data folder has to exist before the program starts, since the link is placed inside it.
    // The link's target comes first in create_symlink, and the link itself second.
    std::filesystem::create_directories(folder.path("data"));
    std::filesystem::create_symlink(folder.path("elsewhere"), folder.path("data/TestGameAlert"));
    const ProgramRun run =
        drive("until TestLayer\ntap 测试弹出框界面\nwait 1\ntap 其他\nwait 0.5\ntap 测试全部界面\nwait 10\n",
              "--developer --data " + folder.path("data"));
    ASSERT_EQ(run.status, 0) << run.errors;
    // The listing shows that no file was added or removed behind the link, and the text read next
    // shows that the one file there was not overwritten.
    EXPECT_EQ(engine::Files::list(folder.path("elsewhere")), std::vector{elsewhere});
    EXPECT_EQ(engine::Files::readText(elsewhere), "another's");
    EXPECT_NE(run.errors.find("Moved TestGameAlert aside to TestGameAlert.aside: a link stood where the game saves"),
              std::string::npos)
        << run.errors;
    EXPECT_FALSE(capturedEntries(folder.path("data/TestGameAlert/720P/English/")).empty()) << "the run goes on";
}

TEST(DeveloperTools, InTheGalleryTheBackKeyClosesTheDialogInFrontAloneAndThenLeaves) {
    const engine::TemporaryFolder folder;
    for (const char* entry : {"评价邀请1", "设置", "退出游戏", "关于游戏"}) {
        const ProgramRun run =
            drive(std::string("until TestLayer\ntap 测试弹出框界面\nwait 1\ntap 其他\nwait 0.5\ntap ") + entry +
                      "\nwait 1\nback\nwait 1\ntree\nstate\nback\nwait 1\ntree\n",
                  "--developer --data " + folder.path());
        ASSERT_EQ(run.status, 0) << run.errors;
        // The script prints a tree, one state and another tree. Splitting at the state gives the
        // screen after the first back key before it and the screen after the second key behind it.
        const std::size_t state = run.out.rfind("{\"scene\"");
        ASSERT_NE(state, std::string::npos);
        const std::string afterOne = run.out.substr(0, state);
        EXPECT_NE(run.out.find("\"dialog\": null", state), std::string::npos) << entry << ": the dialog stays";
        EXPECT_NE(afterOne.find("测试全部界面"), std::string::npos) << entry << ": the gallery was left";
        EXPECT_NE(run.out.find("开始游戏", state), std::string::npos) << entry << ": the next key leaves";
    }
}

/// The entries that the gallery captures of a section in a game started in that language, at the first phone's window.
std::vector<std::string> sectionIn(const char* language, const char* section, const std::string& data) {
    const ProgramRun run = drive(std::string("until TestLayer\ntap 测试弹出框界面\nwait 1\ntap ") + section +
                                     "\nwait 0.5\ntap 测试全部界面\nwait 150\n",
                                 std::string("--developer --language ") + language + " --data " + data);
    // An ASSERT macro returns without a value and cannot be used in a function that returns a
    // vector, so the checks here only record a failure and the empty case is handled below.
    EXPECT_EQ(run.status, 0) << run.errors;
    // The folder must be new for each call: captures left by a run in another language would add a
    // second entry here.
    const std::vector<std::string> languages = engine::Files::list(data + "/TestGameAlert/720P");
    EXPECT_EQ(languages.size(), 1u) << "in the language in force";
    return languages.empty() ? std::vector<std::string>{} : capturedEntries(languages.front());
}

TEST(DeveloperTools, TheGalleryRunsASectionInEveryLanguage) {
    const engine::TemporaryFolder folder;
    const ProgramRun run =
        drive("until TestLayer\ntap 测试弹出框界面\nwait 1\ntap 新版本\nwait 0.5\ntap 测试全部语言\nwait 150\n",
              "--developer --data " + folder.path());
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::vector<std::string> languages = engine::Files::list(folder.path("TestGameAlert/720P"));
    ASSERT_EQ(languages.size(), 16u);
    const std::vector<std::string> english = capturedEntries(folder.path("TestGameAlert/720P/English"));
    // The comparison below would also hold if every list were empty, so one known dialog is
    // required in the English list first.
    EXPECT_EQ(std::ranges::count(english, "无尽促销_1"), 1);
    // The lists can be compared across languages because capturedEntries drops the language code
    // from each name. Order counts as well as content.
    for (const std::string& language : languages) EXPECT_EQ(capturedEntries(language), english) << language;
}

/// The store's section, the gallery's longest, a language to a case.
class GalleryInEveryLanguage : public testing::TestWithParam<const char*> {};

TEST_P(GalleryInEveryLanguage, ShowsEachDialogOfTheStoresSectionThatItShowsInEnglish) {
    const engine::TemporaryFolder folder;
    // Each case makes its own English reference, so it does not depend on another case having run.
    // The case for English itself stops after that, as a second run would only compare the
    // language with itself.
    const std::vector<std::string> english = sectionIn("en", "IAP", folder.path("en"));
    EXPECT_EQ(std::ranges::count(english, "生命商店"), 1);
    // The string_view makes this a comparison of text; two plain char pointers would be compared
    // by address.
    if (GetParam() != std::string_view("en")) {
        EXPECT_EQ(sectionIn(GetParam(), "IAP", folder.path("language")), english);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, GalleryInEveryLanguage, kDeviceLanguages, languageCaseName);

}  // namespace
}  // namespace plumvale

namespace plumvale {
namespace {

TEST(DeveloperTools, TheLevelEditorChangesALevelByTouchAndPlaysWhatItDrew) {
    const engine::TemporaryFolder folder;
    // From the developer menu to level 31's canvas, where a drag along row 5 with the bowknot tool ties five bowknots.
    const ProgramRun run = drive(
        "until TestLayer\ntap 关卡编辑器\nwait 1\ntap 关卡31\nwait 1\ntap 元素2\nwait 0.3\n"
        "drag 120 400 300 400\nwait 0.5\ntap 试玩\nwait 4\nstate\n",
        "--developer --data " + folder.path());
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(sceneOf(run.out), "EditerGameLayer");

    // The level is read back from the data folder, where trying it out saved it, so the counts
    // below are about the file and not the editor's memory.
    Retained<VTDictionary> file = VTPlistHelper::newDictionaryWithPlist(folder.path("Level/Level_31.plist"));
    ASSERT_TRUE(file);
    Retained<EditerLevelCfg> saved = EditerLevelCfg::createWithCfg(file);
    std::size_t links = 0;
    std::size_t inRow = 0;
    for (const ElementDataCfg* bowknot : saved->getElementDataCfgs(ElementType::Bowknot)) {
        // Links are summed over all bowknots of the level, while the other count takes row 5
        // alone. A chain of five has no link on its first piece and one on each of the rest, 0 + 1
        // + 1 + 1 + 1 = 4, so a link on any other bowknot would also break the total.
        links += bowknot->getLinkedTilePoints().size();
        inRow += bowknot->getRow() == 5;
    }
    EXPECT_EQ(inRow, 5U);
    EXPECT_EQ(links, 4U) << "each tied to the one before";
}

}  // namespace
}  // namespace plumvale
