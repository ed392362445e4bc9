// Everything that a level file can put on a board, on a real one. Whatever picture or clip is missing fails a test.

#include "app/config/DataConfig.h"
#include "board/views/elements/ElementRes.h"
#include "core/text/Format.h"
#include "engine/graphics/SheetCache.h"
#include "support/BoardTest.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"

namespace plumvale {
namespace {

// Row and column count from 0, so this is the second cell of the second row. rowsAround puts the
// element there, and the "1,1" keys in the JSON below refer to it.
constexpr TilePoint kCell{1, 1};
// A thing with any other tile has something lying on the tile itself, and the test then surrounds
// its cell with holes.
constexpr std::string_view kPlainTile = "3";

/// In its texts "{0}" is each stage in turn and "{1}" each colour.
struct Thing {
    const char* name;
    // With stage 2 and colour 3, "{0}00{1}000" becomes "2003000". A pattern without marks gives
    // the same board for each stage and colour unless the JSON or the tile has them.
    const char* element;
    int stages = 1;
    int colors = 1;
    /// A part of the names of all the pictures that may be left when it takes no more blows.
    const char* remains = nullptr;
    // Members of the level's JSON without the outer braces, which the test adds. The default gives
    // an empty object.
    const char* json = "";
    std::string_view tile = kPlainTile;
};

// A null means that no exception is made: nothing but the tile background may be left.
constexpr const char* kAllGone = nullptr;

// A row makes one test, and its name becomes part of the test's name, so it has to be unique and
// made of letters and digits. Rows that need only a later field spell out 1, 1 for stages and
// colours. The designated ones must keep the order of the fields in Thing.
const Thing kThings[] = {
    {"Piece", "{1}000", 1, 6},
    {"Special", "{0}00{1}000", 6, 6},
    {"Windmill", "{1}006", 1, 6},
    {"Bubble", "10000{1}000", 1, 6},
    {"Drink", "01", 1, 1, "Item/Item_1"},
    {"Paw", "{1}003", 1, 6},
    {"Animal", "04", 1, 1, "DogEffect"},
    {"Chest", "05", 1, 1, "Item/Item_5"},
    {"Crate", "{0}11", 5},
    {"Coconut", "{0}12", 3},
    {"GrapeJam", "113"},
    {"PeachPlatter", "14"},
    {"Cherry", "{0}15", 5},
    {"ItemSpawner", "{1}016", 1, 6, "Effect_ItemSpawn"},
    {"FireBalloon", "17"},
    {"MysteryBox", "{0}18", 5},
    {"Bowknot", "{0}19", 5},
    {"Plane", "{0}000{1}020", 4, 6, "Plane/", R"("k": {"1,1": {"3": {"2": 5}}})"},
    {"BubbleSpawner", "21", 1, 1, "Effect_BubbleSpawn"},
    {"Jar", "{1}{0}22", 3, 6},
    {"Vacuum", "{0}0000023", 4, 1, "Effect_Vacuums"},
    {"DrinkSpawner", "24", 1, 1, "DrinkSpawn", R"("k": {"1,1": {"4": {"1": 2}}})"},
    {"Bucket", "{0}25", 3, 1, "Water"},
    {"Flower", "{1}026", 1, 2},
    {"Pinata", "{0}28", 3},
    {"Candy", "29"},
    {"Rabbit", "{0}30", 2},
    {"Firecracker", "{1}0000{0}31", 2, 8},
    {"Soda", "32", 1, 6, kAllGone, R"("k": {"1,1": {"6": {"1": "1,1|1,2|2,2", "2": "{1}|{1}|2|3|4"}}})"},
    {"Watch", "33", 9, 1, kAllGone, R"("k": {"1,1": {"7": {"1": {0}}}})"},
    {"Spool", "34", 1, 1, "Item/Spool"},
    {"BoomBox", "{0}35", 3},
    {"Hose", "36", 1, 1, kAllGone, R"("k": {"1,1": {"9": {"1": "1,1|1,3|3,3"}}})"},
    {"CrackerBox", "1{0}37", 3},
    {"MagicOrb", "38", 1, 1, "ElementEnergyBall"},
    {"Paint", "{1}{0}39", 3, 6},
    {"HoneyJar", "{0}40", 3, 1, "Cover/Carpet"},
    {"ColoredBox", "{1}{0}41", 3, 6},
    {"Birdhouse", "42", 1, 1, kAllGone, R"("6": {"27": 2})"},
    {"Dice", "{1}043", 6, 6, kAllGone, R"("k": {"1,1": {"11": {"1": {0}}}})"},
    {"FireworkBox", "{0}44", 4},
    {"Mirror", "{0}45", 3},
    {"Popper", "46", 1, 1, "ElementPopper", R"("6": {"29": 2})"},
    {"Popcorn", "{0}47", 2},
    {"DoughnutPlatter", "48", 1, 6, kAllGone, R"("k": {"1,1": {"13": {"1": ["{1}", "2", "3", "4"]}}})"},
    {"Key", "{0}50", 2},
    {"ChemicalShelf", "51|1=3", 1, 1, "Chemi"},
    {"ChemicalBeaker", "{0}52", 2},
    {"PlantSculpture", "{0}53", 5, 1, "Cover/Grass"},
    {"BigFishBox", "54|1={0}", 3, 1, "Fish"},
    {"SmallFishBox", "155"},
    {"ChickKnight", "{0}56", 4},

    {"Chain", "{0}11000", 2},
    {"ToughGrass", "{0}21000", 5},
    {"Grass", "{0}31000", 5},
    {"IceLock", "{0}41000", 2},
    {"CrossChain", "{0}51000", 2},
    {"Ufo", "{0}81000", 2},

    // The hammer reaches a cover through a piece, and a dice lasts for five blows.
    {.name = "Ice", .element = "1043", .stages = 3, .tile = "3|1_{0}"},
    {.name = "Carpet", .element = "1", .remains = "Cover/Carpet", .tile = "3|2_1"},
    {.name = "Water", .element = "1043", .tile = "3|3_1"},
    {.name = "Lawn", .element = "1043", .stages = 2, .tile = "3|4_{0}"},
    {.name = "Cloud", .element = ".", .stages = 3, .tile = "3||11_{0}"},
    {"Tarp", ".", 3, 1, kAllGone, R"("l": {"1,1": "1,1,1{0}|1,2"})"},
    {"Louvers", ".", 2, 4, kAllGone, R"("h": {"1,1": "{0}_2_{1}"})"},
    {"Rope", "2001000", 1, 1, kAllGone, R"("b": {"1,1": "2100"})"},
    {"Pipe", ".", 1, 1, "Pipe/", R"("b": {"1,1": "1111"})"},
    {"Blanket", "{1}000", 1, 6, kAllGone, R"("g": {"0,2": "1_{1}_2_2"})"},
    {"Coffer", "150", 1, 1, kAllGone, R"("r": ["0#2#1#0,2|0,3"])"},
    {"Popsicle", ".", 6, 2, "Popsicle", R"("f": {"0,0": "{0}_{1}"})"},
    {"Conveyor", ".", 1, 1, "Conveyor/", R"("i": [["0,0", "0,2", "2,2"]])"},
    {"MovableTile", ".", 1, 1, "MovableTile", R"("j": [{"Speed": 1, "Points": ["3,0", "3,2"]}])"},
    {"Portal", ".", 1, 1, "Portal", R"("m": ["3,0|0,3"])"},
};

class EveryKind : public BoardTest, public testing::WithParamInterface<Thing> {
protected:
    /// Hammers the board until nothing on it takes a blow, or until it is plain that something always will.
    void hammerAway() {
        // Some things never stop taking blows, so the loop needs an end. The limit must stay above
        // the number of blows that the toughest thing needs, or it would be reported as left
        // behind.
        constexpr int kMostBlows = 16;
        const auto hits = [this](TilePoint cell) {
            return board_->useBoosterAt(cell.getRow(), cell.getCol(), BoosterType::Hammer);
        };
        // any_of stops at the first cell that takes a blow, so a pass strikes once and the board
        // settles before the next. The pass in which no cell takes one ends the loop.
        for (int blow = 0; blow < kMostBlows && std::ranges::any_of(level_->getBoardCells(), hits); ++blow) settle();
        // Lets effects that are still running finish, since their pictures would otherwise be
        // counted as remains.
        player::wait(3);
    }

    // Returns the names of the pictures still in the board's tree, apart from the tile background
    // and those that contain the given part. A null part excludes nothing, and is tested first
    // because find cannot take it.
    std::vector<std::string> picturesLeft(const char* but) const {
        std::vector<std::string> pictures;
        forEachInTree(*board_, [&](Node& node) {
            // A number is told by the frames of its digits.
            const std::string name = dynamic_cast<VTLabelSpriteFrame*>(&node) ? "" : node.caption();
            if (!name.empty() && !name.starts_with("TileBg/") && !(but && name.find(but) != name.npos))
                pictures.push_back(name);
        });
        return pictures;
    }
};

std::string filledIn(std::string_view pattern, int stage, int color) {
    std::string text(pattern);
    // The first pair is spelled out so that the list gets its element type. The second is then
    // converted to it.
    for (const auto& [mark, number] : {std::pair{"{0}", stage}, {"{1}", color}}) {
        // Replaces the mark wherever it occurs, 3 being its length: "{1}|{1}|2" with colour 4
        // gives "4|4|2". It ends because the digits put in never contain a mark.
        for (std::size_t at; (at = text.find(mark)) != std::string::npos;) text.replace(at, 3, std::to_string(number));
    }
    return text;
}

/// An empty board but for that element, which can be held on its cell by holes all round.
std::vector<std::string> rowsAround(const std::string& element, bool held) {
    // For "1043" this gives the rows "# #" and "# 1043": two by two cells, of which three are
    // holes.
    if (held) return {"# #", "# " + element};
    // The other cells of a large element are left open.
    const ElementTraits& traits = traitsOf(ElementType{std::atoi(element.c_str()) % 100});
    const std::string beside = traits.colCount > 1 ? " ?" : " .";
    // The "?" stands for a cell that a larger element covers. "135", two cells wide and high,
    // gives ". . . .", ". 135 ? .", ". ? ? ." and ". . . .".
    return {". . . .", ". " + element + beside + " .", (traits.rowCount > 1 ? ". ?" : ". .") + beside + " .",
            ". . . ."};
}

// Starts a new board for each pair of stage and colour, so a row with 6 of both plays 36 boards in
// one test.
TEST_P(EveryKind, IsDrawnAndHammeredAwayWithoutATrace) {
    const Thing& thing = GetParam();
    for (int stage = 1; stage <= thing.stages; ++stage) {
        for (int color = 1; color <= thing.colors; ++color) {
            SCOPED_TRACE(util::Format("Stage {0}, colour {1}", stage, color));
            playSealed(rowsAround(filledIn(thing.element, stage, color), thing.tile != kPlainTile),
                       "{" + filledIn(thing.json, stage, color) + "}", {{kCell, filledIn(thing.tile, stage, color)}});
            // Without this check a thing that is never drawn would pass, since it leaves nothing
            // behind either.
            EXPECT_FALSE(picturesLeft(kAllGone).empty());
            hammerAway();
            // Compares with an empty list instead of asking for its size, so that a failure prints
            // the names of the pictures left.
            EXPECT_EQ(picturesLeft(thing.remains), std::vector<std::string>{});
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryKind, testing::ValuesIn(kThings), [](const auto& thing) { return thing.param.name; });

using Showcase = BoardTest;

TEST_F(Showcase, EveryGoalHasAnIcon) {
    play({"1"});
    // Walks the numbers from Red to Crate, both included, and passes over the one in between that
    // belongs to no goal. A goal added after Crate is not covered until the end of the loop is
    // moved.
    for (int goal = toInt(GoalType::Red); goal <= toInt(GoalType::Crate); ++goal) {
        constexpr int kUnusedNumber = 10;
        if (goal == kUnusedNumber) continue;
        EXPECT_NE(SheetCache::find(ElementRes::getGoalFrameName(GoalType{goal})), nullptr) << goal;
    }
}

// With PLUMVALE_SHOTS set, these and the tile views' showcase make docs/board-kinds.jpg.
TEST_F(Showcase, BoardsOfEveryObstacleLackNoPicture) {
    setWindow({1080, 1440});
    DataConfig::shareInstance()->initConfig();

    // Stages of one obstacle stand side by side. Under "k", the entries for row 3 tie the three
    // elements 119, 219 and 319 in a chain from column 0 to 2, and those for row 8 give the three
    // dice the values 1, 3 and 6.
    play({"111 211 311 411 511 112 212 312 113", "115 215 315 415 515 140 240 340 113",
          "118 218 318 418 518 125 225 325 01", "119 219 319 419 519 128 228 328 29",
          "1139 2239 3339 1141 2241 3341 145 245 345", "7322 4322 5222 6122 144 244 344 130 230",
          "156 256 356 152 252 150 250 147 247", "1137 1237 1337 237 155 255 10000131 60000231 33",
          "1143 2143 3143 4003 5003 1026 2026 1027 2027"},
         R"({"k": {"3,0": {"2": "3,1"}, "3,1": {"2": "3,2"},
                   "8,0": {"11": {"1": 1}}, "8,1": {"11": {"1": 3}}, "8,2": {"11": {"1": 6}}}})");
    player::wait(1);
    shoot("obstacles-in-stages");

    // A "?" belongs to a large element that starts to its left or above, except for the four at
    // rows 6 and 7, columns 0 and 1, which the "r" entry covers. The keys and paths in the JSON
    // are cell positions, so moving an element in the rows means changing them too.
    play({"135 ? 335 ? 51|1=12 ? 48 ? 24", "? ? ? ? ? ? ? ? ?", "153 ? 353 ? 17 38 46 21 42",
          "? ? ? ? 10000023 20000023 30000023 1016 2016", "32 . . 36 . . 10001020 40002020 4016",
          "1 2 . 3 4 . 34 191000 5", "? ? . . . . 193000 2 4", "? ? 3 . 4 5 6 1 3", "04 2003 1 2 6 05 4 5 2"},
         R"({"k": {"0,6": {"13": {"1": ["1", "2", "3", "5"]}}, "0,8": {"4": {"1": 4}},
                   "4,0": {"6": {"1": "4,0|4,2|6,2", "2": "2|1|3|4|5|6|1|2|3"}}, "4,3": {"9": {"1": "4,3|4,5|6,5|6,3|7,3"}},
                   "4,6": {"3": {"2": 10}}, "4,7": {"3": {"2": 10}}, "5,6": {"8": "5,7|6,6"}},
             "r": ["6#0#3#6,0|6,1|7,0|7,1"], "a": ["8,0", "8,5"]})");
    player::wait(1);
    shoot("obstacles-and-machines");
}

}  // namespace
}  // namespace plumvale
