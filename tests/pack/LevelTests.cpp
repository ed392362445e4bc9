/*
 * Builds small packages from level sources written in the tests and reads the packed levels back.
 * Bad levels must stop the build with a message that names their file; good ones, hand-made or
 * derived, must come out complete, repeatable and different from their neighbours. The last two
 * tests need no build: one counts the cells of a sketch that a carpet can reach, the other feeds
 * soak results to the tuning table that the build also reads from levels/tuning.json.
 */
#include "core/archive/VTKeyedArchiver.h"
#include "pack/PackTest.h"
#include "pack/levels/Sketch.h"
#include "pack/levels/Tuning.h"

namespace pack {
namespace {

using PackLevels = PackTest;

TEST_F(PackLevels, ALevelThatCannotBePlayedStopsTheBuild) {
    share("levels/index.json");
    // Each text is the inside of level 7's object, without its braces, and is paired with a part
    // of the expected complaint. Most break one rule by a narrow margin: the carpet goal asks for
    // 4 cells where the belt leaves 3, the trunk holds 11 fish where 10 are allowed, and the soda
    // has 4 bottle colours where its 3 cells need 5.
    const std::pair<const char*, const char*> cases[] = {
        {R"("goals": {"red": 5}, "board": ["p p"], "legend": {"p": "@3"})", "no entrance"},
        {R"("goals": {"red": 5}, "board": [". ."], "colors": "12")", "three colours"},
        {R"("goals": {"red": 5}, "board": [". .", "u ."], "legend": {"u": "@3|||2"})", "circle"},
        {R"("goals": {"orange": 5}, "board": [". ."])", "no pieces of this colour"},
        {R"("goals": {"crate": 2}, "board": [". X"])", "fewer than this goal"},
        {R"("goals": {"knight": 2}, "board": [". K"], "legend": {"K": "156"})", "fewer than this goal"},
        {R"("goals": {"water": 3}, "board": [". .", "~ ~"])", "fewer than this goal"},
        {R"("goals": {"bubble": 1}, "board": [". ."])", "fewer than this goal"},
        {R"("goals": {"carpet": 4}, "board": [". .", ". ="])", "fewer than this goal"},
        {R"("goals": {"fish": 5}, "board": ["T .", ". ."], "legend": {"T": "54|1=11"})", "at most 10 fish"},
        {R"("goals": {"soda": 1}, "board": ["S . .", ". . ."], "legend": {"S": "32"},
            "more": {"k": {"0,0": {"6": {"1": "0,0|0,2", "2": "1|2|3|4"}}}})",
         "soda of 3 cells needs the colours of 5 bottles"},
        {R"("goals": {"hose": 1}, "board": ["h . .", ". . ."], "legend": {"h": "36"},
            "more": {"k": {"0,0": {"9": {"1": "0,0"}}}})",
         "hose needs at least two cells"},
        {R"("goals": {"red": 5}, "board": [". . .", ". # ."], "more": {"j": [{"Speed": 1, "Points": ["1,0", "1,2"]}]})",
         "a movable tile travels over holes"},
        {R"("goals": {"plums": 5}, "board": [". ."])", "no goal \"plums\""},
        {R"("goals": {"red": 5}, "board": [". ?"])", "'?' is in no legend"},
        {R"("goals": {"red": 5}, "board": [". .", "."])", "not as long"},
    };
    for (const auto& [level, complaint] : cases) {
        source("levels/mine.json", R"({"7": {)" + std::string(level) + "}}");
        const std::string error = buildError();
        // The message must begin with the source's path, so that whoever wrote the level knows
        // which file to open.
        EXPECT_TRUE(error.starts_with("levels/mine.json:")) << error;
        EXPECT_NE(error.find(complaint), std::string::npos) << error;
    }
}

TEST_F(PackLevels, ASodaWithABottleForEachPlaceALongHoseAndATileThatMovesOverHolesArePlayed) {
    share("levels/index.json");
    // These are the rejected soda, hose and moving tile with just enough added: a fifth bottle
    // colour, a second hose cell, and a path whose further cells are both holes. They guard
    // against checks that are too strict.
    source("levels/mine.json", R"({"7": {"goals": {"soda": 1, "hose": 1}, "board": ["S . .", "h . .", ". # #"],
        "legend": {"S": "32", "h": "36"},
        "more": {"k": {"0,0": {"6": {"1": "0,0|0,2", "2": "1|2|3|4|5"}}, "1,0": {"9": {"1": "1,0|1,1"}}},
                 "j": [{"Speed": 1, "Points": ["2,0", "2,2"]}]}}})");
    EXPECT_EQ(buildError(), "");
}

