#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "engine/system/Files.h"
#include "support/Program.h"
#include "support/TemporaryFolder.h"

namespace plumvale {
namespace {

/// What was printed between the first `state` and the second: here the play-test's board.
std::string betweenFirstStates(const std::string& out) {
    const std::size_t first = out.find("{\"scene\"");
    if (first == std::string::npos) return "";
    const std::size_t from = out.find('\n', first) + 1;
    return out.substr(from, out.find("{\"scene\"", from) - from);
}

TEST(EditorJourney, ADeveloperPlayTestsALevelAndEveryWayOutLeadsBackToItsCanvas) {
    const engine::TemporaryFolder folder;
    const std::string data = folder.path("data");
    // From the developer menu to level 12's canvas; on its info screen orange goes, the tutorial too, and the seed
    // becomes 4242.
    const std::string script =
        "until TestLayer\ntap 关卡编辑器\nuntil AllLevelsEditerLayer\ntap 关卡12\nuntil LevelEditerLayer\nwait 1\n"
        "tap 基础信息\nuntil LevelInfoEditerLayer\ntap Item/Item_0_6.png\ntap 是\ntap 0\ntype 4242\ntap 完成\n"
        "until LevelEditerLayer\nwait 1\nstate\n"
        // A win, then the success screen's button.
        "tap 试玩\nuntil EditerGameLayer\nwait 1\nboard\nstate\nautoplay\nuntil GameSuccessLayer 90\n"
        "wait 3\ntap Next level\nuntil LevelEditerLayer\nwait 1\n"
        // The back key, and the settings button.
        "tap 试玩\nuntil EditerGameLayer\nwait 4\nback\nuntil LevelEditerLayer\nwait 1\n"
        "tap 试玩\nuntil EditerGameLayer\nwait 4\ntap GameLayer/button_settings.png\nuntil LevelEditerLayer\n";
    const ProgramRun run = drive(script, "--developer --data " + data);
    // Each `until` fails the run when its screen does not come.
    ASSERT_EQ(run.status, 0) << run.errors << run.out;
    EXPECT_NE(run.out.find("won\n"), std::string::npos);

    // What the play-test saved plays the same deal in the game.
    const std::string file = data + "/Level/Level_12.plist";
    const std::optional<std::string> saved = engine::Files::readText(file);
    ASSERT_TRUE(saved);
    EXPECT_NE(saved->find("<integer>4242</integer>"), std::string::npos);
    EXPECT_NE(saved->find("<string>1,2,3,5</string>"), std::string::npos) << "the colours without orange";
    const ProgramRun replay = drive("level " + file + "\nboard\n", "--data " + folder.path("game"));
    ASSERT_EQ(replay.status, 0) << replay.errors;
    const std::string shown = betweenFirstStates(run.out);
    EXPECT_GT(shown.size(), 20u) << run.out;
    EXPECT_EQ(replay.out, shown);
}

TEST(EditorJourney, ATesterTakesBackWhatABoxHoldsWithBackspaceKeysOrAtOnce) {
    const engine::TemporaryFolder folder;
    // The info screen's boxes of the moves, 26, and of the first star's score, 7000.
    const ProgramRun run = drive(
        "until TestLayer\ntap 关卡编辑器\nuntil AllLevelsEditerLayer\ntap 关卡12\nuntil LevelEditerLayer\nwait 1\n"
        "tap 基础信息\nuntil LevelInfoEditerLayer\nwait 1\ntap 26\ntype \\b\\b3\\b32\ntap 7000\nclear\ntype "
        "6500\ntree\n",
        "--developer --data " + folder.path("data"));
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(run.out.find(R"(EditBox "32")"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(R"(EditBox "6500")"), std::string::npos) << run.out;
}

// ---- Every kind of element, drawn by touches and played as drawn
//
// On two new levels: the kinds take 71 of a board's 81 cells, which would leave the game too few pieces to deal a
// board that can be played, and the first level keeps a column free for what its entrance drops.

/// Where a new 9 × 9 level's canvas draws its cells at the driver's size, in its points: the middle of cell (0, 0)
/// and the side of a cell.
constexpr double kFirstCellX = 66;
constexpr double kFirstCellY = 601;
constexpr double kCellSide = 43.6;
/// The palettes' rows: the kinds of a category, and above them the values of the kind picked, 40 points apart.
constexpr double kKindRowY = 20;
constexpr double kValueRowY = 75;
constexpr double kFirstItemX = 25;
constexpr double kItemStep = 40;

std::string point(double x, double y) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %.1f", x, y);
    return text;
}
std::string middleOf(int row, int col) {
    return point(kFirstCellX + kCellSide * col, kFirstCellY - kCellSide * row);
}
/// A tap on a cell.
std::string cell(int row, int col) {
    return "tap " + middleOf(row, col) + "\n";
}
/// A 2 × 2 element follows the finger and lands under it: a tap on the corner that four cells share lays it with
/// its top left cell at (row, col).
std::string square(int row, int col) {
    return "tap " + point(kFirstCellX + kCellSide * (col + 0.5), kFirstCellY - kCellSide * (row + 0.5)) + "\n";
}
std::string line(int row, int col, int toRow, int toCol) {
    return "drag " + middleOf(row, col) + " " + middleOf(toRow, toCol) + "\n";
}
/// The kind at that place on the kind row, and the value at that place on its palette.
std::string kind(int place) {
    return "tap " + point(kFirstItemX + kItemStep * place, kKindRowY) + "\n";
}
std::string value(int place) {
    return "tap " + point(kFirstItemX + kItemStep * place, kValueRowY) + "\n";
}
/// An item of a palette that the kind lays out in its own way.
std::string valueAt(double x) {
    return "tap " + point(x, kValueRowY) + "\n";
}

/// From the developer menu to the canvas of a new level.
constexpr char kNewLevel[] =
    "until TestLayer\ntap 关卡编辑器\nuntil AllLevelsEditerLayer\nwait 1\ntap 新建关卡\nuntil LevelEditerLayer\n"
    "wait 1\n";
/// The play-test, once its goals have been shown, and its board.
constexpr char kPlayTest[] = "tap 试玩\nuntil EditerGameLayer\nwait 5\nstate\nboard\n";

/// The kinds of the first two element rows, each with values, directions and toggles other than its first, and the
/// rules of the first entrance: a new rule with firecrackers aimed two ways, hidden, that drops two coconuts first.
std::string firstTwoRows() {
    return std::string(kNewLevel) +
           // 元素1: a piece of colour 2, pieces of colour 1 for a match in the first column, and the other kinds.
           "tap 元素1\n" + kind(0) + value(3) + cell(2, 1) + value(2) + cell(6, 0) + cell(7, 0) + cell(8, 1) + kind(1) +
           cell(1, 1) + kind(2) + value(2) + cell(1, 2) + kind(3) + value(3) + cell(1, 3) + kind(4) + value(2) +
           cell(1, 4) + kind(5) + value(1) + cell(1, 5) + kind(6) + cell(1, 6) + kind(7) + square(4, 1) + kind(8) +
           value(3) + cell(1, 7) + kind(9) + value(3) + cell(1, 8) + kind(10) + cell(2, 2) + kind(11) + value(2) +
           "tap 二级\n" + cell(2, 3) +
           // 元素2: bowknots tied by a drag, a plane turned left, a jar of the first level, two flowers.
           "tap 元素2\n" + kind(1) + value(1) + line(4, 4, 4, 5) + kind(2) + value(2) + "tap 向上\n" + cell(2, 4) +
           kind(3) + cell(2, 5) + kind(4) + value(3) + "tap 3级\n" + cell(2, 6) + kind(5) + value(1) + cell(2, 7) +
           kind(6) + cell(2, 8) + kind(7) + value(0) + cell(3, 1) + kind(8) + value(3) + cell(3, 2) + value(0) +
           cell(3, 3) + kind(9) + value(1) + cell(3, 4) + kind(10) + cell(3, 5) + kind(11) + value(0) + cell(3, 6) +
           // The rules: the level has none, so the dialog makes the default first.
           "tap 规则\n" + cell(0, 0) + "wait 0.5\nuntil 默认\ntap 增加\ntap Effect_Firecracker:Idle_2\n" +
           "beside 概率 0 -30\ntype 30\nbeside 等级 0 -30\ntype 7\ntap 显示\n" +
           "tap 方向\nwait 0.5\ntap 左\ntap 右下\ntap 关闭\nwait 0.5\n" +
           "tap 编辑\nwait 0.5\ntap Item/Barrier_12_2.png\ntap 增加\ntap 增加\ntap 关闭\nwait 0.5\n" +
           "tap 关闭\nwait 0.5\n" + kPlayTest +
           // A match in the first column: what its entrance drops comes next.
           "swap 8 1 8 0\nsettle\nboard\n";
}

/// The play-test's board, as level files write it, with ? for a colour that the game deals.
constexpr char kFirstTwoRowsPlayed[] =
    "?000,?000,?000,?000,?000,?000,?000,?000,?000\n"
    "?000,?101,2003,3006,?311,?212,?113,?415,4116\n"
    "?000,2000,?117,3000?231,20002020,?121,3122,4000?123,24\n"
    "?000,?125,4127,1126,228,?129,?130,?000,\n"
    "?000,?014,,?000,?219,?219,?000,?000,?000\n"
    "?000,,,?000,?000,?000,?000,?000,?000\n"
    "1000,?000,?000,?000,?000,?000,?000,?000,?000\n"
    "1000,?000,?000,?000,?000,?000,?000,?000,?000\n"
    "?000,1000,?000,?000,?000,?000,?000,?000,?000\n";

/// The kinds of the last three element rows, with the dialogs of the mystery box, the soda, the dice and the
/// doughnuts, and a blanket.
std::string lastThreeRows() {
    return std::string(kNewLevel) +
           // 元素3: a mystery box of value 3 whose dialog gives it bombs and makes it the level's default, so that the
           // next box is its copy.
           "tap 元素3\n" + kind(1) + valueAt(330) + cell(1, 0) + valueAt(105) + valueAt(250) + cell(1, 0) +
           "wait 0.5\nbeside Item/Effect_3_1.png 0 -30\ntype 40\ntap 否\ntap 关闭\nwait 0.5\n" + valueAt(25) +
           cell(1, 1) +
           // A soda of three cells, whose first can is yellow.
           kind(2) + cell(1, 2) + cell(1, 4) + "tap 完成\n" + valueAt(150) + cell(1, 3) +
           "wait 0.5\ntap Soda/3.png\nbeside 易拉罐颜色: -27.5 -60\ntap 关闭\nwait 0.5\n" +
           // A watch of 3 moves, a spool holding its neighbour, a boom box, a hose, a closed cracker box, a paint of
           // colour 4 at the first level that spawns 7 (its box holds "3", so "35" is typed and kept as 7; a tap on
           // the empty band above the board ends the typing, and the board waits a moment before it takes touches
           // again), a honey jar and a coloured box.
           kind(3) + valueAt(145) + cell(2, 0) + kind(4) + line(2, 2, 2, 3) + kind(5) + value(1) + square(3, 0) +
           kind(6) + cell(3, 3) + cell(3, 5) + "tap 完成\n" + kind(7) + value(1) + "tap 开\n" + cell(2, 4) + kind(8) +
           cell(2, 5) + kind(9) + value(3) + "tap 3级\ntap 445 75\ntype 5\ntap 240 700\nwait 0.5\n" + cell(2, 6) +
           kind(10) + value(2) + cell(2, 7) + kind(11) + value(4) + "tap 1级\n" + cell(2, 8) +
           // 元素4: dice of colour 2, which the dice dialog allows first.
           "tap 元素4\n" + kind(1) + cell(4, 2) + kind(2) + "tap 编辑\nwait 0.5\ntap Dice/2.png\ntap 关闭\nwait 0.5\n" +
           value(2) + cell(4, 3) + kind(3) + value(1) + cell(4, 4) + kind(4) + value(0) + cell(4, 5) + kind(5) +
           cell(4, 6) +
           // A doughnut platter whose second doughnut is yellow.
           kind(6) + square(5, 0) + valueAt(105) + cell(5, 0) +
           "wait 0.5\nbeside 甜甜圈2： 179 0\ntap 关闭\nwait 0.5\n" + kind(7) + value(0) + cell(4, 7) + kind(8) +
           square(5, 2) + kind(9) + value(0) + cell(4, 8) + kind(10) + value(1) + square(5, 4) +
           // 元素5: a big fish box for 3, a small one of priority 2, a chick knight.
           "tap 元素5\n" + kind(1) + valueAt(145) + square(5, 6) + kind(2) + valueAt(145) + cell(5, 8) + kind(3) +
           value(1) + cell(6, 8) +
           // A blanket that collects 12 lemons.
           "tap 特殊\n" + line(7, 0, 8, 2) +
           "wait 0.5\ntap Blanket/Type/3.png\nbeside 收集数量 94 0\ntype 12\ntap 收集目标\ntap 关闭\nwait 0.5\n" +
           kPlayTest + "tree\n";
}

constexpr char kLastThreeRowsPlayed[] =
    "?000,?000,?000,?000,?000,?000,?000,?000,?000\n"
    "318,318,32,,,?000,?000,?000,?000\n"
    "33,?000,?134,19?000,4237,?138,4139,?340,5241\n"
    "?235,,?000,36,,,?000,?000,?000\n"
    ",,?142,2043,?244|1=5,?145,346,?150,?152\n"
    "48,,51|1=6|2=1,,?253,,?054|1=3,,255|2=2\n"
    ",,,,,,,,?256\n"
    "?000,?000,?000,?000,?000,?000,?000,?000,?000\n"
    "?000,?000,?000,?000,?000,?000,?000,?000,?000\n";

std::vector<std::vector<std::string>> cellsOf(const std::string& board) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(board);
    for (std::string row; std::getline(lines, row);) {
        rows.emplace_back();
        std::istringstream cells(row);
        for (std::string text; std::getline(cells, text, ',');) rows.back().push_back(text);
        if (row.ends_with(',')) rows.back().emplace_back();
    }
    return rows;
}

bool fits(std::string_view drawn, std::string_view played) {
    return drawn.size() == played.size() && std::ranges::equal(drawn, played, [](char want, char got) {
               return want == got || (want == '?' && got >= '1' && got <= '9');
           });
}

/// Compares a board cell by cell with what was drawn.
void expectPlayedAsDrawn(const std::string& drawn, const std::string& played) {
    const auto want = cellsOf(drawn);
    const auto got = cellsOf(played);
    ASSERT_EQ(got.size(), want.size()) << played;
    for (std::size_t row = 0; row < want.size(); ++row) {
        ASSERT_EQ(got[row].size(), want[row].size()) << "row " << row << ": " << played;
        for (std::size_t col = 0; col < want[row].size(); ++col) {
            EXPECT_TRUE(fits(want[row][col], got[row][col]))
                << "(" << row << ", " << col << ") drawn " << want[row][col] << ", played " << got[row][col];
        }
    }
}

/// The board printed after the first `state` line.
std::string boardAfterState(const std::string& out) {
    const std::size_t at = out.find("{\"scene\"");
    if (at == std::string::npos) return "";
    const std::size_t from = out.find('\n', at) + 1;
    std::size_t to = from;
    for (int row = 0; row < 9 && to != std::string::npos; ++row) to = out.find('\n', to) + 1;
    return out.substr(from, to - from);
}

/// The board that ends the printout.
std::string lastBoard(const std::string& out) {
    std::size_t from = out.size();
    for (int row = 0; row <= 9 && from != std::string::npos && from > 0; ++row) from = out.rfind('\n', from - 1);
    return from == std::string::npos ? out : out.substr(from + 1);
}

/// The level file that the play-test saved, without the spaces of its layout. The first `state` names the level.
std::string savedLevel(const std::string& data, const std::string& out) {
    const std::size_t at = out.find("\"level\": ");
    if (at == std::string::npos) return "";
    const std::string level = std::to_string(std::stoi(out.substr(at + 9)));
    std::string text = engine::Files::readText(data + "/Level/Level_" + level + ".plist").value_or("");
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\n'; });
    return text;
}

/// A level drawn by a script in a process of its own, whose play-test board is compared with what was drawn.
struct DrawnLevel {
    ProgramRun run;
    std::string saved;

