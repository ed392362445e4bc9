/*
 * Turns the steps under a level's "guide" into the JSON of a guide file. guideFile() numbers the
 * steps and has stepFile() write each one; stepFile() asks highlight() which cells of the board
 * carry the signs to show, and uses the half they lie in to place the text away from them.
 */
#include "pack/levels/Tutorial.h"

namespace pack {
namespace {

// Where the text stands, in units from the middle of the screen: clear of the cells that it is about.
constexpr std::int64_t kAboveBoard = 800;
constexpr std::int64_t kBelowBoard = -650;

struct Highlight {
    Json::Array cells;
    bool isInUpperHalf = false;
};

/// The cells that are drawn with one of the signs.
Highlight highlight(const LevelDraft& level, const Json& signs) {
    Highlight shown;
    // A step without "show" is allowed and points at no cells, whereas signs that match nothing on
    // the board are an error.
    if (signs.isNull()) return shown;
    const LevelDraft::Grid& grid = level.cells();
    std::size_t rowSum = 0;
    for (std::size_t row = 0; row < grid.size(); ++row) {
        for (std::size_t col = 0; col < grid[row].size(); ++col) {
            if (signs.text().find(grid[row][col].sign) == std::string::npos) continue;
            shown.cells.emplace_back(std::to_string(row) + "," + std::to_string(col), signs.where());
            rowSum += row;
        }
    }
    if (shown.cells.empty()) signs.fail("the board has none of these signs");
    // Compares the mean row with the middle one in whole numbers: on 9 rows, cells in rows 2 and 4
    // give 12 < 16, the upper half. Cells balanced about the middle row count as lower.
    shown.isInUpperHalf = 2 * rowSum < shown.cells.size() * (grid.size() - 1);
    return shown;
}

Json stepFile(std::int64_t number, const Json& step, const LevelDraft& level) {
    step.allowOnly({"show", "touch", "booster", "goals", "moves", "special"});
    const std::string& where = step.where();
    Highlight shown = highlight(level, step["show"]);
    // Added after the half is settled: touch cells join the mask but have no say in which half it
    // lies.
    for (const Json& cell : step["touch"].items()) shown.cells.push_back(cell);

    Json::Members file = {
        {"StepID", {number, where}},
        {"PositionY", {shown.isInUpperHalf || shown.cells.empty() ? kBelowBoard : kAboveBoard, where}},
        {"MaskPoints", {shown.cells, where}},
        // Scattered cells have no one outline.
        {"HiddenMaskLines", {step["touch"].isNull(), where}}};
    // The level's key, then the guide file's. Values pass through unchanged, and a key that the
    // step lacks is left out.
    const std::pair<const char*, const char*> kKeys[] = {{"touch", "TouchPoints"},
                                                         {"booster", "BoosterType"},
                                                         {"goals", "MaskGoals"},
                                                         {"moves", "MaskMoves"},
                                                         {"special", "MaskSpecials"}};
    for (const auto& [ours, games] : kKeys) {
        if (!step[ours].isNull()) file.emplace_back(games, step[ours]);
    }
    if (step["touch"].items().size() == 1) file.emplace_back("ArrowTilePoint", step["touch"].items().front());
    return {std::move(file), where};
}

}  // namespace

Json guideFile(std::int64_t levelNumber, const LevelDraft& level) {
    const Json guide = level.source()["guide"];
    Json::Members file = {{"GuideID", {levelNumber, guide.where()}}};
    Json::Members steps;
    for (const Json& step : guide.items()) {
        // Taken before the step is added, so that steps count from 1.
        const std::int64_t number = std::ssize(steps) + 1;
        steps.emplace_back(std::to_string(number), stepFile(number, step, level));
        if (number == 1 && !step["booster"].isNull()) file.emplace_back("BoosterType", step["booster"]);
    }
    file.emplace_back("Steps", Json(std::move(steps), guide.where()));
    return {std::move(file), guide.where()};
}

}  // namespace pack
