/*
 * Builds packages from a small content folder with two map sections and reads back what the engine
 * would load: the section property list, each section's level positions and its numbered tile
 * pictures. The fixture's constructor writes the level index, and a test adds the landscapes with
 * themes() before it builds. The build wants as many landscapes as the index has sections, which
 * is two here.
 */
#include "engine/system/Files.h"
#include "engine/system/PropertyList.h"
#include "pack/PackTest.h"

namespace pack {
namespace {

class PackMaps : public PackTest {
protected:
    PackMaps() {
        // The levels that no file draws are derived, and ask for pieces of any colour.
        source("levels/index.json",
               R"({"sections": [3, 7], "default": {"goals": {"red": 5}, "board": [". . .", ". . ."]},
                                        "legend": {".": ""},
                                        "goals": {"red": 1, "blue": 2, "yellow": 3, "green": 4, "purple": 5,
                                                  "orange": 6}})");
    }

    void themes(int count) {
        std::string rows;
        // A comma goes before each row but the first, so the array stays valid JSON for any count.
        for (int i = 0; i < count; ++i) {
            rows +=
                std::string(i ? "," : "") + R"({"name": "Meadow", "ground": "grass", "road": "sand", "water": "water",
                                                   "ponds": 1, "props": [["oval leaf", 170, 1]]})";
        }
        source("map/sections.json", R"({"sections": [)" + rows + "]}");
    }
};

TEST_F(PackMaps, EachSectionGetsItsTilesAndAStoneForEachLevel) {
    themes(2);
    build();
    const auto sections = engine::PropertyList::read("Config/SectionCfg.plist");
    ASSERT_TRUE(sections);
    // The index lists the last level of each section: section 1 holds levels 1 to 3, section 2
    // holds 4 to 7.
    for (const int section : {1, 2}) {
        const engine::Value& record = (*sections)[std::to_string(section)];
        EXPECT_EQ(record["EndLevelID"].asInt(), section == 1 ? 3 : 7);
        const int tiles = record["MapSize"].asInt();
        EXPECT_GE(tiles, 2);
        EXPECT_EQ(tiles % 2, 0) << "two columns";
        const std::string positions =
            *engine::Files::readText("Config/LevelPositionCfg/LevelPositionCfg_" + std::to_string(section) + ".json");
        for (int level = section == 1 ? 1 : 4; level <= (section == 1 ? 3 : 7); ++level) {
            EXPECT_NE(positions.find("\"" + std::to_string(level) + "\":\"{"), std::string::npos) << level;
        }
        EXPECT_NE(positions.find("\"PrePortal\""), std::string::npos);
        EXPECT_NE(positions.find("\"NextPortal\""), std::string::npos);
        // Goes one past MapSize: with 4 tiles, map_1_1 to map_1_4 must exist and map_1_5 must not.
        for (int tile = 1; tile <= tiles + 1; ++tile) {
            EXPECT_EQ(engine::Files::fileExists("720P-R/Map/Section_" + std::to_string(section) + "/map_" +
                                                std::to_string(section) + "_" + std::to_string(tile) + ".webp"),
                      tile <= tiles)
                << tile;
        }
    }
}

TEST_F(PackMaps, ASectionWithoutALandscapeStopsTheBuild) {
    // One landscape for two sections, so the second has none.
    themes(1);
    EXPECT_NE(buildError().find("give a landscape to each section"), std::string::npos);
}

}  // namespace
}  // namespace pack
