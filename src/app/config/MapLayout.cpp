/*
 * Keeps the map's sections and reads level and portal positions from JSON files as they are
 * needed. The sections must be set first, for a level's position file is found through the section
 * that contains it, and the unlimited positions too are read only for an id within some section.
 * Later reads add points but never replace one.
 */
#include "app/config/MapLayout.h"

#include "app/config/ConfigFiles.h"
#include "engine/base/Log.h"
#include "level/config/SectionCfg.h"
#include "liveops/common/Lookup.h"
#include "liveops/guide/GuideGeometry.h"

namespace plumvale {
namespace {

/// The texts of a position file, each read as "{x,y}".
std::vector<std::pair<std::string, Vec2>> readPoints(const std::string& file) {
    std::vector<std::pair<std::string, Vec2>> points;
    if (const VTDictionary* root = readConfigJson(file)) {
        for (const auto& [key, text] : root->each<VTString>())
            points.emplace_back(key, readPosition(text->getString()));
    }
    return points;
}

}  // namespace

void MapLayout::setSections(const VTDictionary& sections) {
    sections_.clear();
    for (const auto& [key, entry] : sections.each<VTDictionary>()) {
        // The record's own id is the key, not the dictionary's, so of two with one id the later
        // visited stays.
        if (SectionCfg* section = SectionCfg::createWithCfg(entry)) sections_[section->getSectionID()] = section;
    }
}

SectionCfg* MapLayout::section(int sectionID) const {
    return lookUp(sections_, sectionID);
}

SectionCfg* MapLayout::sectionOfLevel(int levelID) const {
    for (const auto& [id, section] : sections_) {
        // Both ends belong to the section; should ranges overlap, the lowest section id wins, as
        // the map is ordered.
        if (section->getStartLevelID() <= levelID && levelID <= section->getEndLevelID()) return section;
    }
    return nullptr;
}

Vec2 MapLayout::levelPosition(int levelID) {
    if (!levels_.contains(levelID)) {
        if (const SectionCfg* section = sectionOfLevel(levelID)) loadPositions(section->getSectionID());
    }
    return lookUp(levels_, levelID);
}

Vec2 MapLayout::portal(const Positions& portals, int sectionID) {
    if (!portals.contains(sectionID)) loadPositions(sectionID);
    // The reference is to a member that loadPositions fills, so this search sees what was just
    // read.
    return lookUp(portals, sectionID);
}

void MapLayout::loadPositions(int sectionID) {
    for (const auto& [key, point] :
         readPoints(formatText("Config/LevelPositionCfg/LevelPositionCfg_%d.json", sectionID))) {
        if (key == "PrePortal") {
            previousPortals_.emplace(sectionID, point);
        } else if (key == "NextPortal") {
            nextPortals_.emplace(sectionID, point);
        } else {
            // Other keys are level numbers: "57" stores its point under 57.
            levels_.emplace(VTString::intValue(key), point);
        }
    }
}

Vec2 MapLayout::unlimitedLevelPosition(int id) {
    return unlimitedPosition(unlimitedLevels_, "Config/Unlimited/LevelPositionCfg.json", id);
}

Vec2 MapLayout::unlimitedTreasurePosition(int id) {
    return unlimitedPosition(unlimitedTreasures_, "Config/Unlimited/TreasurePositionCfg.json", id);
}

Vec2 MapLayout::unlimitedPosition(Positions& positions, const char* file, int id) {
    if (!positions.contains(id) && sectionOfLevel(id)) {
        // One file serves all ids, so the first read fills the whole table.
        for (const auto& [key, point] : readPoints(file)) positions.emplace(VTString::intValue(key), point);
    }
    return lookUp(positions, id);
}

}  // namespace plumvale
