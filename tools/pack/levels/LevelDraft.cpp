/*
 * Turns a hand-written level, drawn as rows of signs, into the JSON of a level file. The
 * constructor checks the source, translates the goal names, reads each sign through the legends
 * into a tile text and an element text, and finally fills in missing tile types. levelFile then
 * writes the cells and the remaining settings under the short keys of the level format. The Cell
 * methods decode single digits and parts from those two texts.
 */
#include "pack/levels/LevelDraft.h"

#include <algorithm>
#include <cstdlib>

namespace pack {
namespace {

constexpr std::size_t kWidestBoard = 9;
constexpr int kDefaultColors = 5;

// Gives 0 when the mark is absent, so a missing number and a written 0 look alike. For "17|1=20"
// and the mark "|1=" it gives 20.
int numberAfter(const std::string& text, std::string_view mark) {
    const std::size_t at = text.find(mark);
    return at == std::string::npos ? 0 : std::atoi(text.c_str() + at + mark.size());
}

// Empty parts keep their commas, so "a", "" and "b" become "a,,b" and each cell stays in its
// column.
std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (bool first = true; const std::string& part : parts) text += (std::exchange(first, false) ? "" : ",") + part;
    return text;
}

}  // namespace

// Counts places from 0 between the bars. For "3|2||5", place 1 gives 2, place 2 is empty and gives
// 0, and place 4 is past the end and also gives 0.
int LevelDraft::Cell::tilePart(int place) const {
    std::size_t start = 0;
    for (; place > 0; --place, ++start) {
        if ((start = tile.find('|', start)) == std::string::npos) return 0;
    }
    return std::atoi(tile.c_str() + start);
}

// Conversion stops at the first character that is not a digit, so a suffix such as "|1=20" does
// not disturb the type.
int LevelDraft::Cell::elementType() const {
    return std::atoi(element.c_str()) % 100;
}

bool LevelDraft::Cell::isInBubble() const {
    constexpr long kBubblePlace = 100000000;
    return std::atol(element.c_str()) / kBubblePlace % 10 == 1;
}

int LevelDraft::Cell::capacity() const {
    return numberAfter(element, "|1=");
}

LevelDraft::LevelDraft(Json source, const Json& names) : source_(std::move(source)) {
    source_.allowOnly({"moves", "goals", "stars", "colors", "difficulty", "board", "legend", "guide", "more"});
    for (const auto& [name, count] : source_["goals"].members()) {
        if (names["goals"][name].isNull()) count.fail("there is no goal \"" + name + "\"");
        goals_.emplace_back(names["goals"][name].dump(), count);
    }
    for (const Json& row : source_["board"].items()) {
        auto& cells = cells_.emplace_back();
        for (char sign : row.text()) {
            // Spaces are skipped and do not count towards the width, so a board may be spaced out
            // for reading.
            if (sign != ' ') cells.push_back(readCell(row, sign, names));
        }
        // The first row is compared with itself and sets the width for the rest.
        if (cells.size() != cells_.front().size()) row.fail("this row is not as long as the first");
        if (cells.size() > kWidestBoard) row.fail("a board is at most 9 cells wide");
    }
    // This must precede openEntrances, which takes the first row without checking that there is
    // one.
    if (cells_.empty()) source_.fail("a level needs a board");
    openEntrances();
}

LevelDraft::Cell LevelDraft::readCell(const Json& row, char sign, const Json& names) const {
    const std::string key(1, sign);
    // The level's own legend goes before the shared one, so a level can give a sign a new meaning
    // for itself.
    const Json own = source_["legend"].isNull() ? Json() : source_["legend"][key];
    const Json meaning = own.isNull() ? names["legend"][key] : own;
    if (meaning.isNull()) row.fail("the sign '" + key + "' is in no legend");
    const std::string& text = meaning.text();
    const std::size_t at = text.find('@');
    // The meaning "12@3|2" gives the element "12" and the tile "3|2". Without an "@" the whole
    // text is the element, and the empty tile gets its type in openEntrances.
    return {.sign = sign, .tile = at == std::string::npos ? "" : text.substr(at + 1), .element = text.substr(0, at)};
}

/// A tile without a type is an entrance if it is the top of its column, and otherwise plain.
void LevelDraft::openEntrances() {
    for (std::size_t col = 0; col < cells_.front().size(); ++col) {
        bool isTop = true;
        for (auto& row : cells_) {
            Cell& cell = row[col];
            // Inserting at the front keeps the other parts: "|2" below the top becomes "3|2".
            if (cell.tile.empty() || cell.tile.starts_with('|')) cell.tile.insert(0, isTop ? "1" : "3");
            // Holes do not end the search for the top, so in a column of a hole and two untyped
            // tiles the first tile below the hole becomes the entrance.
            isTop = isTop && cell.isHole();
        }
    }
}

int LevelDraft::colorCount() const {
    return source_["colors"].isNull() ? kDefaultColors : static_cast<int>(source_["colors"].text().size());
}

Json LevelDraft::rowsOf(std::string Cell::*part) const {
    Json::Array rows;
    for (const auto& row : cells_) {
        std::vector<std::string> texts;
        for (const Cell& cell : row) texts.push_back(cell.*part);
        rows.emplace_back(joined(texts), source_.where());
    }
    return {std::move(rows), source_.where()};
}

Json LevelDraft::levelFile() const {
    const std::string& where = source_.where();
    // The members of "more" go in first and unchanged. Later keys are appended without a look for
    // duplicates, so "more" should not use the keys that are added below.
    Json::Members file = source_["more"].members();
    const auto add = [&file](const char* key, const Json& value) {
        if (!value.isNull()) file.emplace_back(key, value);
    };
    add("2", source_["moves"]);
    add("3", source_["difficulty"]);
    // Only the presence of a guide is written, not its content.
    if (!source_["guide"].isNull()) add("5", {true, where});
    add("6", {goals_, where});
    add("c", rowsOf(&Cell::tile));
    add("e", rowsOf(&Cell::element));

    std::vector<std::string> stars;
    for (const Json& score : source_["stars"].items()) stars.push_back(std::to_string(score.integer()));
    if (!stars.empty()) add("7", {joined(stars), where});
    if (!source_["colors"].isNull()) {
        std::vector<std::string> colors;
        for (char color : source_["colors"].text()) colors.emplace_back(1, color);
        add("8", {joined(colors), where});
    }
    return {std::move(file), where};
}

// Gives false for the three tables that steer derived levels and true for any other path, which
// must match in full.
bool drawsLevels(const std::string& path) {
    constexpr std::string_view kTables[] = {"levels/index.json", "levels/introductions.json", "levels/tuning.json"};
    return std::ranges::find(kTables, path) == std::end(kTables);
}

}  // namespace pack
