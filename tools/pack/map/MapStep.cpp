/*
 * Plans the pictures and config files of the level maps. For each section one road is wound, with
 * a stone for each level, and that same path feeds the landscape, the written positions and the
 * tile count. Landscapes are composed while planning, but rendering, cutting and encoding wait in
 * jobs that keep the drawing alive until they run. The unlimited levels go the same way on a map
 * of fixed height, cut into pages for each definition.
 */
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
    // Below the top row, tiles are as high as half the map is wide. A map of 1990 by 2500 pixels
    // has left = 995 and, rounded up, 3 rows; their lower edges are at 2500, 1505 and 510, so the
    // top row is 510 high.
    const int left = map.width / 2;
    const int rows = (map.height + left - 1) / left;
    Outputs tiles;
    for (int row = 0; row < rows; ++row) {
        // Bitmap rows count down from the top but tiles count up, so each row is measured back
        // from the map's lower edge.
        const int bottom = map.height - row * left;
        const int top = std::max(bottom - left, 0);
        for (int column = 0; column < 2; ++column) {
            // The right column takes the odd pixel: 1991 across splits into 995 and 996.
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

// Foretells how many files cutTiles will write, before there is a bitmap to measure. Both must
// round up alike, or the section list would announce another number of tiles than the job writes.
// A height of 6250 units is 2500 pixels, so 3 rows and 6 tiles.
int tileCount(double height) {
    const int width = static_cast<int>(std::round(kMapWidth * kPixelsPerUnit));
    const int pixels = static_cast<int>(std::round(height * kPixelsPerUnit));
    return 2 * ((pixels + width / 2 - 1) / (width / 2));
}

/// The unlimited levels' map: three pages stacked from the bottom, drawn for each definition, with a gift box on the
/// road after every fifth of its fifteen levels.
constexpr int kUnlimitedPages = 3, kUnlimitedLevels = 15, kLevelsPerGift = 5;
constexpr double kPageHeight = 3888;

// Whole numbers, without the conversion to points that pointText does: stones are written in map
// units, page sizes in pixels.
std::string unitText(MapPoint point) {
    return "{" + numberText(std::round(point.x)) + "," + numberText(std::round(point.y)) + "}";
}

// Used both by cutPages and for the plist's list of images, so that the two name the same files.
std::string pageFile(int page) {
    return "UnlimitedLevels/UnlimitedLevelBg_" + std::to_string(page) + ".webp";
}

Outputs cutPages(const Bitmap& map, const std::string& folder) {
    Outputs pages;
    const int height = map.height / kUnlimitedPages;
    for (int page = 1; page <= kUnlimitedPages; ++page) {
        // Page 1 is the lowest. A page is as wide as the map, so its rows follow each other in
        // memory and one copy takes them all, where a tile needs a copy for each row.
        const int top = map.height - page * height;
        Bitmap picture(map.width, height);
        std::copy_n(&map.pixels[static_cast<std::size_t>(top) * map.width], picture.pixels.size(),
                    picture.pixels.begin());
        pages.push_back(encodePainting(folder + pageFile(page), picture));
    }
    return pages;
}

void planUnlimitedMap(Plan& plan, const Json& theme) {
    const auto json = [&](auto value) { return Json(value, theme.where()); };
    constexpr int kGifts = kUnlimitedLevels / kLevelsPerGift;
    MapPath path = windPath({.stones = kUnlimitedLevels + kGifts, .width = kDesignWidth, .spacing = 560, .seed = 99});
    const double height = kPageHeight * kUnlimitedPages;
    // The road with the room above it must fit into 3 pages of 3888 units, 11664 in all. The
    // height is then set to that full amount, so that the landscape is composed for the whole area
    // that cutPages divides.
    if (path.height > height) theme.fail("the unlimited levels' road does not fit on its pages");
    path.height = height;

    Json::Members levels, gifts;
    for (std::size_t stone = 0; stone < path.levels.size(); ++stone) {
        // Gifts have stones of their own, every sixth one, and this counts the level stones
        // already passed. Stone 4 is level 5, stone 5 is gift 1, and stone 6 gives 6 - 6 / 6 = 5,
        // so it is level 6.
        const int before = static_cast<int>(stone) - static_cast<int>(stone) / (kLevelsPerGift + 1);
        const bool isGift = (stone + 1) % (kLevelsPerGift + 1) == 0;
        (isGift ? gifts : levels)
            .emplace_back(std::to_string(isGift ? (stone + 1) / (kLevelsPerGift + 1) : before + 1),
                          json(unitText(path.levels[stone])));
    }
    plan.jobs.push_back(configJob("Config/Unlimited/LevelPositionCfg.json", json(std::move(levels)), plan.settings));
    plan.jobs.push_back(configJob("Config/Unlimited/TreasurePositionCfg.json", json(std::move(gifts)), plan.settings));

    Json::Array images;
    for (int page = 1; page <= kUnlimitedPages; ++page) images.push_back(json(pageFile(page)));
    Json::Members sizes, scales;
    for (const Definition& definition : kDefinitions) {
        const std::string key = "D" + definition.folder.substr(0, definition.folder.size() - 1);
        const double pixels = kDesignWidth * definition.pixelsPerUnit;
        sizes.emplace_back(key, json(unitText({pixels, kPageHeight * definition.pixelsPerUnit})));
        scales.emplace_back(key, json(std::int64_t{1}));
    }
    plan.jobs.push_back(configJob("Config/Unlimited/UnlimitedMap.plist",
                                  json(Json::Members{{"Images", json(std::move(images))},
                                                     {"ImageScale", json(std::move(scales))},
                                                     {"PageSize", json(std::move(sizes))},
                                                     {"BoundSize", json(Json::Members{{"UseWinSize", json(true)}})}}),
                                  plan.settings));

    // One drawing serves every definition. The jobs run after this function has returned, so each
    // holds a share of it.
    const auto drawing = std::make_shared<const Drawing>(blame(theme, [&] {
        return plan.studio.compose(composeLandscape(theme, path, kDesignWidth, 0), {kDesignWidth, height});
    }));
    for (const Definition& definition : kDefinitions) {
        plan.jobs.push_back(
            {theme, definition.folder + numberText(definition.pixelsPerUnit) + drawing->fingerprint,
             [drawing, definition] { return cutPages(drawing->render(definition.pixelsPerUnit), definition.folder); }});
    }
}

// The level numbers run on across sections and include both ends, so the path has last - first + 1
// stones.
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
    // Themes are matched to sections by position, so the lists must be equally long before one is
    // indexed by the other's id.
    if (themes["sections"].items().size() != lasts.size())
        themes.fail("give a landscape to each section of the levels");

    std::vector<Section> sections;
    // The index gives only the last level of each section. With ends at 20 and 45, the first
    // section gets levels 1 to 20 on 20 stones, the second 21 to 45 on 25 stones.
    for (std::int64_t first = 1; const Json& last : lasts) {
        const int id = static_cast<int>(sections.size()) + 1;
        const bool isLast = id == static_cast<int>(lasts.size());
        const int levels = static_cast<int>(last.integer() - first + 1);
        // Seeded by its id, a section keeps its road from build to build. Stones are set one after
        // another along it, so adding levels lengthens the road and leaves the earlier stones in
        // place.
        sections.push_back({id, first, last.integer(),
                            windPath({.stones = levels,
                                      .width = kMapWidth,
                                      .roomAbove = isLast ? kLastRoomAbove : kRoomAbove,
                                      .seed = static_cast<std::uint32_t>(id)}),
                            themes["sections"].items()[id - 1]});
        first = last.integer() + 1;
    }

    // Sized beforehand, so that each parallel call writes only to its own element. Jobs are added
    // in the plain loop afterwards, which keeps their order fixed.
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
            // Keys are level numbers across all sections, while stones count from zero within one:
            // if the section starts at 21, level 23 stands on stone 2.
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
    if (!themes["unlimited"].isNull()) planUnlimitedMap(plan, themes["unlimited"]);
}

}  // namespace pack
