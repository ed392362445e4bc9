/*
 * Provides the steps by which a level is built up: random amounts that rise with the progress, and
 * helpers that add goals, or element info and walls by cell. The draws share one random generator,
 * so their order affects the level.
 */
#include "pack/levels/Composition.h"

#include <algorithm>
#include <cmath>

namespace pack {

int Composition::growing(int low, int high) {
    // With low 2, high 10 and progress 0.5 this is 6, give or take one.
    return std::max(low, low + static_cast<int>(std::lround((high - low) * progress)) + between(-1, 1));
}

int Composition::strength(int most) {
    return std::clamp(1 + static_cast<int>(progress * most + random.unit() * 1.5), 1, most);
}

std::string Composition::color() {
    return std::string(1, colors[random.index(colors.size())]);
}

void Composition::addGoal(const std::string& name, int count, double movesEach) {
    if (count <= 0) return;
    work += count * movesEach;
    for (auto& [goal, value] : goals) {
        if (goal == name) {
            value = Json(value.integer() + count, where());
            return;
        }
    }
    goals.emplace_back(name, Json(std::int64_t{count}, where()));
}

void Composition::addInfo(Cell cell, const std::string& kindKey, const Json& info) {
    byCell["k"].emplace_back(cellName(cell), Json(Json::Members{{kindKey, info}}, where()));
}

void Composition::addWall(Cell cell, const std::string& wall, bool isLeft) {
    std::string& walls4 = walls.try_emplace(cellName(cell), "0000").first->second;
    // The top wall has the first two digits: a left wall 12 and then a top wall 21 make 0012 and
    // then 2112. `wall` has to be two digits long, or the others shift.
    walls4.replace(isLeft ? 2 : 0, 2, wall);
}

std::size_t Composition::footprint() const {
    std::size_t size = goals.size() + more.size() + walls.size() + sketch.markedCount();
    for (const auto& [key, members] : byCell) size += members.size();
    for (const auto& [key, items] : lists) size += items.size();
    // Adding to an existing goal changes no size, but its moves show up here, down to a
    // thousandth.
    return size + static_cast<std::size_t>(work * 1000);
}

std::string cellName(Sketch::Cell cell) {
    return std::to_string(cell.row) + "," + std::to_string(cell.col);
}

std::string filledIn(Composition& level, std::string text, int strength) {
    for (std::size_t at; (at = text.find("{s}")) != std::string::npos;) text.replace(at, 3, std::to_string(strength));
    for (std::size_t at; (at = text.find("{c}")) != std::string::npos;) text.replace(at, 3, level.color());
    return text;
}

}  // namespace pack
