// How `DataConfig` reads the town's archive and the file that places its art.

#include "app/config/ConfigFiles.h"
#include "app/config/ConfigKeys.h"
#include "app/config/SectionParsing.h"
#include "town/TownConfig.h"

namespace plumvale {

void DataConfig::loadTownConfig() {
    // Neither file depends on the other being there; on a first load without the archive, though,
    // no building levels exist for the art to attach to, and only the extras are added.
    if (const VTDictionary* archive = readConfigArchive("Config/TownConfig.bin")) {
        parseTownLevelCfg(archive->get<VTArray>(kConfigKey_TownLevelCfg));
        parseTownBuildingCfg(archive->get<VTDictionary>(kConfigKey_TownBuildingCfg));
    }
    // Second, because the art attaches to the building levels.
    if (const VTDictionary* art = readConfigJson("Config/Town/TownBuildingResCfg.json")) {
        parseTownBuildingResCfg(art->get<VTDictionary>("Buildings"));
        parseTownExResCfg(art->get<VTDictionary>("Ex"));
    }
}

void DataConfig::parseTownLevelCfg(VTArray* rows) {
    // Keyed by the level each record reports; a later row with the same level replaces the
    // earlier.
    parseRows(
        rows, townLevels_, [](VTDictionary* row) { return make<TownLevelCfg>(row); }, &TownLevelCfg::getLevel);
}

void DataConfig::parseTownBuildingCfg(VTDictionary* buildings) {
    // Checked before clearing, so a missing section leaves the earlier table whole.
    if (!buildings) return;
    townBuildings_.clear();
    for (const auto& [key, value] : *buildings) {
        const int id = VTString::intValue(key);
        // A building learns its id from the dictionary key, so "3" becomes building 3.
        townBuildings_[id] = make<TownBuildingCfg>(id, buildings->get<VTDictionary>(key));
    }
}

TownBuildingLevelCfg* DataConfig::getTownBuildingLevelCfg(int buildingID, int level) const {
    const TownBuildingCfg* building = getTownBuildingCfg(buildingID);
    return building ? building->getBuildingLevelCfg(level) : nullptr;
}

void DataConfig::parseTownBuildingResCfg(VTDictionary* buildings) {
    if (!buildings) return;
    for (const auto& [buildingKey, levels] : buildings->each<VTDictionary>()) {
        const int id = VTString::intValue(buildingKey);
        for (const auto& [levelKey, value] : *levels) {
            const int level = VTString::intValue(levelKey);
            // Under building "3", level "2" is art for level 2 of building 3; art for a level that
            // was never configured is passed over.
            if (TownBuildingLevelCfg* cfg = getTownBuildingLevelCfg(id, level)) {
                cfg->setBuildingResCfg(make<TownBuildingResCfg>(id, level, levels->get<VTDictionary>(levelKey)));
            }
        }
    }
}

void DataConfig::parseTownExResCfg(VTDictionary* extras) {
    if (!extras) return;
    for (const auto& [key, extra] : extras->each<VTDictionary>()) {
        // Appended without clearing, so a second call with the same extras lists them twice.
        townExtras_.push_back(make<TownExResCfg>(VTString::intValue(key), extra));
    }
}

}  // namespace plumvale
