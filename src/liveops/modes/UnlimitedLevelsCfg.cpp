/*
 * Turns table rows into a lookup by edition and place, from which a level's main level and moves
 * are read.
 */
#include "liveops/modes/UnlimitedLevelsCfg.h"

#include "engine/base/Log.h"
#include "liveops/common/Lookup.h"

namespace plumvale {

UnlimitedLevelsInfo::UnlimitedLevelsInfo(const VTDictionary& cfg)
    : levelID_(cfg.tryToGetIntValue("LevelID")), moves_(cfg.tryToGetIntValue("Moves")) {}

UnlimitedLevelsCfg::UnlimitedLevelsCfg(const VTArray& rows) {
    // A later row with the same ID replaces an earlier one.
    for (const VTDictionary* row : rows.each<VTDictionary>())
        infos_[row->tryToGetText("ID")] = UnlimitedLevelsInfo::create(row);
}

UnlimitedLevelsInfo* UnlimitedLevelsCfg::getInfo(int edition, int index) const {
    // The key has to match the ID text of the row: place 7 of edition 2 is looked up as "2_7".
    return lookUp(infos_, formatText("%d_%d", edition, index));
}

int UnlimitedLevelsCfg::getLevelID(int edition, int index) const {
    const UnlimitedLevelsInfo* info = getInfo(edition, index);
    return info ? info->getLevelID() : 1;
}

int UnlimitedLevelsCfg::getMoves(int edition, int index) const {
    const UnlimitedLevelsInfo* info = getInfo(edition, index);
    return info ? info->getMoves() : 1;
}

}  // namespace plumvale
