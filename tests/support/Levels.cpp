/*
 * Builds levels from rows of short tokens and turns a board back into text for comparison.
 * levelFileFromRows makes the configuration dictionary, and levelFromFile turns such a dictionary
 * into a Level that is ready to use; the other level builders feed these two.
 */
#include "support/Levels.h"

#include <gtest/gtest.h>

#include "core/json/VTJson.h"
#include "level/config/CfgText.h"

namespace plumvale {
namespace {

// One character is shorthand: "3" becomes "3000" and "." becomes "7000", while "?" and "#" leave
// the cell empty. Longer tokens pass unchanged.
std::string elementCellOf(const std::string& token) {
    if (token.size() > 1) return token;
    if (token == "?" || token == "#") return "";
    return token == "." ? "7000" : token + "000";
}

// A missing element reads "#", an empty one ".", a matching piece its colour number and anything
// else "x".
std::string tokenOf(const ElementData* element) {
    if (!element) return "#";
    if (element->isEmpty()) return ".";
    return element->getTraits().has(ElementTraits::kMatches) ? std::to_string(toInt(element->getColorValue())) : "x";
}

}  // namespace

VTDictionary* dictionaryFromJson(std::string_view json) {
    const VTJsonObject* root = VTJson::parseJson(json);
    if (root && root->isDictionary()) return root->dictionaryValue();
    // Bad JSON fails the test but still yields an empty dictionary, so callers need no null check.
    ADD_FAILURE() << "Not a JSON object: " << json;
    return VTDictionary::create();
}

std::string jsonOf(const VTDictionary* dictionary) {
    return VTJson::writeJson(dictionary)->getString();
}

VTDictionary* levelFileFromRows(const std::vector<std::string>& rows, std::string_view extraJson) {
    VTArray* tileRows = VTArray::create();
    VTArray* elementRows = VTArray::create();
    std::set<std::size_t> fedColumns;
    for (const std::string& row : rows) {
        std::vector<std::string> tiles;
        std::vector<std::string> elements;
        for (const std::string& token : VTString::componentsSeparatedByStringV(row, " ", true)) {
            // The size of tiles is the current column. A hole gives 0, a column's first other cell
            // 1 and those below it 3: the rows "# 2" and "3 4" give "0,1" and "1,3". Holes are
            // tested first, so they do not count as a column's first cell.
            tiles.push_back(token == "#" ? "0" : fedColumns.insert(tiles.size()).second ? "1" : "3");
            elements.push_back(elementCellOf(token));
        }
        tileRows->addValue(joinTexts(tiles, ','));
        elementRows->addValue(joinTexts(elements, ','));
    }

    VTDictionary* file = VTDictionary::create();
    file->setObjectForKey(tileRows, LevelCfg::kLevelCfgKey_TileData);
    file->setObjectForKey(elementRows, LevelCfg::kLevelCfgKey_ElementData);
    file->set(dictionaryFromJson(extraJson));
    return file;
}

Level* levelFromFile(const VTDictionary* file) {
    LevelCfg* cfg = LevelCfg::createWithCfg(file);
    Level* level = Level::createWithLevelID(cfg->getLevelID());
    level->setLevelCfg(cfg);
    // The reset comes after the configuration is set, so that the level starts from this board.
    level->reset();
    return level;
}

Level* levelFromJson(std::string_view json) {
    return levelFromFile(dictionaryFromJson(json));
}

Level* levelFromRows(const std::vector<std::string>& rows, std::string_view extraJson) {
    return levelFromFile(levelFileFromRows(rows, extraJson));
}

std::string boardColors(const Level& level) {
    std::string board;
    for (TilePoint cell : level.getBoardCells()) {
        // Column 0 starts a new row, so a board of two by two reads "1 2 / 3 4".
        if (!board.empty()) board += cell.getCol() == 0 ? " / " : " ";
        board += tokenOf(level.getElementDataAt(cell));
    }
    return board;
}

// GoogleTest finds this function by argument-dependent lookup and shows the cell's text in
// failures instead of its raw bytes.
void PrintTo(TilePoint cell, std::ostream* out) {
    *out << '(' << cell.toString() << ')';
}

}  // namespace plumvale