    DrawnLevel(const std::string& script, const char* drawn) {
        const engine::TemporaryFolder folder;
        const std::string data = folder.path("data");
        run = drive(script, "--developer --data " + data);
        EXPECT_EQ(run.status, 0) << run.errors << run.out;
        expectPlayedAsDrawn(drawn, boardAfterState(run.out));
        saved = savedLevel(data, run.out);
    }
    /// How often the file holds that text.
    int count(const std::string& part) const {
        int found = 0;
        for (std::size_t at = saved.find(part); at != std::string::npos; at = saved.find(part, at + 1)) ++found;
        return found;
    }
};

TEST(EditorJourney, ALevelOfTheFirstTwoElementRowsAndItsEntranceRulesPlaysAsDrawn) {
    const DrawnLevel level(firstTwoRows(), kFirstTwoRowsPlayed);
    const auto swapped = cellsOf(lastBoard(level.run.out));
    ASSERT_EQ(swapped.size(), 9u) << level.run.out;
    EXPECT_EQ(std::ranges::count(swapped, "212", [](const auto& row) { return row.at(0); }), 2)
        << "the entrance drops its rule's first elements first: " << lastBoard(level.run.out);

    EXPECT_EQ(level.count("<key>9</key><array><dict><key>SpawnID</key><string>0</string>"), 1)
        << "the default rule that the dialog made: " << level.saved;
    EXPECT_EQ(
        level.count("<key>Directions</key><string>2,8</string><key>Type</key><integer>21</integer><key>Value</key>"
                    "<integer>2</integer><key>Weight</key><integer>30</integer></dict></array><key>"
                    "InitialElements</key><string>212,212</string><key>SpawnID</key><string>1</string><key>"
                    "Visable</key><false/>"),
        1)
        << level.saved;
    EXPECT_EQ(level.count("<string>1||||1,1,1,1,1,1,1,1,1</string>"), 1) << "the first entrance's rule";
}

TEST(EditorJourney, ALevelOfTheLastThreeElementRowsWithItsObjectsDialogsPlaysAsDrawn) {
    const DrawnLevel level(lastThreeRows(), kLastThreeRowsPlayed);
    // What the dialogs set shows in the play-test.
    const std::string played = level.run.out.substr(level.run.out.find("{\"scene\""));
    for (const char* frame : {"Soda/3.png", "DoughnutPlatter/Doughnut_3.png", "Blanket/Type/3.png"}) {
        EXPECT_NE(played.find(std::string("\"") + frame + "\""), std::string::npos) << frame;
    }
    // A box's rewards are its "2", each a kind ("4"), weight ("5") and strength ("6"); "7" marks the default.
    EXPECT_EQ(level.count("<key>2</key><array><dict><key>4</key><integer>3</integer><key>5</key><integer>40</integer>"),
              2)
        << "the second box is a copy of the default: " << level.saved;
    EXPECT_EQ(level.count("<key>7</key><true/>"), 1) << "and is not the default itself";
    EXPECT_EQ(level.count("<string>3|0|0|0|0</string>"), 1) << "the soda's cans";
    EXPECT_EQ(level.count("<array><string>0</string><string>3</string><string>0</string><string>0</string></array>"), 1)
        << "the doughnuts";
    EXPECT_EQ(level.count("<key>10</key><dict><key>2</key><integer>7</integer></dict>"), 1) << "the paint spawns 7";
    EXPECT_EQ(level.count("<string>12_3_3_2</string>"), 1) << "the blanket: 12 to collect of type 3, 3 wide, 2 high";
    EXPECT_EQ(level.count("<key>o</key><string>2</string>"), 1) << "the dice's colours";
}

}  // namespace
}  // namespace plumvale
