#include <cmath>
#include <map>

#include "pack/config/Config.h"
#include "pack/draw/Sheet.h"
#include "pack/draw/Studio.h"
#include "pack/frame/Phrase.h"
#include "pack/map/Landscape.h"

// The level map: each section's landscape, cut into the tiles that the map lays out in two columns, where its stones
// and portals stand, and the list of sections. The road is derived from the number of levels, so that the pictures
// and the positions always agree.

namespace pack {
namespace {

constexpr char kIndexFile[] = "levels/index.json";
constexpr char kThemesFile[] = "map/sections.json";
/// Every map is shown this wide; its height follows from its road.
constexpr double kMapWidth = 4974;
/// The map is a soft painting that is scaled up a little when shown, so it is drawn below the screen's density.
constexpr double kPixelsPerUnit = 0.4;
/// The code measures in points, 480 across the screen.
constexpr double kPointsPerUnit = 480 / kDesignWidth;
/// Room above the road's end for the portal. On the last section the road runs into the clouds that the map lays
/// over its top.
constexpr double kRoomAbove = 760, kLastRoomAbove = 200;

std::string pointText(MapPoint point) {
    return "{" + numberText(std::round(point.x * kPointsPerUnit * 10) / 10) + "," +
           numberText(std::round(point.y * kPointsPerUnit * 10) / 10) + "}";
}

/// Rows of two, from the bottom up: tile 1 is the lower left. The top row takes what is left.
Outputs cutTiles(const Bitmap& map, int section) {
    const int left = map.width / 2;
    const int rows = (map.height + left - 1) / left;
    Outputs tiles;
    for (int row = 0; row < rows; ++row) {
        const int bottom = map.height - row * left;
        const int top = std::max(bottom - left, 0);
        for (int column = 0; column < 2; ++column) {
            const int x0 = column * left, width = column == 0 ? left : map.width - left;
            Bitmap tile(width, bottom - top);
            for (int y = top; y < bottom; ++y) {
                std::copy_n(&map.pixels[static_cast<std::size_t>(y) * map.width + x0], width, &tile.at(0, y - top));
            }
            const int number = row * 2 + column + 1;
            tiles.push_back(encodePainting(kSharedFolder + "Map/Section_" + std::to_string(section) + "/map_" +
                                               std::to_string(section) + "_" + std::to_string(number) + ".webp",
                                           tile));
        }
    }
    return tiles;
}

int tileCount(double height) {
    const int width = static_cast<int>(std::round(kMapWidth * kPixelsPerUnit));
    const int pixels = static_cast<int>(std::round(height * kPixelsPerUnit));
    return 2 * ((pixels + width / 2 - 1) / (width / 2));
}

struct Section {
    int id;
    std::int64_t first;
    std::int64_t last;
    MapPath path;
    Json source;
};

}  // namespace

void planMaps(Plan& plan) {
    if (!plan.sources.has(kIndexFile) || !plan.sources.has(kThemesFile)) return;
    const Json index = plan.sources.readJson(kIndexFile);
    const Json themes = plan.sources.readJson(kThemesFile);
    const Json::Array& lasts = index["sections"].items();
    if (themes["sections"].items().size() != lasts.size())
        themes.fail("give a landscape to each section of the levels");

    std::vector<Section> sections;
    for (std::int64_t first = 1; const Json& last : lasts) {
        const int id = static_cast<int>(sections.size()) + 1;
        const bool isLast = id == static_cast<int>(lasts.size());
        const int levels = static_cast<int>(last.integer() - first + 1);
        sections.push_back(
            {id, first, last.integer(),
             windPath(levels, kMapWidth, isLast ? kLastRoomAbove : kRoomAbove, static_cast<std::uint32_t>(id)),
             themes["sections"].items()[id - 1]});
        first = last.integer() + 1;
    }

    std::vector<Drawing> drawings(sections.size());
    parallelFor(sections.size(), [&](std::size_t i) {
        const Section& section = sections[i];
        blame(section.source, [&] {
            drawings[i] = plan.studio.compose(composeLandscape(section.source, section.path, kMapWidth, section.id),
                                              {kMapWidth, section.path.height});
        });
    });

    Json::Members list;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const Section& section = sections[i];
        const std::string where = section.source.where();
        const auto json = [&](auto value) { return Json(value, where); };
        const auto drawing = std::make_shared<const Drawing>(std::move(drawings[i]));
        plan.jobs.push_back({section.source, "map" + numberText(kPixelsPerUnit) + drawing->fingerprint,
                             [drawing, id = section.id] { return cutTiles(drawing->render(kPixelsPerUnit), id); }});

        Json::Members positions;
        for (std::int64_t level = section.first; level <= section.last; ++level) {
            positions.emplace_back(
                std::to_string(level),
                json(pointText(section.path.levels[static_cast<std::size_t>(level - section.first)])));
        }
        positions.emplace_back("PrePortal", json(pointText(section.path.previousPortal)));
        positions.emplace_back("NextPortal", json(pointText(section.path.nextPortal)));
        plan.jobs.push_back(
            configJob("Config/LevelPositionCfg/LevelPositionCfg_" + std::to_string(section.id) + ".json",
                      json(std::move(positions)), plan.settings));

        list.emplace_back(std::to_string(section.id),
                          json(Json::Members{{"SectionID", json(std::int64_t{section.id})},
                                             {"StartLevelID", json(section.first)},
                                             {"EndLevelID", json(section.last)},
                                             {"MapSize", json(std::int64_t{tileCount(section.path.height)})},
                                             {"PrePosition", json(pointText(section.path.previousPortal))},
                                             {"NextPosition", json(pointText(section.path.nextPortal))}}));
    }
    plan.jobs.push_back(configJob("Config/SectionCfg.plist", Json(std::move(list), index.where()), plan.settings));
}

}  // namespace pack