/// The package's level files, by their key in each pack.
class DerivedLevels : public PackTest {
protected:
    DerivedLevels() {
        // The sources must be in place before a test calls build(). Only levels 3 and 40 of the
        // first fifty are written by hand, each to bring in its new element.
        share("levels/index.json");
        // Crates come at level 3 and coconuts at level 40; the rest of the first section is derived.
        source("levels/introductions.json", R"({"elements": {"11": 3, "12": 40}})");
        source("levels/mine.json", R"({
            "3": {"goals": {"crate": 2}, "board": [". . .", ". . .", "x . x"]},
            "40": {"goals": {"coconut": 2}, "board": [". . .", ". . .", "o . o"]}})");
    }

    Json pack(const std::string& path) const {
        return Json::parse(vantor2d::VTKeyedArchiver::unarchiveStringWithFile(path, "test key"), path);
    }
    /// Its tiles and elements.
    static std::string board(const Json& level) {
        // Goals and moves are left out, so two levels compare equal here if only those differ. The
        // slash after each row keeps the row breaks part of the comparison.
        std::string text;
        for (const char* key : {"c", "e"}) {
            for (const Json& row : level[key].items()) text += row.text() + "/";
        }
        return text;
    }
};

TEST_F(DerivedLevels, EveryLevelOfEveryPackIsThereAndTheSameSourceGivesTheSameLevels) {
    build();
    const Json first = pack("Config/Levels/LevelsConfig_1.bin");
    EXPECT_EQ(first.members().size(), 50u);
    // This is the hand-made goal of two crates, which shows that a written level takes the place
    // of a derived one.
    EXPECT_EQ(first["3"]["6"].dump(), R"({"35":2})");
    EXPECT_EQ(pack("Config/Levels/LevelsConfig_22.bin").members().back().first, "3050");
    for (int challenge = 1; challenge <= 6; ++challenge) {
        const Json challenges = pack("Config/Levels/ChallengeLevelsConfig_" + std::to_string(challenge) + ".bin");
        EXPECT_EQ(challenges.members().size(), 13u);
        EXPECT_FALSE(challenges["ChallengeLevel_" + std::to_string(challenge) + "_13"].isNull());
    }
    const Json ladder = pack("Config/Levels/DreamlandLevelsConfig.bin");
    for (const char* key : {"DreamlandLevel_101", "DreamlandLevel_206", "DreamlandLevel_306"})
        EXPECT_FALSE(ladder[key].isNull()) << key;
    const Json packB = pack("Config/Levels/LevelPack_B.bin");
    EXPECT_EQ(packB.members().front().first, "101");
    // The same number in the other pack must be another level, not a copy.
    EXPECT_NE(board(packB["120"]), board(pack("Config/Levels/LevelsConfig_2.bin")["120"]));

    const std::string before = first.dump();
    // A new cache folder as well as a new package folder makes the second build derive everything
    // again, so equal text shows that derivation is repeatable.
    request_.packageFolder = folder_.path("again");
    request_.cacheFolder = folder_.path("cache-again");
    build();
    EXPECT_EQ(pack("Config/Levels/LevelsConfig_1.bin").dump(), before);
}

TEST_F(DerivedLevels, NeighboursDifferAndAKindWaitsForItsLevel) {
    build();
    const Json levels = pack("Config/Levels/LevelsConfig_1.bin");
    bool coconutsCame = false;
    // The loop compares each level with the next one, so it stops at 49: level 50 is the last in
    // this pack.
    for (int number = 4; number < 50; ++number) {
        const Json level = levels[std::to_string(number)];
        EXPECT_NE(board(level), board(levels[std::to_string(number + 1)])) << number;
        // The goal's key is searched with its quotes, so that neither an amount of 8 nor a key
        // such as "18" matches.
        const bool hasCoconuts = level["6"].dump().find("\"8\"") != std::string::npos;
        EXPECT_FALSE(hasCoconuts && number < 40) << number;
        coconutsCame = coconutsCame || hasCoconuts;
    }
    EXPECT_TRUE(coconutsCame);
}

TEST_F(DerivedLevels, HardAndSuperHardLevelsComeAtASteadyRhythm) {
    build();
    const Json levels = pack("Config/Levels/LevelsConfig_2.bin");
    // A normal level has no difficulty of its own in the file, which reads as null.
    const std::pair<const char*, const char*> cases[] = {{"101", "null"}, {"105", "2"}, {"110", "2"}, {"120", "3"}};
    for (const auto& [number, difficulty] : cases) EXPECT_EQ(levels[number]["3"].dump(), difficulty) << number;
}

