/*
 * Fills one section of the level map from a dictionary, with its two positions parsed from text.
 */
#include "level/config/SectionCfg.h"

#include "core/values/VTDictionary.h"
#include "level/config/CfgText.h"
#include "liveops/guide/GuideGeometry.h"

namespace plumvale {

SectionCfg* SectionCfg::createWithCfg(const VTDictionary* cfg) {
    return buildWithCfg<SectionCfg>(cfg);
}

bool SectionCfg::initWithCfg(const VTDictionary* cfg) {
    // The only refusal. The level range is not checked: with a start above the end, containsLevel
    // is false for every level.
    if (!cfg) return false;
    sectionID_ = cfg->tryToGetIntValue("SectionID");
    startLevelID_ = cfg->tryToGetIntValue("StartLevelID");
    endLevelID_ = cfg->tryToGetIntValue("EndLevelID");
    mapSize_ = cfg->tryToGetIntValue("MapSize");
    prePosition_ = readPosition(cfg->tryToGetText("PrePosition"));
    nextPosition_ = readPosition(cfg->tryToGetText("NextPosition"));
    return true;
}

}  // namespace plumvale