TEST_F(DerivedLevels, TheTuningTableGivesALevelAnotherSeedOrOtherMoves) {
    build();
    // The second build writes to the same folder, so the untuned levels must be read before it.
    const Json untuned = pack("Config/Levels/LevelsConfig_1.bin");
    source("levels/tuning.json", R"({"11": {"seed": 1}, "12": {"moves": 31}})");
    build();
    const Json tuned = pack("Config/Levels/LevelsConfig_1.bin");
    EXPECT_NE(board(tuned["11"]), board(untuned["11"]));
    EXPECT_EQ(tuned["12"]["2"].integer(), 31);
    // More moves must leave the board as it was, whereas a new seed changes it. Level 13, which is
    // not in the table, must stay the same in every value.
    EXPECT_EQ(board(tuned["12"]), board(untuned["12"]));
    EXPECT_EQ(tuned["13"].dump(), untuned["13"].dump());

    source("levels/tuning.json", R"({"12": {"moves": 60}})");
    EXPECT_NE(buildError().find("from 10 to 45 moves"), std::string::npos);
}

// A goal of carpet asks for the cells that the editor would count: none of a belt, a chest, an animal, a spawner, a
// vacuum or a magic orb, whatever colour, capacity or priority the cell adds, while a large element or a hole tells
// it nothing new.
TEST(DerivedBoards, CarpetCountsNoCellThatItCannotReach) {
    Sketch sketch(7, 7, 0);
    ASSERT_EQ(sketch.carpetableCount(), 49);
    sketch.at({6, 0}).belt = true;
    // The kind is in the last two digits before any bar, so "3016" is kind 16 and "30000023" kind
    // 23; the digits in front must not hide it.
    constexpr const char* kUncarpeted[] = {"05", "04", "3016", "21", "30000023", "38|2=1"};
    for (int col = 0; col < std::ssize(kUncarpeted); ++col) sketch.at({2, col}).element = kUncarpeted[col];
    sketch.at({4, 0}).element = "51|1=4";
    sketch.at({4, 2}).element = "140";
    sketch.at({5, 5}).hole = true;
    // The belt, the six elements and the hole each take one cell away, which leaves 41. The
    // elements "51|1=4" and "140" take none.
    EXPECT_EQ(sketch.carpetableCount(), 49 - 1 - 6 - 1);
}

TEST(LevelTuning, ASoakRunMovesEachLevelTowardsTheRateOfItsDifficulty) {
    struct Case {
        SoakResult result;
        TuningTable::Correction before;
        std::optional<int> moves;
        int seed;
    };
    // A result holds the key, the difficulty, the moves given, the games won and the games played.
    // The further the wins are from the target, the larger the step: 2 of 10 on a normal level
    // turns 20 moves into 26, while 6 of 10 on a hard one only turns 30 into 28. Case "e" is not
    // won even with 40 moves, so its moves are dropped and its seed goes from 2 to 3, which gives
    // it another board.
    const Case cases[] = {
        {{"a", Difficulty::Normal, 20, 8, 10}, {}, std::nullopt, 0},                      // near its target: untouched
        {{"b", Difficulty::Normal, 20, 2, 10}, {}, 26, 0},                                // too hard
        {{"c", Difficulty::SuperHard, 30, 10, 10}, {}, 19, 0},                            // far too easy
        {{"d", Difficulty::Hard, 20, 0, 10}, {}, 28, 0},                                  // never won
        {{"e", Difficulty::Hard, 40, 0, 10}, {.seed = 2, .moves = 40}, std::nullopt, 3},  // not even with all moves
        {{"f", Difficulty::Normal, 11, 10, 10}, {}, 10, 0},                               // never below ten
        {{"g", Difficulty::Hard, 30, 6, 10}, {}, 28, 0},                                  // a little too easy
    };
    TuningTable table;
    std::vector<SoakResult> results;
    for (const Case& each : cases) {
        // Only "e" starts with a correction; the others must begin without an entry in the table.
        if (each.before.seed || each.before.moves) table.correct(each.result.key, each.before);
        results.push_back(each.result);
    }
    // The list names just the levels that were changed, so "a" is not in it.
    EXPECT_EQ(tune(table, results), (std::vector<std::string>{"b", "c", "d", "e", "f", "g"}));
    for (const Case& each : cases) {
        const auto found = table.corrections().find(each.result.key);
        // A level without an entry counts as uncorrected, with no moves and seed 0, which is what
        // "a" expects.
        const TuningTable::Correction after =
            found == table.corrections().end() ? TuningTable::Correction() : found->second;
        EXPECT_EQ(after.moves, each.moves) << each.result.key;
        EXPECT_EQ(after.seed, each.seed) << each.result.key;
    }
    // Writing the table, reading it and writing it again must give the same text, so that repeated
    // soak runs lose no correction.
    EXPECT_EQ(TuningTable::parse(Json::parse(table.text(), "tuning.json")).text(), table.text());
}

}  // namespace
}  // namespace pack
